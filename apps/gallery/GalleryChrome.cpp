/*
 * Draws the window's frame: a header band with two lines of text over it, and a list of pages
 * grouped by section. SetPages works out the position of each row and caption once, and painting
 * and hit testing both read those positions, so what is drawn and what can be clicked agree. Mouse
 * and keyboard input goes through Choose, which fires OnChange, while the form uses SetPageIndex,
 * which does not. Changes to the selected, hot or focused state only invalidate the control, and
 * Paint redraws the whole list from the fields.
 */
#include "GalleryChrome.h"

#include <algorithm>

#include "GalleryPaint.h"
#include "core/SysUtils.h"
#include "gfx/Canvas.h"
#include "gui/kernel/Messages.h"

namespace morvane::gallery {

namespace {

// The list of pages.
constexpr int kListTop = 8;         // above the first caption and below the last row
constexpr int kCaptionHeight = 26;  // a section's caption, its text on the lower part
constexpr int kSectionGap = 6;      // more space above every caption but the first
constexpr int kRowHeight = 24;
constexpr int kRowInset = 8;  // from the list's sides to a row's highlight
constexpr int kTextLeft = 20;

}  // namespace

// --- TGalleryHeader ---------------------------------------------------------------------------

TGalleryHeader::TGalleryHeader(TComponent* AOwner) : TMVApplicationHeader(AOwner) {
    SetLogoFileName("logo_app.png");
}

// Draw puts the text into the header's bitmap, so the bitmap has to be redrawn before Refresh can
// show a new title.
void TGalleryHeader::SetTitle(const std::string& Title, const std::string& Subtitle) {
    FTitle = Title;
    FSubtitle = Subtitle;
    DrawBitmap();
    Refresh();
}

// The base class draws first because the text goes on top of its band, and the transparent
// background mode keeps that band visible around the letters.
void TGalleryHeader::Draw() {
    TMVApplicationHeader::Draw();
    TCanvas& C = Bitmap().Canvas();
    C.SetBkMode(TRANSPARENT);
    C.SetFont(Font());
    C.Font().SetSize(13);
    C.Font().SetStyle(TFontStyles{fsBold});
    C.Font().SetColor(clWhite);
    C.TextOut(62, 4, FTitle);
    C.Font().SetSize(8);
    C.Font().SetStyle(TFontStyles{});
    C.Font().SetColor(RGB(222, 234, 252));
    C.TextOut(63, 28, FSubtitle);
}

// --- TGalleryNavigation -----------------------------------------------------------------------

TGalleryNavigation::TGalleryNavigation(TComponent* AOwner) : TCustomControl(AOwner) {
    SetWidth(kWidth);
    SetTabStop(true);
    SetColor(palette::Strip);
}

// Two pages in one section and a third in another give captions at 8, -1 and 88, rows at 34, 58
// and 114, and a content height of 138 + 8 = 146. A section is compared only with the one before
// it, so pages of one section must be adjacent to share a caption.
void TGalleryNavigation::SetPages(std::vector<TEntry> Pages) {
    FPages = std::move(Pages);
    FRowTops.clear();
    FCaptionTops.clear();
    int Top = kListTop;
    for (int I = 0; I < PageCount(); ++I) {
        const bool NewSection = I == 0 || FPages[I].Section != FPages[I - 1].Section;
        FCaptionTops.push_back(NewSection ? Top + (I == 0 ? 0 : kSectionGap) : -1);
        if (NewSection) Top += (I == 0 ? 0 : kSectionGap) + kCaptionHeight;
        FRowTops.push_back(Top);
        Top += kRowHeight;
    }
    FContentHeight = Top + kListTop;
    // Keeps the old selection if it still fits and otherwise moves it to the nearest page, so -1
    // becomes 0. The empty case is split off because clamp needs a lower bound that is not above
    // the upper one.
    FPageIndex = FPages.empty() ? -1 : std::clamp(FPageIndex, 0, PageCount() - 1);
    // The hot index belonged to the old rows; the next mouse move sets it again.
    FHot = -1;
    Invalidate();
}

void TGalleryNavigation::SetPageIndex(int Index) {
    if (Index < 0 || Index >= PageCount() || Index == FPageIndex) return;
    FPageIndex = Index;
    Invalidate();
}

TRect TGalleryNavigation::RowRect(int Index) const {
    if (Index < 0 || Index >= PageCount()) return {};
    return {kRowInset, FRowTops[Index], Width() - kRowInset, FRowTops[Index] + kRowHeight};
}

// A point on a caption, in a gap or in the side insets gives -1, which Choose ignores and SetHot
// takes as no hot row.
int TGalleryNavigation::PageAt(TPoint P) const {
    for (int I = 0; I < PageCount(); ++I)
        if (RowRect(I).Contains(P)) return I;
    return -1;
}

int TGalleryNavigation::ContentHeight() const {
    return FContentHeight;
}

// The index is stored before OnChange fires, so when the form's ShowPage calls SetPageIndex with
// the same index, that call returns at once.
void TGalleryNavigation::Choose(int Index) {
    if (Index < 0 || Index >= PageCount() || Index == FPageIndex) return;
    SetPageIndex(Index);
    if (OnChange) OnChange(Index);
}

void TGalleryNavigation::SetHot(int Index) {
    if (Index == FHot) return;
    FHot = Index;
    Invalidate();
}

void TGalleryNavigation::Paint() {
    TOffscreen Off(*this);
    TBitmap32& B = Off.Bitmap();
    B.Clear(Color32(palette::Strip));
    B.FillRectS(Width() - 1, 0, Width(), Height(), Color32(palette::StripLine));
    TCanvas& C = Off.Canvas();
    for (int I = 0; I < PageCount(); ++I) {
        if (FCaptionTops[I] >= 0) {
            C.SetFont(Font());
            C.Font().SetSize(8);
            C.Font().SetStyle(TFontStyles{fsBold});
            C.Font().SetColor(palette::MutedInk);
            // Puts the bottom of the text 6 pixels above the row. Measuring "Ag" instead of the
            // caption gives all captions the same height.
            C.TextOut(kTextLeft, FCaptionTops[I] + kCaptionHeight - 6 - C.TextHeight("Ag"),
                      UpperCase(FPages[I].Section));
        }
        const TRect R = RowRect(I);
        const bool Selected = I == FPageIndex;
        // Selection wins over hover, so the selected row looks the same with the pointer on it.
        if (Selected) {
            DrawRoundRect(B, R, 4, Color32(palette::Selection), Color32(palette::Selection));
            B.FillRectS(R.Left, R.Top + 5, R.Left + 3, R.Bottom - 5, Color32(palette::Accent));
        } else if (I == FHot) {
            DrawRoundRect(B, R, 4, Color32(palette::Hover), Color32(palette::Hover));
        }
        // Starts again from the control's font, since a caption or the selected row may have left
        // bold, a size or a colour on the canvas. The height is measured after the style is set,
        // so bold titles are centred by their own size.
        C.SetFont(Font());
        if (Selected) C.Font().SetStyle(TFontStyles{fsBold});
        C.Font().SetColor(Selected ? palette::Accent : palette::Ink);
        C.TextOut(kTextLeft, R.Top + (kRowHeight - C.TextHeight(FPages[I].Title)) / 2,
                  FPages[I].Title);
        if (Selected && Focused())
            B.FrameRectS(R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1,
                         Color32(palette::Accent));
    }
}

void TGalleryNavigation::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    // Takes the keyboard on a click, so that Up and Down go on from the chosen row.
    if (CanFocus()) SetFocus();
    Choose(PageAt({X, Y}));
}

