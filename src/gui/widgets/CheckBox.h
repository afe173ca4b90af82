#pragma once
// Check boxes and radio buttons: TButtonControl (the box, the caption and the pressing they
// share), TCustomCheckBox / TCheckBox and TRadioButton. Behaviour is in CheckBox.cpp, painting
// in CheckBoxDraw.cpp.
//
// The window is a "BUTTON" window whose style says how it is drawn, as a native button's
// does: BS_LEFTTEXT puts the caption left of the box, BS_MULTILINE wraps the caption over
// several lines, BS_TOP / BS_BOTTOM put box and caption at the top or bottom (centred
// otherwise; the box stays level with the caption's first line at the top). A descendant that
// changes CreateParams changes the painting with it.

#include "core/Export.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
// The side of the box the caption is on: taLeftJustify (left of the box in left-to-right
// reading) or taRightJustify.
using TLeftRight = TAlignment;
MORVANE_API const TEnumNames& EnumNamesOf(TCheckBoxState);

// A box with a caption beside it, pressed as a push button is:
//   state      event                       next       effect
//   up         left press                  tracking   focus, capture, pressed look
//   tracking   move out / back in          tracking   pressed look off / on
//   tracking   release inside              up         Toggle (the state changes, OnClick)
//   tracking   release outside, capture    up         -
//              lost, disabled
//   up         Space down (focused)        space      pressed look
//   space      Space up                    up         Toggle
//   space      focus lost, disabled        up         -
// Alt+the caption's accelerator focuses the control and toggles it.
class MORVANE_API TButtonControl : public TStdControl {
  public:
    explicit TButtonControl(TComponent* AOwner);
    ~TButtonControl() override;

    // taLeftJustify or taRightJustify (others raise EInvalidArgument); the window is made
    // again with the new style.
    TLeftRight Alignment() const { return FAlignment; }
    void SetAlignment(TLeftRight Value);
    bool WordWrap() const { return FWordWrap; }
    // Adds BS_MULTILINE to the window style.
    void SetWordWrap(bool Value);

    // What the control shows now.
    bool Pressed() const { return FPress.Pressed(); }
    bool Hot() const { return FPress.Hot(); }

    // Geometry (client coordinates) from the window style and the caption: the box, the
    // caption's text, and the focus rectangle around it.
    TRect BoxRect();
    TRect CaptionRect();
    TRect FocusRect();
    // The size of the box of either look.
    static constexpr int kBoxSize = 13;

  protected:
    // What the user's click does (the check box cycles its state, a radio button checks).
    virtual void Toggle() = 0;
    // The look of the box: checked, grayed.
    virtual TCheckBoxState DisplayState() const = 0;
    virtual bool IsRadio() const { return false; }

    void CreateParams(TCreateParams& Params) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;
    void Paint() override;

  private:
    // The style bits of the window as made (the parameters before the window exists).
    std::uint32_t ButtonStyle();
    unsigned CaptionFormat(bool Measure);
    // CheckBoxDraw.cpp.
    void PaintClassicBox(TCanvas& C, const TRect& Box);
    void PaintThemedBox(TCanvas& C, const TRect& Box);
    void PaintCaption(TCanvas& C);

    TLeftRight FAlignment = taRightJustify;
    bool FWordWrap = false;
    TButtonPress FPress;
};

// A check box: Checked, or State with a third, grayed state when AllowGrayed is on. A click
// goes unchecked → checked → unchecked, or with AllowGrayed unchecked → grayed → checked →
// unchecked. Every change of the state, by the user or from code, fires OnClick (not while
// the control is being read from a form file).
class MORVANE_API TCustomCheckBox : public TButtonControl {
  public:
    explicit TCustomCheckBox(TComponent* AOwner);
    ~TCustomCheckBox() override;
    static const TClassInfo& ClassInfo();

    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState Value);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }

  protected:
    void Toggle() override;
    TCheckBoxState DisplayState() const override { return FState; }
    void CreateParams(TCreateParams& Params) override;

  private:
    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
};

class MORVANE_API TCheckBox : public TCustomCheckBox {
  public:
    explicit TCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}
    static const TClassInfo& ClassInfo();
};

// A radio button: a click checks it, and checking one (by the user or from code) unchecks the
// other radio buttons on the same parent. OnClick fires when it becomes checked.
class MORVANE_API TRadioButton : public TButtonControl {
  public:
    explicit TRadioButton(TComponent* AOwner);
    ~TRadioButton() override;
    static const TClassInfo& ClassInfo();

    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);

  protected:
    void Toggle() override { SetChecked(true); }
    TCheckBoxState DisplayState() const override { return FChecked ? cbChecked : cbUnchecked; }
    bool IsRadio() const override { return true; }
    void CreateParams(TCreateParams& Params) override;

  private:
    bool FChecked = false;
};

}  // namespace morvane
