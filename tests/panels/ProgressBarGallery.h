#pragma once
// A gallery page of progress bars: two and three colours in all four directions, a tiled
// bitmap, vertical text, a shadowed text, and one bar that a timer keeps running.

#include "gui/kernel/Timers.h"
#include "panels/ALProgressBar.h"

namespace morvane {

// Fills Page (about 460 × 260) with the bars; returns the running one.
inline TALProgressBar* BuildProgressBarPage(TWinControl* Page) {
    auto Add = [Page](int L, int T, int W, int H) {
        auto* Bar = new TALProgressBar(Page);
        Bar->SetParent(Page);
        Bar->SetBounds(L, T, W, H);
        return Bar;
    };
    const TProgressDirection Flat[] = {pdLeftToRight, pdRightToLeft};
    for (int I = 0; I < 2; ++I) {
        TALProgressBar* Two = Add(10, 10 + I * 30, 200, 22);
        Two->SetDirection(Flat[I]);
        Two->SetPosition(35 + 30 * I);
        TALProgressBar* Three = Add(10, 70 + I * 30, 200, 22);
        Three->SetBarColorStyle(cs3Colors);
        Three->SetBarColor1(RGB(200, 30, 30));
        Three->SetBarColor2(RGB(240, 200, 40));
        Three->SetBarColor3(RGB(40, 170, 60));
        Three->SetDirection(Flat[I]);
        Three->SetPosition(55 + 20 * I);
    }
    const TProgressDirection Upright[] = {pdBottomToTop, pdTopToBottom};
    for (int I = 0; I < 2; ++I) {
        TALProgressBar* Two = Add(230 + I * 60, 10, 24, 150);
        Two->SetDirection(Upright[I]);
        Two->SetPosition(60);
        Two->SetShowPosText(false);
        Two->SetVerticalText(I == 0 ? "Upload" : "Download");
        // The turned text is drawn in the in-bar colour; here it runs over the empty part.
        if (I == 1) Two->SetInBarFontColor(clNavy);
        TALProgressBar* Three = Add(260 + I * 60, 10, 24, 150);
        Three->SetBarColorStyle(cs3Colors);
        Three->SetBarColor1(RGB(30, 60, 160));
        Three->SetBarColor2(RGB(120, 200, 250));
        Three->SetBarColor3(RGB(255, 255, 255));
        Three->SetDirection(Upright[I]);
        Three->SetPosition(40);
        Three->SetShowPosText(false);
    }
    // A tiled bitmap: diagonal stripes.
    TBitmap32 Stripes(8, 8);
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 8; ++X)
            Stripes.SetPixel(X, Y,
                             (X + Y) % 8 < 4 ? Color32(70, 130, 200) : Color32(110, 170, 230));
    TALProgressBar* Tiled = Add(10, 140, 200, 22);
    Tiled->SetBarBitmap(Stripes);
    Tiled->SetPosition(70);
    Tiled->SetPosTextPrefix("Tiled ");
    TALProgressBar* Shadow = Add(10, 175, 200, 22);
    Shadow->SetBarColor1(RGB(0, 90, 0));
    Shadow->SetBarColor2(RGB(120, 230, 120));
    Shadow->SetFontShadow(true);
    Shadow->Font().SetColor(clWhite);
    Shadow->SetPosition(45);

    TALProgressBar* Running = Add(10, 215, 440, 26);
    Running->SetPosTextPrefix("Working: ");
    Running->SetPosition(0);
    auto* Timer = new TTimer(Running);
    Timer->SetInterval(100);
    Timer->OnTimer = [Running](TObject*) {
        Running->SetPosition(Running->Position() >= Running->Max() ? 0 : Running->Position() + 2);
    };
    return Running;
}

}  // namespace morvane
