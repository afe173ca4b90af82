// TTabSheet and TPageControl: the pages, the active page, the user's choice of page (mouse and
// keys). The geometry and painting are in PageControlView.cpp.

#include "gui/widgets/PageControl.h"

#include <algorithm>

#include "core/SysUtils.h"
#include "gui/kernel/Input.h"

namespace morvane {

// --- TTabSheet --------------------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle({csAcceptsControls, csOpaque});
    SetVisible(false);
    SetAlign(alClient);
}

// Leaves the page control while still a sheet, so that it can pick the next active page.
TTabSheet::~TTabSheet() {
    Destroying();
    if (FPageControl) SetParent(nullptr);
}

void TTabSheet::SetPageControl(TPageControl* Value) {
    SetParent(Value);
}

void TTabSheet::SetTabVisible(bool Value) {
    if (FTabVisible == Value) return;
    FTabVisible = Value;
    if (FPageControl) FPageControl->TabShowingChanged(this);
}

int TTabSheet::PageIndex() const {
    if (!FPageControl) return -1;
    const auto& Pages = FPageControl->FPages;
    return static_cast<int>(std::find(Pages.begin(), Pages.end(), this) - Pages.begin());
}

void TTabSheet::SetPageIndex(int Value) {
    if (FPageControl) FPageControl->MovePage(this, Value);
}

int TTabSheet::TabIndex() const {
    if (!FPageControl || !FTabVisible) return -1;
    const std::vector<TTabSheet*> Tabs = FPageControl->VisibleTabs();
    return static_cast<int>(std::find(Tabs.begin(), Tabs.end(), this) - Tabs.begin());
}

void TTabSheet::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_TEXTCHANGED && FPageControl) FPageControl->Invalidate();
    TCustomControl::Dispatch(Message);
}

// --- TPageControl: pages ----------------------------------------------------------------------

TPageControl::TPageControl(TComponent* AOwner) : TStdControl(AOwner) {
    SetControlStyle({csAcceptsControls, csDoubleClicks, csOpaque});
    SetBounds(0, 0, 289, 193);
    SetTabStop(true);
    FMeasure.SetFont(Font());
}

// The sheets still here are destroyed with the children; they must not call back.
TPageControl::~TPageControl() {
    Destroying();
    for (TTabSheet* Page : FPages) Page->FPageControl = nullptr;
    FPages.clear();
    FActivePage = nullptr;
}

TTabSheet* TPageControl::Pages(int Index) const {
    if (Index < 0 || Index >= PageCount())
        throw ERangeError("Page index " + IntToStr(Index) + " is out of bounds (" +
                          IntToStr(PageCount()) + " pages)");
    return FPages[std::size_t(Index)];
}

std::vector<TTabSheet*> TPageControl::VisibleTabs() const {
    std::vector<TTabSheet*> Tabs;
    for (TTabSheet* Page : FPages)
        if (Page->FTabVisible) Tabs.push_back(Page);
    return Tabs;
}

int TPageControl::ActivePageIndex() const {
    return FActivePage ? FActivePage->PageIndex() : -1;
}

int TPageControl::TabIndex() const {
    return FActivePage ? FActivePage->TabIndex() : -1;
}

void TPageControl::SetActivePage(TTabSheet* Page) {
    if (Page && Page->FPageControl != this)
        throw EInvalidArgument("'" + Page->Name() + "' is not a page of '" + Name() + "'");
    if (Page == FActivePage) return;
    TTabSheet* Old = FActivePage;
    TWinControl* Focus = FindControl(GetFocus());
    const bool FocusOnOld = Old && Focus && Old->ContainsControl(Focus);
    FActivePage = Page;
    ShowActivePage();
    ScrollActiveTabIntoView();
    Invalidate();
    const TLiveToken Alive = LiveToken();
    if (FocusOnOld) MoveFocusFrom();
    // A form file being read shows its pages without telling them.
    if (!Alive.Alive() || ComponentState().Contains(csLoading)) return;
    if (Old) CallEvent(Old->OnHide, Old);
    if (Alive.Alive() && FActivePage == Page && Page) CallEvent(Page->OnShow, Page);
}

