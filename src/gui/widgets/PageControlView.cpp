// TPageControl's view: the tab strip's geometry and the painting of the tabs, the frame and
// the sheets, classic or themed.

#include <algorithm>

#include "gui/widgets/PageControl.h"

namespace morvane {
namespace {

// The strip: tabs start this far from the left and below the top; the active tab grows by
// this much on each side and upwards, and reaches one pixel into the frame.
constexpr int kStripLeft = 2, kStripTop = 2, kRaise = 2;
// A tab's caption keeps this much room on each side; the page keeps this inset in the frame.
constexpr int kTabPadding = 6, kPaneInset = 4;
// Each of the two scroll arrows at the strip's right end, when the tabs do not fit.
constexpr int kArrowWidth = 16;

// The flat themed look.
constexpr TColor kThemeFrame = RGB(217, 217, 217), kThemeTab = RGB(240, 240, 240),
                 kThemePane = RGB(255, 255, 255), kThemeHotTab = RGB(216, 234, 249),
                 kThemeHotFrame = RGB(126, 180, 234);

std::string WithoutPrefix(const std::string& Caption) {
    std::string Out;
    for (std::size_t I = 0; I < Caption.size(); ++I) {
        if (Caption[I] == '&' && I + 1 < Caption.size()) ++I;
        Out += Caption[I];
    }
    return Out;
}

}  // namespace

// --- Geometry ---------------------------------------------------------------------------------

int TPageControl::TabHeight() const {
    return FMeasure.TextHeight("W") + 5;
}

int TPageControl::TabWidth(const TTabSheet& Page) const {
    return FMeasure.TextWidth(WithoutPrefix(Page.Caption())) + 2 * kTabPadding;
}

// The tabs' total width, from the first one shown on.
int TPageControl::TabsWidth(int From) const {
    const std::vector<TTabSheet*> Tabs = VisibleTabs();
    int W = 0;
    for (std::size_t I = std::size_t(std::max(From, 0)); I < Tabs.size(); ++I)
        W += TabWidth(*Tabs[I]);
    return W;
}

bool TPageControl::TabsScroll() const {
    return TabsWidth(0) > ClientWidth() - 2 * kStripLeft;
}

// Where the tabs may show: up to the scroll arrows when there are any.
int TPageControl::TabsRight() const {
    return TabsScroll() ? ArrowRect(TArrowGlyph::Left).Left - 1 : ClientWidth();
}

TRect TPageControl::ArrowRect(TArrowGlyph Direction) const {
    if (!TabsScroll()) return {};
    const int Right = ClientWidth() - kStripLeft;
    const int Left =
        Direction == TArrowGlyph::Right ? Right - kArrowWidth : Right - 2 * kArrowWidth;
    return {Left, kStripTop, Left + kArrowWidth, kStripTop + TabHeight()};
}

// The first tab the strip starts with: as far as FFirstTab asks, but no further than the last
// tab needs to show.
int TPageControl::FirstTab() const {
    if (!TabsScroll()) return 0;
    const int Room = TabsRight() - kStripLeft;
    int Last = TabCount() - 1;
    while (Last > 0 && TabsWidth(Last - 1) <= Room) --Last;
    return std::clamp(FFirstTab, 0, std::max(Last, 0));
}

void TPageControl::ScrollTabs(int Delta) {
    const int Old = FirstTab();
    FFirstTab = std::clamp(Old + Delta, 0, std::max(TabCount() - 1, 0));
    if (FirstTab() != Old) Invalidate();
}

// Scrolls the strip so that the active page's tab shows whole, when the room allows.
void TPageControl::ScrollActiveTabIntoView() {
    const int Tab = TabIndex();
    if (Tab < 0 || !TabsScroll()) return;
    if (Tab < FirstTab()) FFirstTab = Tab;
    while (FirstTab() < Tab && TabRect(Tab).Right - kRaise > TabsRight())
        FFirstTab = FirstTab() + 1;
    Invalidate();
}

TRect TPageControl::TabRect(int TabIndex) const {
    const std::vector<TTabSheet*> Tabs = VisibleTabs();
    if (TabIndex < 0 || TabIndex >= int(Tabs.size())) return {};
    int X = kStripLeft;
    const int First = FirstTab();
    for (int I = std::min(First, TabIndex); I < std::max(First, TabIndex); ++I)
        X += (TabIndex < First ? -1 : 1) * TabWidth(*Tabs[std::size_t(I)]);
    TRect R = Bounds(X, kStripTop, TabWidth(*Tabs[std::size_t(TabIndex)]), TabHeight());
    if (Tabs[std::size_t(TabIndex)] == FActivePage)
        R = {R.Left - kRaise, 0, R.Right + kRaise, R.Bottom + 1};
    return R;
}

// The active tab is on top of its neighbours: it is found first. Tabs scrolled out of the strip
// are not there.
int TPageControl::IndexOfTabAt(int X, int Y) const {
    if (X < 0 || X >= TabsRight()) return -1;
    const int Active = TabIndex();
    if (Active >= 0 && PtInRect(TabRect(Active), {X, Y})) return Active;
    for (int I = FirstTab(); I < TabCount(); ++I)
        if (PtInRect(TabRect(I), {X, Y})) return I;
    return -1;
}

// Without tabs the frame takes the whole control.
TRect TPageControl::DisplayRect() const {
    TRect R = ClientRect();
    if (TabCount() > 0) R.Top = kStripTop + TabHeight();
    R = InflateRect(R, -kPaneInset, -kPaneInset);
    R.Right = std::max(R.Left, R.Right);
    R.Bottom = std::max(R.Top, R.Bottom);
    return R;
}

void TPageControl::AdjustClientRect(TRect& Rect) const {
    Rect = DisplayRect();
}

// --- Painting ---------------------------------------------------------------------------------

void TPageControl::Paint() {
    TCanvas& C = Canvas();
    C.SetFont(Font());
    // The strip shows the parent behind the tabs.
    if (Themed())
        ThemeServices().DrawParentBackground(*this, &C);
    else {
        C.Brush().SetColor(Color());
        C.FillRect(ClientRect());
    }
    PaintPane(C);
    const std::vector<TTabSheet*> Tabs = VisibleTabs();
    const int Active = TabIndex();
    const TRegion Saved = C.ClipRegion();
    C.IntersectClipRect({0, 0, TabsRight(), ClientHeight()});
    for (int I = FirstTab(); I < int(Tabs.size()); ++I)
        if (I != Active) PaintTab(C, I, *Tabs[std::size_t(I)]);
    if (Active >= FirstTab()) PaintTab(C, Active, *Tabs[std::size_t(Active)]);
    C.Attach(C.Target(), C.Origin(), Saved);
    if (TabsScroll()) {
        PaintArrow(C, TArrowGlyph::Left, FirstTab() > 0);
        PaintArrow(C, TArrowGlyph::Right,
                   FirstTab() < TabCount() - 1 && TabRect(TabCount() - 1).Right > TabsRight());
    }
}

void TPageControl::PaintArrow(TCanvas& C, TArrowGlyph Direction, bool Usable) {
    const TRect R = ArrowRect(Direction);
    const TColor Ink = Usable && Enabled() ? clBtnText : clGrayText;
    if (Themed()) {
        const TThemeServices& Services = ThemeServices();
        Services.DrawElement(
            &C, Services.GetElementDetails(Usable ? tbPushButtonNormal : tbPushButtonDisabled), R);
    } else {
        FillRect(&C, R, clBtnFace);
        TRect Edge = R;
        C.DrawEdge(Edge, EDGE_RAISED, BF_RECT);
    }
    DrawArrowGlyph(&C, R, Direction, Ink);
}

void TPageControl::PaintPane(TCanvas& C) {
    TRect R = ClientRect();
    if (TabCount() > 0) R.Top = kStripTop + TabHeight();
    if (Themed()) {
        FillRect(&C, R, kThemePane);
        FrameRect(&C, R, kThemeFrame);
        return;
    }
    C.Brush().SetColor(clBtnFace);
    C.FillRect(R);
    C.DrawEdge(R, EDGE_RAISED, BF_RECT | BF_SOFT);
}

// A classic tab: highlight on the left and top (with cut corners), shadow on the right; the
// active one has no bottom line, so it joins the page below.
void TPageControl::PaintTab(TCanvas& C, int Tab, const TTabSheet& Page) {
    const TRect R = TabRect(Tab);
    const bool Active = &Page == FActivePage;
    const int Bottom = R.Bottom;
    if (Themed()) {
        const bool Hot = Tab == FHotTab && !Active;
        FillRect(&C, R, Active ? kThemePane : Hot ? kThemeHotTab : kThemeTab);
        const TColor Frame = Hot ? kThemeHotFrame : kThemeFrame;
        FillRect(&C, {R.Left, R.Top, R.Right, R.Top + 1}, Frame);
        FillRect(&C, {R.Left, R.Top, R.Left + 1, Bottom - (Active ? 1 : 0)}, Frame);
        FillRect(&C, {R.Right - 1, R.Top, R.Right, Bottom - (Active ? 1 : 0)}, Frame);
    } else {
        FillRect(&C, {R.Left + 1, R.Top + 1, R.Right - 1, Bottom}, clBtnFace);
        FillRect(&C, {R.Left, R.Top + 2, R.Left + 1, Bottom}, clBtnHighlight);
        FillRect(&C, {R.Left + 1, R.Top + 1, R.Left + 2, R.Top + 2}, clBtnHighlight);
        FillRect(&C, {R.Left + 2, R.Top, R.Right - 2, R.Top + 1}, clBtnHighlight);
        FillRect(&C, {R.Right - 2, R.Top + 1, R.Right - 1, Bottom}, clBtnShadow);
        FillRect(&C, {R.Right - 1, R.Top + 2, R.Right, Bottom}, cl3DDkShadow);
    }
    TRect Text = R;
    if (!Active) Text.Top += 1;
    unsigned Format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (KeyboardCueHidden(*this, UISF_HIDEACCEL)) Format |= DT_HIDEPREFIX;
    C.SetBkMode(TRANSPARENT);
    C.Font().SetColor(Enabled() ? clBtnText : clGrayText);
    C.DrawText(Page.Caption(), Text, Format);
    if (Active && Focused() && !KeyboardCueHidden(*this, UISF_HIDEFOCUS))
        C.DrawFocusRect(InflateRect(R, -3, -3));
}

// --- TTabSheet --------------------------------------------------------------------------------

// A page shows the frame's colour: the page control's pane when themed.
void TTabSheet::Paint() {
    TCanvas& C = Canvas();
    const bool Themed = FPageControl && FPageControl->Themed();
    FillRect(&C, ClientRect(), Themed ? kThemePane : Color());
}

}  // namespace morvane
