// Painting the skinned push button on the headless backend: one 100 × 30 button repainted on
// its own (skinned with a caption, with a glyph, hot, flat, and the bare form rectangle as a
// baseline), and a form of 10 × 10 buttons repainting after the pointer moves from one button
// onto its neighbour.
//
// Every benchmark checks once, before timing, that the paint it measures really happens and
// shows the look it claims, and after timing that each iteration painted what it should.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "buttons/MVButton.h"
#include "foundation/MVRegistry.h"
#include "gfx/Color32.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Forms.h"
#include "package/MVPackage.h"
#include "platform/headless/HeadlessScope.h"
#include "platform/headless/InputDriver.h"

namespace morvane {
namespace {

// A button that counts its paints, so a benchmark can tell that the paint it times happened.
class TCountedButton : public TMVButton {
  public:
    using TMVButton::TMVButton;
    int Paints() const { return FPaints; }

  protected:
    void Paint() override {
        ++FPaints;
        TMVButton::Paint();
    }

  private:
    int FPaints = 0;
};

// A headless session with the package loaded and the skins of the source tree.
class TButtonSession {
  public:
    TButtonSession() { SetCurAppDataDir(MORVANE_SOURCE_DIR "/assets/skins"); }
    ~TButtonSession() {
        FInput.reset();
        SetCurAppDataDir("");
    }
    TButtonSession(const TButtonSession&) = delete;
    TButtonSession& operator=(const TButtonSession&) = delete;

    TInputDriver& Input() {
        if (!FInput) FInput = std::make_unique<TInputDriver>(*FHeadless);
        return *FInput;
    }
    THeadlessWindow& WindowOf(const TForm& Form) { return *FHeadless->WindowOf(Form); }

  private:
    // The backend's scope ends first and frees the forms, and with them the buttons.
    TPackageScope FPackage;
    THeadlessScope FSession;
    THeadlessBackend* FHeadless = &FSession.Headless();
    std::unique_ptr<TInputDriver> FInput;
};

TForm* NewWhiteForm(int W, int H) {
    auto* Form = new TForm(&Application());
    Form->SetBounds(0, 0, W, H);
    Form->SetColor(clWhite);
    return Form;
}

TCountedButton* NewButton(TForm& Form, int X, int Y, const std::string& Caption) {
    auto* Button = new TCountedButton(&Form);
    Button->SetParent(&Form);
    Button->SetBounds(X, Y, 100, 30);
    Button->SetCaption(Caption);
    return Button;
}

// The window's pixels inside R (form coordinates), alpha ignored.
std::vector<TColor32> PixelsIn(const THeadlessWindow& Window, const TRect& R) {
    std::vector<TColor32> Out;
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        for (int X = R.Left; X < R.Right; ++X)
            Out.push_back(Window.Pixels().Pixel(X, Y) | 0xFF000000u);
    return Out;
}

int CountNotWhite(const std::vector<TColor32>& Pixels) {
    int N = 0;
    for (TColor32 P : Pixels) N += P != clWhite32;
    return N;
}

// --- One button -------------------------------------------------------------------------------

enum class TLook { Caption, Glyph, Hot, FlatHot, NoButton };

// A 200 × 100 white form with one 100 × 30 button. Each iteration invalidates the button and
// lets the form paint its pending damage: the erase of the form's background under the
// (non-opaque) button, the button's paint and the presentation of that rectangle. NoButton
// hides the button and damages its rectangle alone, to show what the form's share is.
void BM_ButtonPaint(benchmark::State& State, TLook Look) {
    TButtonSession Session;
    TForm* Form = NewWhiteForm(200, 100);
    TCountedButton* Button = NewButton(*Form, 50, 35, "Apply");
    const TRect Area = Button->BoundsRect();
    if (Look == TLook::Glyph) Button->SetGlyphFileName("glyph_gear.png");
    if (Look == TLook::FlatHot) Button->SetFlat(true);
    if (Look == TLook::NoButton) Button->Hide();
    Form->Show();
    Application().ProcessMessages();
    THeadlessWindow& Window = Session.WindowOf(*Form);
    const std::vector<TColor32> Before = PixelsIn(Window, Area);

    // Flat and hot: the pointer is on the button. Hot then has to look unlike the default face.
    if (Look == TLook::Hot || Look == TLook::FlatHot) Session.Input().MoveTo(*Button);

    const bool Skinned = Look == TLook::Caption || Look == TLook::Glyph || Look == TLook::Hot;
    std::string Wrong;
    if (Skinned && (!DefaultButtonGraphics().Complete || Button->Flat()))
        Wrong = "the skin set did not load: the button paints flat";
    else if (Look == TLook::Glyph && Button->Glyph().Width() == 0)
        Wrong = "the glyph did not load";
    else if ((Look == TLook::Hot || Look == TLook::FlatHot) && !Button->MouseInControl())
        Wrong = "the button is not hot";
    else if (Look == TLook::Hot && PixelsIn(Window, Area) == Before)
        Wrong = "the hot face looks like the default one";
    if (!Wrong.empty()) {
        State.SkipWithError(Wrong.c_str());
        return;
    }

    auto PaintOnce = [&] {
        if (Look == TLook::NoButton)
            Form->AddDamage(Area, true);
        else
            Button->Invalidate();
        Form->PaintPending();
    };
    // One paint before timing: the button painted once, and only its rectangle was shown.
    const int Paints = Button->Paints(), Presents = Window.PresentCount();
    PaintOnce();
    const int Expected = Look == TLook::NoButton ? 0 : 1;
    if (Button->Paints() - Paints != Expected || Window.PresentCount() - Presents != 1 ||
        Window.LastDamage().Bounds() != Area) {
        State.SkipWithError("one invalidation did not paint exactly the button's rectangle");
        return;
    }
    if (Look != TLook::NoButton && CountNotWhite(PixelsIn(Window, Area)) < 50) {
        State.SkipWithError("the button's rectangle shows almost nothing but the form");
        return;
    }

    const int PaintsBefore = Button->Paints();
    for (auto _ : State) PaintOnce();
    if (Look != TLook::NoButton && Button->Paints() - PaintsBefore != int(State.iterations()))
        State.SkipWithError("an iteration did not paint the button");
    State.SetItemsProcessed(State.iterations());
}
BENCHMARK_CAPTURE(BM_ButtonPaint, Caption, TLook::Caption)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ButtonPaint, Glyph, TLook::Glyph)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ButtonPaint, Hot, TLook::Hot)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ButtonPaint, FlatHot, TLook::FlatHot)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ButtonPaint, NoButton, TLook::NoButton)->Unit(benchmark::kMicrosecond);

