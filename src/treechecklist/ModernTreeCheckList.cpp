// The control's life cycle, its published properties, the update lock, the text faces,
// Dispatch and the unit.

#include "treechecklist/ModernTreeCheckList.h"

#include "gui/kernel/Messages.h"
#include "gui/streaming/ClassRegistry.h"
#include "treechecklist/ModernTreeCheckListImpl.h"

namespace morvane {

TModernTreeCheckList::TModernTreeCheckList(TComponent* AOwner)
    : TMVWinControl(AOwner),
      FGraphics(&DefaultTCLGraphics()),
      FSections(std::make_unique<TModernTreeCheckListSectionList>(this)),
      FMouseRects(std::make_unique<TMouseRectList>()),
      FTextMeasures(std::make_unique<TTCLTextMeasures>()) {
    FScrollBar = new TScrollBar(this);
    FScrollBar->SetKind(sbVertical);
    FScrollBar->SetTabStop(false);
    FScrollBar->SetParent(this);
    FScrollBar->SetAlign(alRight);
    FScrollBar->SetSmallChange(20);
    FScrollBar->SetLargeChange(60);
    FScrollBar->SetControlStyle({csOpaque, csDoubleClicks});
    FScrollBar->OnScroll = [this](TObject* Sender, TScrollCode Code, int& ScrollPos) {
        ScrollBarOnScroll(Sender, Code, ScrollPos);
    };

    // The scroll bar is a child control.
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetTabStop(true);
    // Does nothing yet: there is no window.
    UpdateScrollBarY();
}

TModernTreeCheckList::~TModernTreeCheckList() {
    delete FScrollBar;
    FScrollBar = nullptr;
    FSections.reset();
    FMouseRects.reset();
}

void TModernTreeCheckList::Notification(TComponent* AComponent, TOperation Operation) {
    TMVWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FScrollBar) FScrollBar = nullptr;
}

// Font and ParentFont come from the base as published there (Font stored unless ParentFont);
// DrawCount declares no default, so it is always stored.
const TClassInfo& TModernTreeCheckList::ClassInfo() {
    using C = TModernTreeCheckList;
    static const TClassInfo Info = TClassInfo::Make<C, TMVWinControl>(
        "TModernTreeCheckList", {
                                    prop::Bool("DrawCount", &C::DrawCount, &C::SetDrawCount),
                                });
    return Info;
}

void TModernTreeCheckList::BeginUpdate() {
    ++FUpdateCount;
}

void TModernTreeCheckList::EndUpdate() {
    if (FUpdateCount <= 0) return;
    if (--FUpdateCount == 0) {
        InvalidateLayout();
        RepaintTree();
    }
}

void TModernTreeCheckList::RepaintTree() {
    InvalidateBitmap();
    Paint();
}

void TModernTreeCheckList::PrepareTextMeasures() {
    TFont Face;
    Face.Assign(Font());
    FTextMeasures->Plain = TWrapMeasure(Face);
    Face.SetStyle(Font().Style() + TFontStyles{fsBold});
    FTextMeasures->Bold = TWrapMeasure(Face);
    const auto Width = [this](TTCLGlyph Glyph) { return Graphics().Glyph(Glyph).Width(); };
    const bool Alike =
        Width(tclgChkLOff) == Width(tclgChkLGrayed) && Width(tclgChkLOff) == Width(tclgChkLOn);
    FTextMeasures->ItemCheckWidth = Alike ? Width(tclgChkLOff) : -1;
    for (int Checked = 0; Checked < 2; ++Checked)
        FTextMeasures->SubItemCheckWidths[Checked] = Width(SubItemCheckGlyphs[Checked]);
    FTextMeasures->Ready = true;
}

// --- Messages ---------------------------------------------------------------------------------

void TModernTreeCheckList::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_LBUTTONDOWN:
            WMLButtonDown(Message);
            break;
        case WM_LBUTTONDBLCLK:
            WMLButtonDblClk(Message);
            break;
        // The wheel arrives as WM_MOUSEWHEEL, which the GUI library may hand on as
        // CM_MOUSEWHEEL with the same parameters; the first to scroll marks it handled.
        case WM_MOUSEWHEEL:
        case CM_MOUSEWHEEL:
            CMMouseWheel(Message);
            break;
        case WM_KEYDOWN:
            WMKeyDown(Message);
            break;
        case WM_GETDLGCODE:
            WMGetDlgCode(Message);
            break;
        case CM_FONTCHANGED:  // the captions measure in the control's font
            InvalidateLayout();
            TMVWinControl::Dispatch(Message);
            break;
        default:
            TMVWinControl::Dispatch(Message);
            break;
    }
}

// --- The unit ---------------------------------------------------------------------------------

TPackageUnit ModernTreeCheckListUnit() {
    return {"ModernTreeCheckList", StartUpTCLGraphics, ShutDownTCLGraphics,
            [] { RegisterComponents("Morvane", {&ClassInfoOf<TModernTreeCheckList>()}); }};
}

}  // namespace morvane
