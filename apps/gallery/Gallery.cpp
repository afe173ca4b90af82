/*
 * Builds the gallery's main window and switches between its pages. The constructor sets up the
 * header, status bar, page list and view, then runs each page's Build into its own TPageBody, so a
 * later switch only changes which body the view holds. Clicks and keys in the list and the Ctrl
 * shortcuts all end in ShowPage, which keeps the list, the view and the OnShown callbacks in step.
 * StartFlow has to follow Build, because FlowTo works from the cards recorded there.
 */
#include "Gallery.h"

#include <algorithm>

#include "GalleryLayout.h"
#include "GalleryPageView.h"
#include "GalleryPaint.h"
#include "gui/kernel/Hints.h"
#include "gui/kernel/Messages.h"

namespace morvane::gallery {

namespace {
constexpr int kStatusHeight = 26;
}  // namespace

const char* const TGalleryForm::kIdleStatus =
    "Ctrl+Tab: next page    Ctrl+Shift+Tab: previous page    Ctrl+Q: quit";

TPageBody::TPageBody(TComponent* AOwner) : TPanel(AOwner) {
    SetBevelOuter(bvNone);
    SetParentBackground(false);
    SetColor(palette::Page);
}

// Call this while the cards still stand where Build put them, since their current bounds become
// the designed ones. Only direct children of class TCard are recorded. FCards and FDesigned are
// matched by index, so they must be refilled together.
void TPageBody::StartFlow() {
    FCards.clear();
    for (int I = 0; I < ControlCount(); ++I)
        if (auto* Card = dynamic_cast<TCard*>(Controls(I))) FCards.push_back(Card);
    std::stable_sort(FCards.begin(), FCards.end(), [](const TControl* A, const TControl* B) {
        return A->Top() != B->Top() ? A->Top() < B->Top() : A->Left() < B->Left();
    });
    FDesigned.clear();
    for (const TControl* Card : FCards) FDesigned.push_back(Card->BoundsRect());
}

// Widths from 1024 to 1523 count as two columns: (1523 - 40 + 16) / 500 is 2, while 1524 gives 3
// and goes to FlowCards. The designed bounds are set again on each two-column call because an
// earlier width may have moved the cards.
int TPageBody::FlowTo(int Width) {
    if (FlowColumns(Width) != kDesignedColumns) return FlowCards(FCards, Width);
    int Bottom = 0;
    for (std::size_t I = 0; I < FCards.size(); ++I) {
        FCards[I]->SetBoundsRect(FDesigned[I]);
        Bottom = std::max(Bottom, FDesigned[I].Bottom);
    }
    return Bottom + grid::Margin;
}

TGalleryForm::TGalleryForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("Gallery");
    SetCaption("Morvane Controls Gallery");
    SetClientWidth(TGalleryNavigation::kWidth + grid::PageWidth);
    SetPosition(poScreenCenter);
    Font().SetSize(9);
    SetColor(palette::Page);
    SetKeyPreview(true);
    OnKeyDown = [this](TObject*, int& Key, TShiftState Shift) { GalleryKeyDown(Key, Shift); };

    FHeader = new TGalleryHeader(this);
    FHeader->SetParent(this);
    FHeader->SetAlign(alTop);
    FHeader->SetTitle("Morvane Controls", "Skinned desktop controls for Linux, live on one window");

    auto* statusBar = new TPanel(this);
    statusBar->SetParent(this);
    statusBar->SetAlign(alBottom);
    statusBar->SetHeight(kStatusHeight);
    statusBar->SetBevelOuter(bvNone);
    statusBar->SetParentBackground(false);
    statusBar->SetColor(palette::Strip);
    FStatus = new TLabel(this);
    FStatus->SetName("Status");
    FStatus->SetParent(statusBar);
    FStatus->SetTransparent(true);
    FStatus->SetBounds(grid::Margin, 6, ClientWidth() - 2 * grid::Margin, 16);
    FStatus->SetAutoSize(false);
    // The label is not aligned, so it has to follow the bar's width by hand. The max keeps the
    // width from going negative on a bar narrower than both margins.
    statusBar->OnResize = [this, statusBar](TObject*) {
        FStatus->SetWidth(std::max(0, statusBar->Width() - 2 * grid::Margin));
    };
    FStatus->Font().SetColor(palette::MutedInk);
    FStatus->SetCaption(kIdleStatus);
    FHints = &Hints();
    // Lets Notification clear FHints if the hint manager is destroyed before the form.
    FHints->FreeNotification(this);
    FHints->OnHint = [this](TObject*) {
        FStatus->SetCaption(FHints->Hint().empty() ? kIdleStatus : FHints->Hint());
    };

