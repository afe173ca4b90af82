// The form reader on arbitrary text. Whatever it accepts must write and read back to the same
// result: the text written from the first reading equals the text written from reading that,
// but for one known loss. A value equal to a declared default that the constructor does not
// give (a progress bar's Position of 73, say) is not written, so it reads back as the
// constructor's value, which is then written: the second text may add such lines, and reading
// it again must give it unchanged.
// Rejected files must fail with EFormError only (the reader's one way of saying no). The
// standard classes, the package's controls and a control of every property kind take part.
//   build-fuzz/fuzz/fuzz_form_reader -dict=fuzz/form.dict /tmp/form-corpus fuzz/corpus/form

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gui/kernel/Application.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/FormStream.h"
#include "gui/streaming/StandardProperties.h"
#include "package/MVPackage.h"
#include "platform/headless/HeadlessScope.h"

namespace morvane {
namespace {

enum TFuzzFlag { ffOne, ffTwo, ffThree };
const TEnumNames& EnumNamesOf(TFuzzFlag) {
    static const TEnumNames Names{"ffOne", "ffTwo", "ffThree"};
    return Names;
}

// Publishes the kinds the framework classes lack: 64-bit integers, sets of its own, string
// lists, bitmaps, defined binary data and typed references.
class TFuzzControl : public TCustomControl {
  public:
    using TCustomControl::TCustomControl;
    static const TClassInfo& ClassInfo() {
        using F = TFuzzControl;
        static const TClassInfo Info = TClassInfo::Make<F, TCustomControl>(
            "TFuzzControl",
            {
                prop::Int("Big", &F::Big, &F::SetBig, 73),
                prop::Set("Flags", &F::Flags, &F::SetFlags),
                prop::Strings("Lines", &F::Lines, &F::SetLines, prop::EmptyByDefault),
                prop::Bitmap("Picture", &F::Picture, &F::SetPicture),
                prop::Component("Peer", &F::Peer, &F::SetPeer),
                prop::Event("OnChange", &F::OnChange),
            },
            {prop::Binary("Data", &F::WriteData, &F::ReadData)});
        return Info;
    }
    std::int64_t Big() const { return FBig; }
    void SetBig(std::int64_t V) { FBig = V; }
    TSet<TFuzzFlag> Flags() const { return FFlags; }
    void SetFlags(TSet<TFuzzFlag> V) { FFlags = V; }
    const TStrings& Lines() const { return FLines; }
    void SetLines(const TStrings& V) { FLines.Assign(V); }
    const TBitmap32& Picture() const { return FPicture; }
    void SetPicture(const TBitmap32& V) { FPicture.Assign(V); }
    TComponent* Peer() const { return FPeer; }
    void SetPeer(TFuzzControl* V) { FPeer = V; }
    TNotifyEvent OnChange;

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TCustomControl::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == FPeer) FPeer = nullptr;
    }

  private:
    void WriteData(TStream& S) const { S.WriteBuffer(FData.data(), std::int64_t(FData.size())); }
    void ReadData(TStream& S) {
        FData.resize(std::size_t(S.Size()));
        S.ReadBuffer(FData.data(), S.Size());
    }
    std::int64_t FBig = 100;
    TSet<TFuzzFlag> FFlags;
    TStringList FLines;
    TBitmap32 FPicture;
    TComponent* FPeer = nullptr;
    std::string FData;
};

bool Setup() {
    // The package's own controls, known to form files once the package registers them.
    static const TPackageScope Package(TPackageScope::prRegister);
    static const THeadlessScope Session(TExceptionPolicy::Rethrow);
    RegisterStandardClasses();
    RegisterClass<TFuzzControl>();
    return true;
}

std::unique_ptr<TComponent> Read(std::string_view Text) {
    TFormReadOptions Options;
    Options.UnknownMethods = TUnknownMethods::Keep;
    return std::unique_ptr<TComponent>(ReadComponent(Text, Options));
}

std::vector<std::string_view> Lines(std::string_view Text) {
    std::vector<std::string_view> Result;
    while (!Text.empty()) {
        const std::size_t End = Text.find('\n');
        Result.push_back(Text.substr(0, End));
        Text.remove_prefix(End == std::string_view::npos ? Text.size() : End + 1);
    }
    return Result;
}

// Whether Second is First with property lines ("Name = value") added and nothing else changed.
bool OnlyAddsPropertyLines(std::string_view First, std::string_view Second) {
    const auto A = Lines(First), B = Lines(Second);
    std::size_t I = 0;
    for (std::string_view Line : B) {
        if (I < A.size() && Line == A[I]) {
            ++I;
            continue;
        }
        const std::size_t Start = Line.find_first_not_of(' ');
        if (Start == std::string_view::npos || Line.find(" = ") == std::string_view::npos ||
            Line.substr(Start).starts_with("object "))
            return false;
    }
    return I == A.size();
}

[[noreturn]] void Differs(const std::string& First, const std::string& Second) {
    std::fprintf(stderr, "round trip differs:\n--- first\n%s--- second\n%s", First.c_str(),
                 Second.c_str());
    std::abort();
}

}  // namespace
}  // namespace morvane

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    using namespace morvane;
    static const bool Ready = Setup();
    (void)Ready;
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    std::string First;
    try {
        First = WriteComponent(*Read(Text));
    } catch (const EFormError&) {
        Application().ProcessMessages();
        return 0;
    }
    const std::string Second = WriteComponent(*Read(First));
    Application().ProcessMessages();
    if (First != Second) {
        if (!OnlyAddsPropertyLines(First, Second)) Differs(First, Second);
        const std::string Third = WriteComponent(*Read(Second));
        Application().ProcessMessages();
        if (Third != Second) Differs(Second, Third);
    }
    return 0;
}
