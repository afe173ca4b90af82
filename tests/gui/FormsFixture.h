/*
 * Gives streaming tests a component whose restoring can be followed step by step. The sample's
 * class table leads from property names to its setters, and each setter appends to one
 * program-wide log before it stores the value. Loaded adds its own entry, so the log shows the
 * order in which a component was restored. The registry and the log outlive a single test, so the
 * fixture resets them in SetUp, after the backend is in place, and empties the registry again
 * before the session ends.
 */
#pragma once
// FormsTest: a headless GUI test with a fresh class registry holding the framework's classes and
// TSample, a control that publishes one property of every kind and logs its setters.

#include <memory>
#include <string>
#include <vector>

#include "gfx/Bitmap32.h"
#include "gui/GuiFixture.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"

namespace morvane {

enum TSampleMode { smOff, smOn, smAuto };
enum TSampleFlag { sfA, sfB, sfC };
using TSampleFlags = TSet<TSampleFlag>;

// The unnamed argument only picks the overload by enum type. Names stand in enumerator order, so
// value 2 is smAuto.
inline const TEnumNames& EnumNamesOf(TSampleMode) {
    static const TEnumNames Names{"smOff", "smOn", "smAuto"};
    return Names;
}
inline const TEnumNames& EnumNamesOf(TSampleFlag) {
    static const TEnumNames Names{"sfA", "sfB", "sfC"};
    return Names;
}

// What happened, in order: "Name.Property" for every setter (with "(loading)" while the
// component is being read) and "Name.Loaded".
inline std::vector<std::string>& SampleLog() {
    static std::vector<std::string> Log;
    return Log;
}

class TSample : public TCustomControl {
  public:
    explicit TSample(TComponent* AOwner) : TCustomControl(AOwner) { ++Instances(); }
    ~TSample() override { --Instances(); }
    // Counts live samples, so a test can tell whether a component was freed. Nothing here resets
    // it between tests.
    static int& Instances() {
        static int N = 0;
        return N;
    }

    static const TClassInfo& ClassInfo() {
        using S = TSample;
        // Built on the first call and shared afterwards. Where a default is declared it repeats
        // the field's initial value, such as 5 for Count, so the two must change together;
        // Position alone differs, 73 here against 100 in a new sample.
        static const TClassInfo Info = TClassInfo::Make<S, TCustomControl>(
            "TSample",
            {
                prop::Int("Count", &S::Count, &S::SetCount, 5),
                prop::Int("Position", &S::Position, &S::SetPosition, 73),
                prop::Bool("Flag", &S::Flag, &S::SetFlag, false),
                prop::Str("Label", &S::Label, &S::SetLabel),
                prop::Enum("Mode", &S::Mode, &S::SetMode, smOff),
                prop::Set("Flags", &S::Flags, &S::SetFlags, TSampleFlags{sfA}),
                prop::Color("Shade", &S::Shade, &S::SetShade, clBtnFace),
                prop::Object("Pen", [](S& Sample) -> TPen& { return Sample.FPen; }),
                prop::Strings("Lines", &S::Lines, &S::SetLines),
                prop::Strings("Items", &S::Items, &S::SetItems, prop::EmptyByDefault),
                prop::Bitmap("Picture", &S::Picture, &S::SetPicture),
                prop::Component("Buddy", &S::Buddy, &S::SetBuddy),
                prop::Event("OnChange", &S::OnChange),
            },
            {prop::Binary("Data", &S::WriteData, &S::ReadData)});
        return Info;
    }

    // How often this control aligned its children.
    int AlignRounds = 0;
    void AlignControls(TControl* AControl, TRect& Rect) override {
        ++AlignRounds;
        TCustomControl::AlignControls(AControl, Rect);
    }

