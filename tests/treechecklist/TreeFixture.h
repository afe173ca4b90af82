#pragma once
// TreeTest: a GuiTest with a skin set of its own. Every slice and glyph is a solid colour of
// its own, at the sizes of the default skins, so that a test can tell from a pixel what was
// drawn there. The application-data directory points at a fresh temporary folder, and the
// unit starts and stops around every test, so the shared skin record is loaded anew each time.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "gfx/Images.h"
#include "gui/GuiFixture.h"
#include "gui/kernel/Input.h"
#include "platform/headless/InputDriver.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

// Fixture colours: the slices of a frame element by slice, and the glyphs.
constexpr TColor32 SliceColour(TTCLElement E, TTCLSlice S) {
    return Color32(E == tcleSelInner ? 200 : 100, 10 + 20 * int(S), 60, 255);
}
constexpr TColor32 GlyphColour(TTCLGlyph G) {
    return Color32(30, 40, 100 + 15 * int(G), 255);
}
// The default skins' sizes: corners of the outer frame 6, of the inner 5, middles 2 pixels;
// large check boxes and the disabled glyph 14, small boxes and the empty glyph 12, roll 16.
constexpr int SliceExtent(TTCLElement E, bool Corner) {
    return Corner ? (E == tcleSelInner ? 5 : 6) : 2;
}
constexpr int GlyphExtent(TTCLGlyph G) {
    switch (G) {
        case tclgChkSOff:
        case tclgChkSOn:
        case tclgEmpty:
            return 12;
        case tclgRollIn:
        case tclgRollOut:
            return 16;
        default:
            return 14;
    }
}

inline void WriteSolidPNG(const std::string& Path, int W, int H, TColor32 Colour) {
    TBitmap32 B(W, H);
    B.Clear(Colour);
    SavePNG(B, Path);
}

// Writes a full skin set named Style into Dir.
inline void WriteSkinSet(const std::string& Dir, const std::string& Style) {
    for (TTCLElement E : {tcleSelOuter, tcleSelInner}) {
        for (int S = 0; S < TCLSliceCount; ++S) {
            // Columns: left, middle, right; rows: top, middle, bottom.
            const bool CornerColumn = S / 3 != 1, CornerRow = S % 3 != 1;
            WriteSolidPNG(Dir + Style + "_" + std::string(TCLElementNames[E]) +
                              std::string(TCLSliceSuffixes[S]) + ".png",
                          SliceExtent(E, CornerColumn), SliceExtent(E, CornerRow),
                          SliceColour(E, TTCLSlice(S)));
        }
    }
    for (int G = 0; G < TCLGlyphCount; ++G)
        WriteSolidPNG(Dir + Style + "_" + std::string(TCLGlyphNames[G]) + ".png",
                      GlyphExtent(TTCLGlyph(G)), GlyphExtent(TTCLGlyph(G)),
                      GlyphColour(TTCLGlyph(G)));
}

// A form with the full input routing: double clicks, the wheel to the focused control, and
// dialog keys before the focused control sees a key.
class TTreeForm : public TForm {
  public:
    TTreeForm() : TForm(&Application()) {}

  protected:
    void RouteMouse(const TNativeMouseEvent& E) override { RouteMouseEvent(*this, E); }
    void RouteKey(const TNativeKeyEvent& E) override { RouteKeyEvent(*this, E); }
    void Dispatch(TMessage& M) override {
        if (M.Msg == CM_DIALOGKEY) return FormDialogKey(*this, M);
        TForm::Dispatch(M);
    }
};

class TreeTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        std::string Pattern =
            (std::filesystem::temp_directory_path() / "morvane-tree-XXXXXX").string();
        if (!::mkdtemp(Pattern.data())) throw std::runtime_error("mkdtemp failed");
        Dir = Pattern + "/";
        WriteSkinSet(Dir, "list");
        SetCurAppDataDir(Dir);
        ModernTreeCheckListUnit().Startup();
        Input = std::make_unique<TInputDriver>(Headless());
    }

    void TearDown() override {
        Input.reset();
        ModernTreeCheckListUnit().Shutdown();
        ModernTreeCheckListUnit().Startup();
        GuiTest::TearDown();
        SetCurAppDataDir("");
        std::filesystem::remove_all(Dir);
    }

    // A skin record of the test's own; it outlives the unit's list of records.
    TTCLGraphics& NewGraphics(const std::string& Style) {
        Records.emplace_back();
        Records.back().StyleName = Style;
        return Records.back();
    }

    // A tree of W × H on a shown form, painted.
    TModernTreeCheckList* NewTree(int W, int H) {
        Form = new TTreeForm();
        Form->SetBounds(0, 0, W + 20, H + 20);
        Tree = new TModernTreeCheckList(Form);
        Tree->SetParent(Form);
        Tree->SetBounds(0, 0, W, H);
        Form->Show();
        PumpIdle();
        return Tree;
    }

    // Repaints the tree now, as every change of the tree's own does.
    void Repaint() {
        Tree->InvalidateBitmap();
        Tree->Repaint();
        PumpIdle();
    }

    // What the drawing bitmap holds at a point.
    TColor32 At(int X, int Y) const { return Tree->Bitmap().GetPixel(X, Y); }

    // Clicks apart in time, so that two in a row are not a double click.
    void ClickAt(int X, int Y) {
        AdvanceTime(1000);
        Input->Click(*Tree, {X, Y});
    }
    void DoubleClickAt(int X, int Y) {
        AdvanceTime(1000);
        Input->DoubleClick(*Tree, {X, Y});
    }
    void Key(int VirtualKey) { Input->PressKey(VirtualKey); }

    std::string Dir;
    std::unique_ptr<TInputDriver> Input;
    TForm* Form = nullptr;
    TModernTreeCheckList* Tree = nullptr;
    std::deque<TTCLGraphics> Records;
};

}  // namespace morvane
