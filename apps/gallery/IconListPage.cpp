// The icon list box: icons at the right and at the left, starred rows, long texts and paths
// wrapped and centred; the buttons make the lists narrower or wider, and every row is
// measured again at the new width.

#include <algorithm>

#include "Gallery.h"
#include "GalleryLayout.h"
#include "gui/kernel/ImgList.h"
#include "listboxes/IconListBox.h"

namespace morvane::gallery {

namespace {

using namespace grid;

constexpr int kListTop = 110;

// Four 24 × 24 icons: coloured squares with a lighter inner square.
TImageList* MakeIcons(TComponent* Owner) {
    auto* Icons = new TImageList(Owner, 24, 24);
    for (TColor C : {RGB(40, 110, 200), RGB(60, 160, 80), RGB(210, 120, 40), RGB(170, 60, 160)}) {
        TBitmap32 B;
        B.SetSize(24, 24);
        B.Clear(Color32(C));
        B.FillRect(6, 6, 18, 18, Color32(clWhite));
        Icons->Add(B);
    }
    return Icons;
}

const char* const kRows[][3] = {
    {"0", "Disk space", "changed"},
    {"1", "Network and sharing", ""},
    {"2", "C:\\Program Files\\Morvane\\Controls\\Skins", "changed"},
    {"3", "A long description that wraps over several lines, each centred in the row", ""},
    {"0", "First line\rSecond line", ""},
    {"1", "Updates", "changed"},
};

TIconListBox* AddIconList(TWinControl& Parent, TImageList* Icons, int X, bool Right) {
    auto* List = new TIconListBox(Parent.Owner());
    List->SetBounds(X, kListTop, 220, 340);
    List->SetImageList(Icons);
    List->SetIconsRight(Right);
    for (const auto& Row : kRows)
        List->Items().Add(std::string(Row[0]) + SepChar + Row[1] + SepChar + Row[2]);
    List->SetParent(&Parent);
    return List;
}

}  // namespace

void BuildIconListPage(TPageBody& Page) {
    TImageList* Icons = MakeIcons(Page.Owner());
    TCard* RightCard =
        AddCard(Page, "Icons at the right", LeftColumn, Margin, ColumnWidth, CardsHeight);
    AddNote(*RightCard, "A star marks changed rows; long texts and paths wrap.", Padding,
            ContentTop);
    TIconListBox* Right = AddIconList(*RightCard, Icons, Padding, true);
    Right->SetName("IconsRightList");
    Right->SetItemIndex(0);
    TLabel* Reported = AddLabel(*RightCard, "Selected: none", Padding + 2 * (ButtonWidth + 8),
                                ContentTop + RowHeight + 7, 180);
    Right->OnChangeSelection = [Reported](int N) {
        Reported->SetCaption(N < 0 ? "Selected: none" : "Selected: row " + std::to_string(N));
    };

    TCard* LeftCard =
        AddCard(Page, "Icons at the left", RightColumn, Margin, ColumnWidth, CardsHeight);
    AddNote(*LeftCard, "The same rows with the icons before the text.", Padding, ContentTop);
    TIconListBox* Left = AddIconList(*LeftCard, Icons, Padding, false);
    Left->SetName("IconsLeftList");

    // Both lists at once, every row measured again at the new width.
    auto Resize = [Right, Left](int Delta) {
        for (TIconListBox* L : {Right, Left})
            L->SetWidth(std::clamp(L->Width() + Delta, 120, ColumnWidth - 2 * Padding));
    };
    AddButton(*RightCard, "Narrower", Padding, ContentTop + RowHeight, ButtonWidth)->OnClick =
        [Resize](TObject*) { Resize(-40); };
    AddButton(*RightCard, "Wider", Padding + ButtonWidth + 8, ContentTop + RowHeight, ButtonWidth)
        ->OnClick = [Resize](TObject*) { Resize(40); };
}

}  // namespace morvane::gallery