    int Count() const { return FCount; }
    void SetCount(int V) {
        Log("Count");
        FCount = V;
    }
    std::int64_t Position() const { return FPosition; }
    void SetPosition(std::int64_t V) {
        Log("Position");
        FPosition = V;
    }
    bool Flag() const { return FFlag; }
    void SetFlag(bool V) {
        Log("Flag");
        FFlag = V;
    }
    const std::string& Label() const { return FLabel; }
    void SetLabel(const std::string& V) {
        Log("Label");
        FLabel = V;
    }
    TSampleMode Mode() const { return FMode; }
    void SetMode(TSampleMode V) {
        Log("Mode");
        FMode = V;
    }
    TSampleFlags Flags() const { return FFlags; }
    void SetFlags(TSampleFlags V) {
        Log("Flags");
        FFlags = V;
    }
    TColor Shade() const { return FShade; }
    void SetShade(TColor V) {
        Log("Shade");
        FShade = V;
    }
    // The pen has no setter, so changes to it leave no entry in the log.
    TPen& Pen() { return FPen; }
    const TStrings& Lines() const { return FLines; }
    void SetLines(const TStrings& V) {
        Log("Lines");
        FLines.Assign(V);
    }
    const TStrings& Items() const { return FItems; }
    void SetItems(const TStrings& V) {
        Log("Items");
        FItems.Assign(V);
    }
    const TBitmap32& Picture() const { return FPicture; }
    void SetPicture(const TBitmap32& V) {
        Log("Picture");
        CopyPixels(V, FPicture);
    }
    TComponent* Buddy() const { return FBuddy; }
    void SetBuddy(TSample* V) {
        Log("Buddy");
        FBuddy = V;
    }
    std::vector<std::uint8_t>& Data() { return FData; }

    TNotifyEvent OnChange;

  protected:
    void Loaded() override {
        SampleLog().push_back(Name() + ".Loaded");
        TCustomControl::Loaded();
    }
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TCustomControl::Notification(AComponent, Operation);
        // The buddy is not owned, so the pointer has to be dropped when that component is removed
        // or it would dangle.
        if (Operation == opRemove && AComponent == FBuddy) FBuddy = nullptr;
    }

  private:
    void Log(const char* Property) {
        // The state is read at the time of the call, so the same setter logs Name.Count(loading)
        // during reading and Name.Count afterwards.
        const bool Loading = ComponentState().Contains(csLoading);
        SampleLog().push_back(Name() + "." + Property + (Loading ? "(loading)" : ""));
    }
    void WriteData(TStream& Stream) const {
        // An empty vector may have a null data pointer, so nothing is written for it.
        if (!FData.empty()) Stream.WriteBuffer(FData.data(), std::int64_t(FData.size()));
    }
    void ReadData(TStream& Stream) {
        Log("Data");
        // The stream's size is the length of the data; no count is stored in it. Resizing first
        // also drops older bytes when the new data is shorter or empty.
        FData.resize(std::size_t(Stream.Size()));
        if (!FData.empty()) Stream.ReadBuffer(FData.data(), Stream.Size());
    }

    int FCount = 5;
    std::int64_t FPosition = 100;  // differs from the declared default, as some controls' do
    bool FFlag = false;
    std::string FLabel;
    TSampleMode FMode = smOff;
    TSampleFlags FFlags{sfA};
    TColor FShade = clBtnFace;
    TPen FPen;
    TStringList FLines;
    TStringList FItems;
    TBitmap32 FPicture;
    TComponent* FBuddy = nullptr;
    std::vector<std::uint8_t> FData;
};

class FormsTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        ClearClassRegistry();
        RegisterStandardClasses();
        RegisterClass<TSample>();
        SampleLog().clear();
    }
    void TearDown() override {
        ClearClassRegistry();
        GuiTest::TearDown();
    }

    // Reads a form owned by the test.
    std::unique_ptr<TComponent> Read(const std::string& Text,
                                     const TFormReadOptions& Options = {}) {
        // The caller owns the component and must let it go before TearDown ends the session, as a
        // local in the test body does.
        return std::unique_ptr<TComponent>(ReadComponent(Text, Options));
    }
};

}  // namespace morvane
