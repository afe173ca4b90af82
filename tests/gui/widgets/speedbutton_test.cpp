// TSpeedButton: groups (GroupIndex, Down, AllowAllUp), pressing, a click handler that hides or
// frees the button, the flat button's hot look, the glyph images and the themed and classic
// looks with the theme handshake.

#include <gtest/gtest.h>

#include <memory>

#include "gui/StdFixture.h"
#include "gui/widgets/SpeedButton.h"

namespace morvane {
namespace {

// A speed button that refuses restyling by theme services.
class TRefusingSpeedButton : public TSpeedButton {
  public:
    using TSpeedButton::TSpeedButton;

  protected:
    void Dispatch(TMessage& M) override {
        if (M.Msg == CM_DENYSUBCLASSING) {
            M.Result = 1;
            return;
        }
        TSpeedButton::Dispatch(M);
    }
};

class SpeedButtonTest : public StdTest {
  protected:
    template <class T = TSpeedButton>
    T& MakeButton(TRect R, const std::string& Name) {
        T& B = Make<T>(R);
        B.SetName(Name);
        B.OnClick = [this, &B](TObject*) { Clicks.push_back(B.Name()); };
        return B;
    }
    std::vector<std::string> Clicks;
};

// The group's rules, walked through by clicks: which buttons are down afterwards.
TEST_F(SpeedButtonTest, AGroupKeepsAtMostOneButtonDown) {
    struct TCase {
        const char* Name;
        int Group;
        bool AllowAllUp;
        std::vector<int> Clicks;  // button indexes
        std::vector<bool> Down;   // after all the clicks
    } Cases[] = {
        {"no group", 0, false, {0, 0, 1}, {false, false, false}},
        {"one down", 1, false, {0, 1}, {false, true, false}},
        {"down stays down", 1, false, {2, 2}, {false, false, true}},
        {"all up allowed", 1, true, {2, 2}, {false, false, false}},
        {"all up, then another", 1, true, {0, 0, 1}, {false, true, false}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        std::vector<TSpeedButton*> Buttons;
        for (int I = 0; I < 3; ++I) {
            TSpeedButton& B = MakeButton(Bounds(20 + 30 * I, 20, 25, 25), "B" + std::to_string(I));
            B.SetGroupIndex(C.Group);
            Buttons.push_back(&B);
        }
        Buttons[0]->SetAllowAllUp(C.AllowAllUp);  // the whole group takes it
        Clicks.clear();
        for (int I : C.Clicks) Input().Click(*Buttons[I], {10, 10});
        for (int I = 0; I < 3; ++I) {
            EXPECT_EQ(Buttons[I]->Down(), C.Down[I]) << I;
            EXPECT_EQ(Buttons[I]->AllowAllUp(), C.AllowAllUp) << I;
        }
        // Every click reached OnClick, also one that changed nothing.
        EXPECT_EQ(Clicks.size(), C.Clicks.size());
        for (TSpeedButton* B : Buttons) delete B;
    }
}

TEST_F(SpeedButtonTest, DownFromCodeFollowsTheGroupRules) {
    TSpeedButton& A = MakeButton(Bounds(20, 20, 25, 25), "A");
    TSpeedButton& B = MakeButton(Bounds(50, 20, 25, 25), "B");
    TSpeedButton& Other = MakeButton(Bounds(80, 20, 25, 25), "Other");
    A.SetDown(true);
    EXPECT_FALSE(A.Down());  // no group: never down
    A.SetGroupIndex(3);
    B.SetGroupIndex(3);
    Other.SetGroupIndex(4);
    Other.SetDown(true);
    A.SetDown(true);
    B.SetDown(true);
    EXPECT_FALSE(A.Down());
    EXPECT_TRUE(B.Down());
    EXPECT_TRUE(Other.Down());  // another group
    B.SetDown(false);           // the group does not allow all up
    EXPECT_TRUE(B.Down());
    B.SetAllowAllUp(true);
    B.SetDown(false);
    EXPECT_FALSE(B.Down());
    // Leaving the group brings a button up.
    Other.SetGroupIndex(0);
    EXPECT_FALSE(Other.Down());
    EXPECT_TRUE(Clicks.empty());
    EXPECT_THROW(A.SetNumGlyphs(5), ERangeError);
    EXPECT_THROW(A.SetMargin(-2), ERangeError);
}

TEST_F(SpeedButtonTest, AReleaseOutsideDoesNotClickAndThePressedLookFollowsThePointer) {
    TSpeedButton& B = MakeButton(Bounds(20, 20, 25, 25), "B");
    B.SetGroupIndex(1);
    Input().MoveTo(B, {10, 10});
    Input().Press();
    EXPECT_EQ(B.ButtonState(), TSpeedButtonState::Pressed);
    Input().MoveTo(B, {60, 10});
    EXPECT_EQ(B.ButtonState(), TSpeedButtonState::Up);
    Input().Release();
    EXPECT_FALSE(B.Down());
    EXPECT_TRUE(Clicks.empty());
    Input().Click(B, {10, 10});
    EXPECT_EQ(B.ButtonState(), TSpeedButtonState::Exclusive);
    B.SetEnabled(false);
    EXPECT_EQ(B.ButtonState(), TSpeedButtonState::Disabled);
    Input().Click(B, {10, 10});
    EXPECT_EQ(Clicks, std::vector<std::string>{"B"});
}

// A close button: its handler frees (or hides) the button; nothing after it touches the
// button (the sanitizer build watches).
TEST_F(SpeedButtonTest, AClickHandlerMayFreeOrHideTheButton) {
    TSpeedButton* Close = &MakeButton(Bounds(20, 20, 25, 25), "Close");
    Close->SetGroupIndex(1);
    Close->SetAllowAllUp(true);
    const TLiveToken Alive = Close->LiveToken();
    Close->OnClick = [&](TObject* Sender) {
        Clicks.push_back("freed");
        delete static_cast<TSpeedButton*>(Sender);
    };
    Input().Click(*Close, {10, 10});
    EXPECT_FALSE(Alive.Alive());
    EXPECT_EQ(GetCaptureControl(), nullptr);
    // The pointer still over where it was: moving and clicking there is harmless.
    Input().MoveTo(*F, {35, 35});
    Input().Click();

    TSpeedButton& Hidden = MakeButton(Bounds(60, 20, 25, 25), "Hidden");
    Hidden.OnClick = [&](TObject*) { Hidden.Hide(); };
    Input().Click(Hidden, {10, 10});
    EXPECT_FALSE(Hidden.Visible());
    EXPECT_EQ(Hidden.ButtonState(), TSpeedButtonState::Up);
    EXPECT_FALSE(Hidden.MouseInControl());
    EXPECT_EQ(Clicks, std::vector<std::string>{"freed"});
}

// Classic: a raised bevel (highlight on the top-left edge), or a flat face that shows a thin
// raised frame only under the pointer. Themed: the flat push-button part, or for a flat button
// nothing but the parent until hot. A button refusing restyling keeps the classic look beside
// a themed one.
TEST_F(SpeedButtonTest, ThemedUnlessRefusedAndFlatButtonsShowAFrameWhenHot) {
    TSpeedButton& Plain = MakeButton(Bounds(20, 20, 25, 25), "Plain");
    auto& Refusing = MakeButton<TRefusingSpeedButton>(Bounds(60, 20, 25, 25), "Refusing");
    EXPECT_TRUE(Plain.Themed());
    EXPECT_FALSE(Refusing.Themed());
    EXPECT_TRUE(Refusing.ThemeLink().Refused());
    const TPoint Edge{5, 0};
    EXPECT_EQ(PixelAt(Plain, Edge), RGB(173, 173, 173));        // the themed frame
    EXPECT_EQ(PixelAt(Refusing, {5, 1}), Rgb(clBtnHighlight));  // the classic bevel's inner line
    const auto ThemedPixels = PixelsOf(Plain);
    SetThemesActive(false);
    EXPECT_NE(PixelsOf(Plain), ThemedPixels);
    EXPECT_EQ(PixelsOf(Plain), PixelsOf(Refusing));
    // Made while themes were off, a button is asked when they come on.
    auto& Late = MakeButton<TRefusingSpeedButton>(Bounds(100, 20, 25, 25), "Late");
    EXPECT_FALSE(Late.ThemeLink().Asked());
    SetThemesActive(true);
    EXPECT_EQ(PixelsOf(Plain), ThemedPixels);
    EXPECT_TRUE(Late.ThemeLink().Refused());
    EXPECT_FALSE(Late.Themed());

    const TColor Face = PixelAt(*F, {150, 5});
    for (TSpeedButton* B : {&Plain, static_cast<TSpeedButton*>(&Refusing)}) {
        SCOPED_TRACE(B->Name());
        B->SetFlat(true);
        Input().MoveTo(*F, {150, 100});
        EXPECT_EQ(PixelAt(*B, Edge), Face);
        Input().MoveTo(*B, {10, 10});
        EXPECT_TRUE(B->MouseInControl());
        EXPECT_EQ(PixelAt(*B, Edge), B->Themed() ? RGB(0, 120, 215) : Rgb(clBtnHighlight));
        Input().MoveTo(*F, {150, 100});
        EXPECT_FALSE(B->MouseInControl());
        EXPECT_EQ(PixelAt(*B, Edge), Face);
    }
}

// NumGlyphs images side by side: up, disabled, pressed, down; a missing disabled image is the
// up image greyed. The glyph has no transparent pixels, so its bottom-left colour is the
// transparent one.
TEST_F(SpeedButtonTest, EachStateShowsItsGlyphImage) {
    SetThemesActive(false);
    TSpeedButton& B = MakeButton(Bounds(20, 20, 30, 30), "B");
    B.SetGroupIndex(1);
    B.SetAllowAllUp(true);
    const TColor Colors[] = {clRed, clGreen, clBlue, clYellow};
    TBitmap32 Glyph(4 * 8, 8);
    for (int I = 0; I < 4; ++I)
        for (int Y = 0; Y < 8; ++Y)
            for (int X = 0; X < 8; ++X)
                Glyph.SetPixel(I * 8 + X, Y, Color32(Y == 7 && X == 0 ? clFuchsia : Colors[I]));
    B.SetGlyph(Glyph);
    B.SetNumGlyphs(4);
    TRect GlyphR, TextR;
    B.LayoutRects(GlyphR, TextR);
    EXPECT_EQ(GlyphR, Bounds(11, 11, 8, 8));  // centred without a caption
    const TPoint Mid{GlyphR.Left + 3, GlyphR.Top + 3};
    const TPoint Corner{GlyphR.Left, GlyphR.Bottom - 1};
    EXPECT_EQ(PixelAt(B, Mid), Rgb(clRed));
    EXPECT_EQ(PixelAt(B, Corner), Rgb(clBtnFace));  // transparent
    Input().MoveTo(B, {5, 5});
    Input().Press();
    EXPECT_EQ(PixelAt(B, TPoint{Mid.X + 1, Mid.Y + 1}), Rgb(clBlue));  // pressed, sunk by a pixel
    Input().Release();
    EXPECT_EQ(PixelAt(B, TPoint{Mid.X + 1, Mid.Y + 1}), Rgb(clYellow));
    B.SetDown(false);
    B.SetEnabled(false);
    EXPECT_EQ(PixelAt(B, Mid), Rgb(clGreen));
    B.SetNumGlyphs(1);
    EXPECT_EQ(PixelAt(B, Mid), Rgb(clBtnShadow));
}

TEST_F(SpeedButtonTest, LayoutPlacesGlyphAndCaption) {
    TSpeedButton& B = MakeButton(Bounds(20, 20, 100, 60), "B");
    B.SetCaption("Go");
    TBitmap32 Glyph(16, 16);
    B.SetGlyph(Glyph);
    TRect G, T;
    struct TCase {
        TButtonLayout Layout;
        int Margin, Spacing;
    } Cases[] = {{blGlyphLeft, -1, 4},
                 {blGlyphRight, 5, 4},
                 {blGlyphTop, 2, 6},
                 {blGlyphBottom, -1, -1},
                 {blGlyphLeft, 3, -1}};
    for (const TCase& C : Cases) {
        SCOPED_TRACE(int(C.Layout) * 100 + C.Margin * 10 + C.Spacing);
        B.SetLayout(C.Layout);
        B.SetMargin(C.Margin);
        B.SetSpacing(C.Spacing);
        B.LayoutRects(G, T);
        const bool Across = C.Layout == blGlyphLeft || C.Layout == blGlyphRight;
        const int Room = Across ? 100 : 60;
        const int GStart = Across ? G.Left : G.Top, GEnd = Across ? G.Right : G.Bottom;
        const int TStart = Across ? T.Left : T.Top, TEnd = Across ? T.Right : T.Bottom;
        const bool GlyphFirst = C.Layout == blGlyphLeft || C.Layout == blGlyphTop;
        const int Lead = GlyphFirst ? GStart : Room - GEnd;
        const int Gap = GlyphFirst ? TStart - GEnd : GStart - TEnd;
        const int Trail = GlyphFirst ? Room - TEnd : TStart;
        if (C.Margin >= 0) {
            EXPECT_EQ(Lead, C.Margin);
        }
        if (C.Spacing >= 0) {
            EXPECT_EQ(Gap, C.Spacing);
        }
        if (C.Margin < 0 && C.Spacing >= 0) {
            EXPECT_NEAR(Lead, Trail, 1);
        }
        if (C.Margin < 0 && C.Spacing < 0) {
            EXPECT_NEAR(Lead, Gap, 1);
            EXPECT_NEAR(Lead, Trail, 2);
        }
        if (C.Margin >= 0 && C.Spacing < 0) {
            EXPECT_NEAR(Gap, Trail, 1);
        }
    }
}

}  // namespace
}  // namespace morvane
