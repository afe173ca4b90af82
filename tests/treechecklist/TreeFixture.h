#pragma once
// TreeTest: a package test (kit/PackageFixture.h) with the tree's solid-colour skin set "list"
// (kit/FixtureSkins.h) in a scratch application-data folder. The package starts and stops
// around every test, so the shared skin record is loaded anew each time.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>

#include "kit/FixtureSkins.h"
#include "kit/PackageFixture.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

class TreeTest : public PackageTest {
  protected:
    void SetUp() override {
        Dir = FSkins.emplace().Dir();
        WriteTreeSkinSet(Dir, "list");
        PackageTest::SetUp();
    }

    void TearDown() override {
        PackageTest::TearDown();
        FSkins.reset();
    }

    // A skin record of the test's own; it outlives the unit's list of records.
    TTCLGraphics& NewGraphics(const std::string& Style) {
        Records.emplace_back();
        Records.back().StyleName = Style;
        return Records.back();
    }

    // A tree of W × H on a shown form, painted.
    TModernTreeCheckList* NewTree(int W, int H) {
        Form = new TForm(&Application());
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
        Input().Click(*Tree, {X, Y});
    }
    void DoubleClickAt(int X, int Y) {
        AdvanceTime(1000);
        Input().DoubleClick(*Tree, {X, Y});
    }
    void Key(int VirtualKey) { Input().PressKey(VirtualKey); }

    std::string Dir;  // the scratch application-data folder, ending with a separator
    TForm* Form = nullptr;
    TModernTreeCheckList* Tree = nullptr;
    std::deque<TTCLGraphics> Records;

  private:
    std::optional<TScratchAppData> FSkins;
};

}  // namespace morvane