void TGalleryNavigation::MouseMove(TShiftState Shift, int X, int Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    SetHot(PageAt({X, Y}));
}

// Keys with a modifier are left alone, which lets the form's Ctrl shortcuts work while the list
// has the focus. At either end the index stays on the same page: Choose ignores it, but the key is
// still used up.
void TGalleryNavigation::KeyDown(int& Key, TShiftState Shift) {
    TCustomControl::KeyDown(Key, Shift);
    if (PageCount() == 0 || !Shift.Empty()) return;
    int Index = -1;
    if (Key == VK_UP)
        Index = std::max(0, FPageIndex - 1);
    else if (Key == VK_DOWN)
        Index = std::min(PageCount() - 1, FPageIndex + 1);
    else if (Key == VK_HOME)
        Index = 0;
    else if (Key == VK_END)
        Index = PageCount() - 1;
    if (Index < 0) return;
    Key = 0;
    Choose(Index);
}

void TGalleryNavigation::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        // Asks for the arrow keys as ordinary key presses; otherwise they could be taken for
        // moving the focus between controls.
        case WM_GETDLGCODE:
            Message.Result = DLGC_WANTARROWS;
            return;
        case CM_MOUSELEAVE:
            // No mouse move arrives once the pointer has left, so the highlight has to be cleared
            // here.
            SetHot(-1);
            break;
        // The frame around the selected row depends on Focused(), so both focus changes need a
        // repaint.
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            Invalidate();
            break;
        default:
            break;
    }
    TCustomControl::Dispatch(Message);
}

}  // namespace morvane::gallery
