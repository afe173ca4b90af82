// The sample tree with the default skin set, as the gallery shows it. With
// MORVANE_TREE_SCREENSHOT set to a file name the test also writes the form's picture there.

#include <cstdlib>

#include "SampleTree.h"
#include "kit/PackageFixture.h"

namespace morvane {
namespace {

using SampleTreeTest = PackageTest;

TEST_F(SampleTreeTest, PaintsWithTheDefaultSkins) {
    auto* Form = new TForm(&Application());
    Form->SetBounds(0, 0, 420, 460);
    Form->SetColor(clBtnFace);
    auto* Tree = new TModernTreeCheckList(Form);
    Tree->SetParent(Form);
    Tree->SetBounds(10, 10, 400, 440);
    Tree->SetBackColor(clWhite);
    Form->Show();
    BuildSampleTree(*Tree);
    PumpIdle();

    ASSERT_TRUE(Tree->Graphics().Complete) << "default skins not found in " << CurAppDataDir();
    EXPECT_TRUE(Tree->ScrollBar()->Visible());
    TModernTreeCheckListItem* Tools = Tree->Sections().Get(0)->Items().Get(0);
    EXPECT_EQ(Tools->GetCheckedEx(), chkGreyed);
    EXPECT_FALSE(Tools->Glyph().empty());
    // The selected sub-item's caption sits on the highlight.
    const TModernTreeCheckListSubItem* Calculator = Tools->SubItems().Get(0);
    EXPECT_EQ(Tree->Bitmap().GetPixel(Calculator->AbsXPos() + 12 + 4, Calculator->AbsYPos()),
              0xFF407AD5u);

    if (const char* File = std::getenv("MORVANE_TREE_SCREENSHOT")) SaveFormPNG(*Form, File);
}

}  // namespace
}  // namespace morvane
