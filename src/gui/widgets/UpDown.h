#pragma once
// TCustomUpDown / TUpDown: a pair of arrow buttons (a spin control) that steps a position
// within a range, optionally shown in an associated edit.

#include <cstdint>
#include <functional>

#include "core/Export.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

class TClassInfo;

enum TUDOrientation { udHorizontal, udVertical };
enum TUDAlignButton { udLeft, udRight };
// The button a click used: btNext increases the position, btPrev decreases it.
enum TUDBtnType { btNext, btPrev };
enum TUpDownDirection { updNone, updUp, updDown };
MORVANE_API const TEnumNames& EnumNamesOf(TUDOrientation);
MORVANE_API const TEnumNames& EnumNamesOf(TUDAlignButton);
MORVANE_API const TEnumNames& EnumNamesOf(TUDBtnType);
MORVANE_API const TEnumNames& EnumNamesOf(TUpDownDirection);

using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;
using TUDChangingEvent = std::function<void(TObject* Sender, bool& AllowChange)>;
using TUDChangingEventEx = std::function<void(TObject* Sender, bool& AllowChange, int NewValue,
                                              TUpDownDirection Direction)>;

// The two halves of the control, for painting, hit tests and tests.
enum class TUpDownPart { None, Next, Prev };

// Min, Max and Position are 16-bit signed values, as the native control keeps them: a value
// beyond -32768..32767 is stored as the nearest end of that span (never cut to 16 bits, which
// would turn 40000 into -25536). Position stays within the range (Min may exceed Max: the
// buttons then count the other way); Min and Max themselves do not move the position.
//
// A step moves the position by Increment towards the button used; a step that would pass an
// end stops there, and with Wrap a step from that end goes to the other end. Before a step
// OnChanging and then OnChangingEx may refuse it; they are not asked for a step that changes
// nothing. OnClick follows every step not refused, also one that changed nothing.
//
// Press states (the mouse, and button messages sent to the control; keys step once each):
//   state     event                          next      effect
//   idle      left press on a half           held      capture, step, repeat timer (400 ms)
//   held      timer, pointer over the half   held      step, timer again (100 ms)
//   held      timer, pointer elsewhere       held      - (the repeat waits)
//   held      release, capture lost,         idle      timer off
//             disabled
//
// With an associated edit (Associate), the up-down sits at the edit's right (AlignButton
// udRight) or left end, taking the edit's height and narrowing the edit by its own width; the
// edit's text follows the position (with thousands separators while Thousands is on), a step
// starts from the number the user typed there, and with ArrowKeys the edit's Up and Down keys
// step as the buttons do.
class MORVANE_API TCustomUpDown : public TStdControl, public IEditBuddy {
  public:
    explicit TCustomUpDown(TComponent* AOwner);
    ~TCustomUpDown() override;
    static const TClassInfo& ClassInfo();

    int Min() const { return FMin; }
    void SetMin(int Value);
    int Max() const { return FMax; }
    void SetMax(int Value);
    int Position() const { return FPosition; }
    // Saturates at the range's ends; the associated edit shows the new position.
    void SetPosition(int Value);
    // 1 or more; other values raise ERangeError.
    int Increment() const { return FIncrement; }
    void SetIncrement(int Value);
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    bool ArrowKeys() const { return FArrowKeys; }
    void SetArrowKeys(bool Value) { FArrowKeys = Value; }
    bool Thousands() const { return FThousands; }
    void SetThousands(bool Value);
    TUDOrientation Orientation() const { return FOrientation; }
    // A new orientation swaps width and height.
    void SetOrientation(TUDOrientation Value);
    TUDAlignButton AlignButton() const { return FAlignButton; }
    void SetAlignButton(TUDAlignButton Value);
    // An edit, or nothing. An edit that another control works already (its Buddy) raises
    // EInvalidArgument.
    TCustomEdit* Associate() const { return FAssociate; }
    void SetAssociate(TCustomEdit* Value);

    // One step as a click on the button does (the events included).
    void Step(TUDBtnType Button);

    // Geometry (client coordinates) and the state painting shows.
    TRect PartRect(TUpDownPart Part) const;
    TUpDownPart PartAt(TPoint P) const;
    TUpDownPart PressedPart() const { return FPressedPart; }
    TUpDownPart HotPart() const { return FHotPart; }

    TUDClickEvent OnClick;
    TUDChangingEvent OnChanging;
    TUDChangingEventEx OnChangingEx;

  protected:
    // Fires OnChanging, then OnChangingEx; false refuses the step.
    virtual bool CanChange(int NewValue, TUpDownDirection Direction);
    virtual void DoClick(TUDBtnType Button);
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Paint() override;

  private:
    bool BuddyKeyDown(int Key) override;
    // The position a step starts from: what the associated edit shows, when it holds a number.
    int CurrentPosition() const;
    int Low() const { return FMin < FMax ? FMin : FMax; }
    int High() const { return FMin < FMax ? FMax : FMin; }
    void UpdateAssociate();
    void PlaceBesideAssociate();
    void Press(TUpDownPart Part, TPoint P);
    void RepeatStep();
    void Release();
    void PaintPart(TCanvas& C, TUpDownPart Part);

    std::int16_t FMin = 0;
    std::int16_t FMax = 100;
    std::int16_t FPosition = 0;
    int FIncrement = 1;
    bool FWrap = false;
    bool FArrowKeys = true;
    bool FThousands = true;
    TUDOrientation FOrientation = udVertical;
    TUDAlignButton FAlignButton = udRight;
    TCustomEdit* FAssociate = nullptr;
    TUpDownPart FPressedPart = TUpDownPart::None;
    TUpDownPart FHotPart = TUpDownPart::None;
    TPoint FLastMouse;
    TPressRepeat FRepeat;
};

class MORVANE_API TUpDown : public TCustomUpDown {
  public:
    explicit TUpDown(TComponent* AOwner) : TCustomUpDown(AOwner) {}
    static const TClassInfo& ClassInfo();
};

}  // namespace morvane
