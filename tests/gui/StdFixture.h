#pragma once
// StdTest: an InputTest with a shown form (the input routing of a real backend) for the
// standard controls, and helpers that read what the form shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gfx/Color32.h"
#include "gui/InputFixture.h"
#include "gui/styles/Themes.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

class StdTest : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        F = &ShowForm(Bounds(100, 100, 320, 240));
        F->Recorded = {};
    }
    void TearDown() override {
        // The theme setting is the desktop's, shared by every test: back to its default.
        SetThemesActive(true);
        InputTest::TearDown();
    }

    // Creates a control of class T on the form (or Parent) with these bounds.
    template <class T>
    T& Make(TRect R, TWinControl* Parent = nullptr) {
        TWinControl* P = Parent ? Parent : F;
        auto* C = new T(P);
        C->SetBoundsRect(R);
        C->SetParent(P);
        PumpIdle();
        return *C;
    }

    // The form's point under a point of a control's client area.
    TPoint OnForm(const TControl& C, TPoint P) { return C.ClientToParent(P, F); }

    // What the form shows at a point of a control (after painting what is due).
    TColor PixelAt(const TControl& C, TPoint P) {
        PumpIdle();
        const TPoint Q = OnForm(C, P);
        return WinColor(FormPixels(*F)->GetPixel(Q.X, Q.Y));
    }

    // What the form shows over a control's area, row by row.
    std::vector<TColor32> PixelsOf(const TControl& C) {
        PumpIdle();
        const auto Px = FormPixels(*F);
        const TPoint O = OnForm(C, {0, 0});
        std::vector<TColor32> Out;
        for (int Y = 0; Y < C.Height(); ++Y)
            for (int X = 0; X < C.Width(); ++X) Out.push_back(Px->GetPixel(O.X + X, O.Y + Y));
        return Out;
    }

    // The bounding box (control client coordinates) of the pixels of R that are darker than
    // Limit in every channel: where text or lines were drawn.
    TRect InkBox(const TControl& C, TRect R, int Limit = 128) {
        PumpIdle();
        const auto Px = FormPixels(*F);
        const TPoint O = OnForm(C, {0, 0});
        TRect Box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            for (int X = R.Left; X < R.Right; ++X) {
                const TColor32 P = Px->GetPixel(O.X + X, O.Y + Y);
                if (RedComponent(P) < Limit && GreenComponent(P) < Limit &&
                    BlueComponent(P) < Limit)
                    Box = {std::min(Box.Left, X), std::min(Box.Top, Y), std::max(Box.Right, X + 1),
                           std::max(Box.Bottom, Y + 1)};
            }
        return Box.Left > Box.Right ? TRect{} : Box;
    }

    TRecordingForm* F = nullptr;
};

// The resolved RGB of a colour (system colours included), to compare with pixels.
inline TColor Rgb(TColor C) {
    return WinColor(Color32(C));
}

}  // namespace morvane