// --- A form of 100 buttons --------------------------------------------------------------------

// 10 × 10 skinned 100 × 30 buttons with captions, 4 pixels apart. Each iteration moves the
// pointer from one middle button onto its right-hand neighbour or back, through the input
// driver, which runs the application loop until the leave, the enter and the paints are
// handled: one hover change, two buttons repainted.
void BM_HoverChangeOnGrid(benchmark::State& State) {
    constexpr int Columns = 10, Rows = 10, Gap = 4, Margin = 10;
    TButtonSession Session;
    TForm* Form = NewWhiteForm(2 * Margin + Columns * 100 + (Columns - 1) * Gap,
                               2 * Margin + Rows * 30 + (Rows - 1) * Gap);
    std::vector<TCountedButton*> Buttons;
    for (int Row = 0; Row < Rows; ++Row)
        for (int Col = 0; Col < Columns; ++Col)
            Buttons.push_back(NewButton(*Form, Margin + Col * (100 + Gap),
                                        Margin + Row * (30 + Gap),
                                        "Button " + std::to_string(Row * Columns + Col + 1)));
    Form->Show();
    Application().ProcessMessages();
    TCountedButton* A = Buttons[4 * Columns + 4];
    TCountedButton* B = Buttons[4 * Columns + 5];
    TInputDriver& Input = Session.Input();
    Input.MoveTo(*A);

    auto TotalPaints = [&] {
        int N = 0;
        for (const TCountedButton* Button : Buttons) N += Button->Paints();
        return N;
    };
    // One hover change before timing: B hot, A not, and those two alone repainted.
    const int PaintsA = A->Paints(), PaintsB = B->Paints(), Total = TotalPaints();
    Input.MoveTo(*B);
    if (B->Flat() || !DefaultButtonGraphics().Complete) {
        State.SkipWithError("the skin set did not load: the buttons paint flat");
        return;
    }
    if (!B->MouseInControl() || A->MouseInControl() || A->Paints() - PaintsA != 1 ||
        B->Paints() - PaintsB != 1 || TotalPaints() - Total != 2) {
        State.SkipWithError("a hover change did not repaint exactly the two buttons");
        return;
    }

    const int TotalBefore = TotalPaints();
    bool OnB = true;
    for (auto _ : State) {
        Input.MoveTo(OnB ? *A : *B);
        OnB = !OnB;
    }
    if (TotalPaints() - TotalBefore != 2 * int(State.iterations()))
        State.SkipWithError("a hover change did not repaint two buttons");
    State.SetItemsProcessed(State.iterations());
    State.SetLabel("per hover change");
}
BENCHMARK(BM_HoverChangeOnGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace morvane