// The focus was on the page that was hidden: it goes to the first control of the new page that
// takes it, else to the page control.
void TPageControl::MoveFocusFrom() {
    TWinControl* Next = FActivePage ? FindNextControl(*FActivePage, nullptr, TTabDirection::Forward,
                                                      TTabScope::TabStops)
                                    : nullptr;
    if (Next && Next->CanFocus())
        Next->SetFocus();
    else if (CanFocus())
        SetFocus();
}

void TPageControl::SetActivePageIndex(int Value) {
    SetActivePage(Value == -1 ? nullptr : Pages(Value));
}

// Only the active page shows. Every page keeps the display area's size, hidden or not, so
// that what is anchored on a page stays put when it shows.
void TPageControl::ShowActivePage() {
    PlacePages();
    if (FActivePage) FActivePage->SetVisible(true);
    for (TTabSheet* Page : FPages)
        if (Page != FActivePage) Page->SetVisible(false);
}

void TPageControl::PlacePages() {
    const TRect R = DisplayRect();
    for (TTabSheet* Page : FPages) Page->SetBoundsRect(R);
}

void TPageControl::InsertPage(TTabSheet* Page) {
    FPages.push_back(Page);
    Page->FPageControl = this;
    Page->SetBoundsRect(DisplayRect());
    if (!FActivePage && Page->FTabVisible)
        SetActivePage(Page);
    else
        Page->SetVisible(Page == FActivePage);
    Invalidate();
}

void TPageControl::RemovePage(TControl* Page) {
    const auto It = std::find(FPages.begin(), FPages.end(), Page);
    if (It == FPages.end()) return;
    TTabSheet* Sheet = *It;
    const int OldTab = Sheet->TabIndex();
    FPages.erase(It);
    Sheet->FPageControl = nullptr;
    if (Sheet == FActivePage) {
        FActivePage = nullptr;
        ActivateAfterLoss(OldTab);
    }
    Invalidate();
}

// The pages' order is also the order of the sheets among the control's children, so that
// form files keep it.
void TPageControl::MovePage(TTabSheet* Page, int Index) {
    const auto It = std::find(FPages.begin(), FPages.end(), Page);
    if (It == FPages.end()) return;
    FPages.erase(It);
    Index = std::clamp(Index, 0, PageCount());
    FPages.insert(FPages.begin() + Index, Page);
    for (TTabSheet* Sheet : FPages) Sheet->BringToFront();
    ShowActivePage();
    Invalidate();
}

// The strip comes and goes with its last tab, and the display area with it.
void TPageControl::TabShowingChanged(TTabSheet* Page) {
    Invalidate();
    PlacePages();
    if (!Page->FTabVisible && Page == FActivePage) {
        // Its place in the strip, had it kept its tab.
        int OldTab = 0;
        for (TTabSheet* P : FPages) {
            if (P == Page) break;
            if (P->FTabVisible) ++OldTab;
        }
        ActivateAfterLoss(OldTab);
    } else if (Page->FTabVisible && !FActivePage) {
        SetActivePage(Page);
    }
}

void TPageControl::ActivateAfterLoss(int OldTab) {
    const std::vector<TTabSheet*> Tabs = VisibleTabs();
    TTabSheet* Next = nullptr;
    if (!Tabs.empty()) Next = Tabs[std::size_t(std::clamp(OldTab, 0, int(Tabs.size()) - 1))];
    if (Next == FActivePage) return;
    if (FActivePage) {
        SetActivePage(Next);
        return;
    }
    // The active page is gone already: nothing to hide.
    FActivePage = Next;
    ShowActivePage();
    if (Next) CallEvent(Next->OnShow, Next);
}

void TPageControl::Loaded() {
    TStdControl::Loaded();
    ShowActivePage();
}

// --- The user's choice ------------------------------------------------------------------------

bool TPageControl::CanChange() {
    bool Allow = true;
    CallEvent(OnChanging, this, Allow);
    return Allow;
}

void TPageControl::Change() {
    CallEvent(OnChange, this);
}