    FNavigation = new TGalleryNavigation(this);
    FNavigation->SetName("PageList");
    FNavigation->SetParent(this);
    FNavigation->SetAlign(alLeft);
    FNavigation->OnChange = [this](int Index) { ShowPage(Index); };

    FView = new TPageView(this);
    FView->SetParent(this);
    FView->SetAlign(alClient);

    std::vector<TGalleryNavigation::TEntry> entries;
    for (TGalleryPage& page : GalleryPages()) {
        auto* body = new TPageBody(this);
        // Hidden before it gets a parent, so the pages do not show on top of each other while they
        // are built.
        body->SetVisible(false);
        body->SetParent(FView);
        body->SetBounds(0, 0, grid::PageWidth, grid::CardsHeight + 2 * grid::Margin);
        page.Build(*body);
        body->StartFlow();
        // FPages, FTitles and the list's entries grow together, so one index means the same page
        // in all three.
        FPages.push_back(body);
        FTitles.push_back(page.Title);
        entries.push_back({page.Section, page.Title});
    }
    FNavigation->SetPages(std::move(entries));
    // The least window shows the whole list of pages and a column of cards beside its scroll
    // bar; it opens two columns wide.
    const int pageHeight =
        std::max(FNavigation->ContentHeight(), grid::CardsHeight + 2 * grid::Margin);
    SetClientHeight(FHeader->Height() + pageHeight + kStatusHeight);
    // The height just set is also the least one, so the window can grow taller but not shorter
    // than it opens.
    Constraints().SetMinHeight(Height());
    Constraints().SetMinWidth(Width() - ClientWidth() + TGalleryNavigation::kWidth +
                              grid::ColumnWidth + 2 * grid::Margin + TPageView::kBarWidth);
    // SetPages has already selected row 0 without firing OnChange. FPageIndex is still -1 here, so
    // this call is not ignored and puts the first page in the view.
    ShowPage(0);
}

TGalleryForm::~TGalleryForm() {
    // The handler captures this form, so it must not outlive it.
    if (FHints) FHints->OnHint = nullptr;
}

void TGalleryForm::Notification(TComponent* AComponent, TOperation Operation) {
    TForm::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FHints) FHints = nullptr;
}

bool TGalleryForm::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
    return TForm::DoMouseWheel(Shift, WheelDelta, MousePos) ||
           FView->DoMouseWheel(Shift, WheelDelta, MousePos);
}

// FPageIndex changes first and SetPageIndex does not fire OnChange, so a choice made in the list
// cannot loop back here. The old page hears OnShown(false) before the new one hears OnShown(true),
// so the old page's background work is told to stop first.
void TGalleryForm::ShowPage(int Index) {
    if (Index < 0 || Index >= PageCount() || Index == FPageIndex) return;
    const int previous = FPageIndex;
    FPageIndex = Index;
    FNavigation->SetPageIndex(Index);
    // The pointer is over other controls now; their hints take over when it moves.
    FStatus->SetCaption(kIdleStatus);
    FView->SetPage(FPages[Index]);
    if (previous >= 0 && FPages[previous]->OnShown) FPages[previous]->OnShown(false);
    if (FPages[Index]->OnShown) FPages[Index]->OnShown(true);
}

// Searches the components the form owns, whichever page they sit on, so a name used twice yields
// the first one in component order.
TControl* TGalleryForm::FindNamed(const std::string& Name) const {
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(Components(i));
            control && control->Name() == Name)
            return control;
    return nullptr;
}

void TGalleryForm::GalleryKeyDown(int& Key, TShiftState Shift) {
    if (!Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return;
    const bool back = Shift.Contains(ssShift);
    int step = 0;
    if (Key == VK_TAB)
        step = back ? -1 : 1;
    else if (Key == VK_NEXT)
        step = 1;
    else if (Key == VK_PRIOR)
        step = -1;
    if (step != 0 && PageCount() > 0) {
        // Adding PageCount() keeps the left side of % from going negative: with 10 pages, stepping
        // back from page 0 gives (0 - 1 + 10) % 10 = 9.
        ShowPage((FPageIndex + step + PageCount()) % PageCount());
        // A zeroed key counts as handled, so the focused control does not act on it as well.
        Key = 0;
    } else if (Key == 'Q' && !back) {
        Key = 0;
        Close();
    }
}

}  // namespace morvane::gallery