bool TPageControl::UserSelect(TTabSheet* Page) {
    if (!Page || Page == FActivePage) return false;
    const TLiveToken Alive = LiveToken();
    if (!CanChange() || !Alive.Alive()) return false;
    // The handler may have freed the page it was asked about.
    if (std::find(FPages.begin(), FPages.end(), Page) == FPages.end()) return false;
    SetActivePage(Page);
    if (!Alive.Alive()) return false;
    Change();
    return Alive.Alive();
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward,
                                      bool CheckTabVisible) const {
    const int Count = PageCount();
    if (Count == 0) return nullptr;
    const auto It = std::find(FPages.begin(), FPages.end(), CurPage);
    int Start = It == FPages.end() ? (GoForward ? Count - 1 : 0) : int(It - FPages.begin());
    int I = Start;
    for (int N = 0; N < Count; ++N) {
        I = GoForward ? (I + 1) % Count : (I + Count - 1) % Count;
        TTabSheet* Page = FPages[std::size_t(I)];
        if (!CheckTabVisible || Page->FTabVisible) return Page;
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool GoForward, bool CheckTabVisible) {
    UserSelect(FindNextPage(FActivePage, GoForward, CheckTabVisible));
}

// Ctrl+Tab belongs to the page control the focus is in (or on).
void TPageControl::CMDialogKey(TMessage& Message) {
    const bool Ctrl = GetKeyState(VK_CONTROL) < 0;
    TWinControl* Focus = FindControl(GetFocus());
    if (Message.WParam == VK_TAB && Ctrl && Focus && (Focus == this || ContainsControl(Focus))) {
        SelectNextPage(GetKeyState(VK_SHIFT) >= 0);
        Message.Result = 1;
        return;
    }
    TStdControl::Dispatch(Message);
}

// A tab whose caption marks the character chooses its page, as a click on it does.
void TPageControl::CMDialogChar(TMessage& Message) {
    if (CanFocus())
        for (TTabSheet* Page : VisibleTabs())
            if (IsAccel(char32_t(Message.WParam), Page->Caption())) {
                Message.Result = 1;
                UserSelect(Page);
                return;
            }
    TStdControl::Dispatch(Message);
}

void TPageControl::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_CONTROLCHANGE: {
            auto* Child = reinterpret_cast<TControl*>(Message.WParam);
            if (Message.LParam == 0) {
                RemovePage(Child);
            } else if (auto* Sheet = dynamic_cast<TTabSheet*>(Child)) {
                InsertPage(Sheet);
            }
            break;
        }
        case CM_DIALOGKEY:
            CMDialogKey(Message);
            return;
        case CM_DIALOGCHAR:
            CMDialogChar(Message);
            return;
        case CM_FONTCHANGED:
            FMeasure.SetFont(Font());
            PlacePages();
            break;
        case CM_MOUSELEAVE:
            if (FHotTab != -1) {
                FHotTab = -1;
                Invalidate();
            }
            break;
        case WM_SIZE:
            PlacePages();
            break;
        default:
            break;
    }
    TStdControl::Dispatch(Message);
}

void TPageControl::DefaultHandler(TMessage& Message) {
    const TLiveToken Alive = LiveToken();
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            const TPoint P = LParamToPoint(Message.LParam);
            for (TArrowGlyph Arrow : {TArrowGlyph::Left, TArrowGlyph::Right})
                if (PtInRect(ArrowRect(Arrow), P))
                    return ScrollTabs(Arrow == TArrowGlyph::Left ? -1 : 1);
            const int Tab = IndexOfTabAt(P.X, P.Y);
            if (Tab < 0) return;
            if (CanFocus() && !Focused()) SetFocus();
            if (!Alive.Alive()) return;
            UserSelect(VisibleTabs()[std::size_t(Tab)]);
            return;
        }
        case WM_MOUSEMOVE: {
            const TPoint P = LParamToPoint(Message.LParam);
            const int Tab = IndexOfTabAt(P.X, P.Y);
            if (Tab != FHotTab) {
                FHotTab = Tab;
                if (Themed()) Invalidate();
            }
            return;
        }
        case WM_KEYDOWN: {
            const int Key = int(Message.WParam);
            if (Key != VK_LEFT && Key != VK_RIGHT) break;
            // The arrows go no further than the ends of the strip.
            const std::vector<TTabSheet*> Tabs = VisibleTabs();
            const int Tab = TabIndex() + (Key == VK_RIGHT ? 1 : -1);
            if (Tab >= 0 && Tab < int(Tabs.size())) UserSelect(Tabs[std::size_t(Tab)]);
            return;
        }
        default:
            break;
    }
    if (!ArrowKeyControlMessage(*this, Message)) TStdControl::DefaultHandler(Message);
}

}  // namespace morvane
