// The framework classes' published properties. Defaults are the constructors' initial values,
// so that a freshly created control writes only its position and size (and what has no
// default). Font, Color and ShowHint are stored only while they are the control's own, not its
// parent's, as on the classic platform.

#include "gui/streaming/StandardProperties.h"

#include "gui/kernel/Actions.h"
#include "gui/menus/Menus.h"
#include "gui/streaming/ClassRegistry.h"

namespace morvane {

// --- Enumeration names --------------------------------------------------------------------------

const TEnumNames& EnumNamesOf(TAlign) {
    // The list holds names without values, so a name's position is its only link to the
    // enumeration: counting from 0, alNone is 0 and alClient is 5. A new enumerator needs its name
    // at the matching place, or the names after it shift. The parameter is unnamed because only
    // its type matters, to pick the overload. As a function-local static the list is built on the
    // first call, so it is ready even for callers that run during static initialisation, and the
    // returned reference stays valid afterwards. The other name functions work the same way.
    static const TEnumNames Names{"alNone",  "alTop",    "alBottom", "alLeft",
                                  "alRight", "alClient", "alCustom"};
    return Names;
}
// The order here is left, top, right, bottom, while TAlign has top, bottom, left, right, so
// positions in the two lists do not correspond. TControl's Anchors is a set of these, with akLeft
// and akTop as its default.
const TEnumNames& EnumNamesOf(TAnchorKind) {
    static const TEnumNames Names{"akLeft", "akTop", "akRight", "akBottom"};
    return Names;
}
// The right button comes before the middle one: mbRight is 1 and mbMiddle is 2.
const TEnumNames& EnumNamesOf(TMouseButton) {
    static const TEnumNames Names{"mbLeft", "mbRight", "mbMiddle"};
    return Names;
}
// The three modifier keys come first, then the buttons in the order of TMouseButton, so ssLeft is
// at position 3 and ssMiddle at 5.
const TEnumNames& EnumNamesOf(TShiftStateBit) {
    static const TEnumNames Names{"ssShift", "ssAlt",    "ssCtrl",  "ssLeft",
                                  "ssRight", "ssMiddle", "ssDouble"};
    return Names;
}
const TEnumNames& EnumNamesOf(TBiDiMode) {
    static const TEnumNames Names{"bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign",
                                  "bdRightToLeftReadingOnly"};
    return Names;
}
// TControl's HelpType defaults to htContext, the second name, so the default is not the
// enumeration's first value.
const TEnumNames& EnumNamesOf(THelpType) {
    static const TEnumNames Names{"htKeyword", "htContext"};
    return Names;
}
const TEnumNames& EnumNamesOf(TDragMode) {
    static const TEnumNames Names{"dmManual", "dmAutomatic"};
    return Names;
}
const TEnumNames& EnumNamesOf(TDragKind) {
    static const TEnumNames Names{"dkDrag", "dkDock"};
    return Names;
}
const TEnumNames& EnumNamesOf(TDragState) {
    static const TEnumNames Names{"dsDragEnter", "dsDragLeave", "dsDragMove"};
    return Names;
}
// TForm uses poDesigned, the first name, as the default of Position; a form with any of the other
// seven has the property written.
const TEnumNames& EnumNamesOf(TPosition) {
    static const TEnumNames Names{"poDesigned",        "poDefault",        "poDefaultPosOnly",
                                  "poDefaultSizeOnly", "poScreenCenter",   "poDesktopCenter",
                                  "poMainFormCenter",  "poOwnerFormCenter"};
    return Names;
}
const TEnumNames& EnumNamesOf(TWindowState) {
    static const TEnumNames Names{"wsNormal", "wsMinimized", "wsMaximized"};
    return Names;
}
// TForm's default is bsSizeable, at position 2. A form with bsNone, at position 0, therefore
// differs from the default and has its BorderStyle written.
const TEnumNames& EnumNamesOf(TFormBorderStyle) {
    static const TEnumNames Names{"bsNone",   "bsSingle",     "bsSizeable",
                                  "bsDialog", "bsToolWindow", "bsSizeToolWin"};
    return Names;
}
const TEnumNames& EnumNamesOf(TCloseAction) {
    static const TEnumNames Names{"caNone", "caHide", "caFree", "caMinimize"};
    return Names;
}
// TFont publishes these through prop::Set, as a font can be bold and italic at once; a plain font
// has the empty set.
const TEnumNames& EnumNamesOf(TFontStyle) {
    static const TEnumNames Names{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    return Names;
}
const TEnumNames& EnumNamesOf(TFontPitch) {
    static const TEnumNames Names{"fpDefault", "fpVariable", "fpFixed"};
    return Names;
}
const TEnumNames& EnumNamesOf(TFontQuality) {
    static const TEnumNames Names{"fqDefault",        "fqDraft",       "fqProof",
                                  "fqNonAntialiased", "fqAntialiased", "fqClearType"};
    return Names;
}
const TEnumNames& EnumNamesOf(TPenStyle) {
    static const TEnumNames Names{"psSolid",      "psDash",  "psDot",        "psDashDot",
                                  "psDashDotDot", "psClear", "psInsideFrame"};
    return Names;
}
const TEnumNames& EnumNamesOf(TPenMode) {
    static const TEnumNames Names{"pmCopy", "pmXor", "pmNot", "pmMerge", "pmMask"};
    return Names;
}

// --- Named integers -----------------------------------------------------------------------------

const TIdentMap& detail::ColorIdents() {
    // Unlike the enumeration lists, each entry pairs a value with its name, so an entry's place in
    // the list does not decide which colour it names. Using the constants rather than literal
    // numbers keeps the table in step with their definitions. A colour mixed from arbitrary red,
    // green and blue parts need not have an entry here.
    static const TIdentMap Map{
        {clBlack, "clBlack"},
        {clMaroon, "clMaroon"},
        {clGreen, "clGreen"},
        {clOlive, "clOlive"},
        {clNavy, "clNavy"},
        {clPurple, "clPurple"},
        {clTeal, "clTeal"},
        {clGray, "clGray"},
        {clSilver, "clSilver"},
        {clRed, "clRed"},
        {clLime, "clLime"},
        {clYellow, "clYellow"},
        {clBlue, "clBlue"},
        {clFuchsia, "clFuchsia"},
        {clAqua, "clAqua"},
        {clWhite, "clWhite"},
        {clMoneyGreen, "clMoneyGreen"},
        {clSkyBlue, "clSkyBlue"},
        {clCream, "clCream"},
        {clMedGray, "clMedGray"},
        {clNone, "clNone"},
        {clDefault, "clDefault"},
        {clScrollBar, "clScrollBar"},
        {clBackground, "clBackground"},
        {clActiveCaption, "clActiveCaption"},
        {clInactiveCaption, "clInactiveCaption"},
        {clMenu, "clMenu"},
        {clWindow, "clWindow"},
        {clWindowFrame, "clWindowFrame"},
        {clMenuText, "clMenuText"},
        {clWindowText, "clWindowText"},
        {clCaptionText, "clCaptionText"},
        {clActiveBorder, "clActiveBorder"},
        {clInactiveBorder, "clInactiveBorder"},
        {clAppWorkSpace, "clAppWorkSpace"},
        {clHighlight, "clHighlight"},
        {clHighlightText, "clHighlightText"},
        {clBtnFace, "clBtnFace"},
        {clBtnShadow, "clBtnShadow"},
        {clGrayText, "clGrayText"},
        {clBtnText, "clBtnText"},
        {clInactiveCaptionText, "clInactiveCaptionText"},
        {clBtnHighlight, "clBtnHighlight"},
        {cl3DDkShadow, "cl3DDkShadow"},
        {cl3DLight, "cl3DLight"},
        {clInfoText, "clInfoText"},
        {clInfoBk, "clInfoBk"},
        {clHotLight, "clHotLight"},
        {clGradientActiveCaption, "clGradientActiveCaption"},
        {clGradientInactiveCaption, "clGradientInactiveCaption"},
        {clMenuHighlight, "clMenuHighlight"},
        {clMenuBar, "clMenuBar"},
    };
    return Map;
}

// Shared by TControl's Cursor and DragCursor, which both attach it with WithIdents. The properties
// remain integers, so a cursor number with no entry here is still a possible value.
const TIdentMap& CursorIdents() {
    static const TIdentMap Map{
        {crDefault, "crDefault"},     {crNone, "crNone"},           {crArrow, "crArrow"},
        {crCross, "crCross"},         {crIBeam, "crIBeam"},         {crSizeNESW, "crSizeNESW"},
        {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"},   {crSizeWE, "crSizeWE"},
        {crUpArrow, "crUpArrow"},     {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
        {crNoDrop, "crNoDrop"},       {crHSplit, "crHSplit"},       {crVSplit, "crVSplit"},
        {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},     {crNo, "crNo"},
        {crAppStart, "crAppStart"},   {crHelp, "crHelp"},           {crHandPoint, "crHandPoint"},
        {crSizeAll, "crSizeAll"},
    };
    return Map;
}

// These are the Windows character set codes. They have wide gaps, for instance from 2 to 77, so
// each is paired with its name instead of being listed by position. TFont's Charset attaches this
// table.
const TIdentMap& CharsetIdents() {
    static const TIdentMap Map{
        {0, "ANSI_CHARSET"},       {DEFAULT_CHARSET, "DEFAULT_CHARSET"},
        {2, "SYMBOL_CHARSET"},     {77, "MAC_CHARSET"},
        {128, "SHIFTJIS_CHARSET"}, {129, "HANGEUL_CHARSET"},
        {134, "GB2312_CHARSET"},   {136, "CHINESEBIG5_CHARSET"},
        {161, "GREEK_CHARSET"},    {162, "TURKISH_CHARSET"},
        {177, "HEBREW_CHARSET"},   {178, "ARABIC_CHARSET"},
        {186, "BALTIC_CHARSET"},   {204, "RUSSIAN_CHARSET"},
        {222, "THAI_CHARSET"},     {238, "EASTEUROPE_CHARSET"},
        {255, "OEM_CHARSET"},
    };
    return Map;
}

// --- Sub-objects --------------------------------------------------------------------------------

// A font is written whole (no defaults), as it replaces the parent's font when it is stored.
template <>
const TClassInfo& ClassInfoOf<TFont>() {
    // Charset, Color, Height, Name and Style are given no default, so they are written even when
    // they look ordinary. Orientation, Pitch and Quality do have one and are left out at 0,
    // fpDefault and fqDefault. Size is never stored because Height already records how large the
    // font is; two stored measures of the same thing could disagree when read back. It stays in
    // the table so that it can still be reached by name.
    static const TClassInfo Info = TClassInfo::Make<TFont, TPersistent>(
        "TFont",
        {
            prop::Int("Charset", &TFont::Charset, &TFont::SetCharset).WithIdents(CharsetIdents()),
            prop::Color("Color", &TFont::Color, &TFont::SetColor),
            prop::Int("Height", &TFont::Height, &TFont::SetHeight),
            prop::Str("Name", &TFont::Name, &TFont::SetName),
            prop::Int("Size", &TFont::Size, &TFont::SetSize).NeverStored(),
            prop::Set("Style", &TFont::Style, &TFont::SetStyle),
            prop::Int("Orientation", &TFont::Orientation, &TFont::SetOrientation, 0),
            prop::Enum("Pitch", &TFont::Pitch, &TFont::SetPitch, fpDefault),
            prop::Enum("Quality", &TFont::Quality, &TFont::SetQuality, fqDefault),
        });
    return Info;
}

// All four properties have defaults, so a black, solid pen of width 1 in pmCopy mode has nothing
// to write. If only the width is changed to 3, only Width is stored. These defaults must match
// what a new pen starts with, or a value left out would come back different.
template <>
const TClassInfo& ClassInfoOf<TPen>() {
    static const TClassInfo Info = TClassInfo::Make<TPen, TPersistent>(
        "TPen", {
                    prop::Color("Color", &TPen::Color, &TPen::SetColor, clBlack),
                    prop::Enum("Mode", &TPen::Mode, &TPen::SetMode, pmCopy),
                    prop::Enum("Style", &TPen::Style, &TPen::SetStyle, psSolid),
                    prop::Int("Width", &TPen::Width, &TPen::SetWidth, 1),
                });
    return Info;
}

// All limits default to 0, which on the classic platform means no limit. A control constrained
// only by MinWidth = 100 therefore stores that one value. TControl publishes this object as its
// Constraints.
template <>
const TClassInfo& ClassInfoOf<TSizeConstraints>() {
    using C = TSizeConstraints;
    static const TClassInfo Info = TClassInfo::Make<C, TPersistent>(
        "TSizeConstraints", {
                                prop::Int("MaxHeight", &C::MaxHeight, &C::SetMaxHeight, 0),
                                prop::Int("MaxWidth", &C::MaxWidth, &C::SetMaxWidth, 0),
                                prop::Int("MinHeight", &C::MinHeight, &C::SetMinHeight, 0),
                                prop::Int("MinWidth", &C::MinWidth, &C::SetMinWidth, 0),
                            });
    return Info;
}

// --- Components and controls --------------------------------------------------------------------

// Name is written in the object's header line, never as a property.
template <>
const TClassInfo& ClassInfoOf<TComponent>() {
    // Name stays in the table although it is not stored, so code that looks properties up by name
    // can still find it. Tag is the only property written at this level, and only when it is not
    // 0. The tables of all the controls below chain back to this one through their second template
    // argument.
    static const TClassInfo Info = TClassInfo::Make<TComponent, TPersistent>(
        "TComponent", {
                          prop::Str("Name", &TComponent::Name, &TComponent::SetName).NeverStored(),
                          prop::Int("Tag", &TComponent::Tag, &TComponent::SetTag, 0),
                      });
    return Info;
}

// Left, Top, Width and Height have no default and so are always candidates for writing.
// Constraints and Font are parts of the control: their accessors return a reference, and the
// sub-object's own table handles its values in place, which is why they take no setter. Action and
// PopupMenu are links to separate components and do have setters. Events name just one member and
// take no default. A derived class can list a name again to give it other rules, as TForm does
// with Width and Visible.
template <>
const TClassInfo& ClassInfoOf<TControl>() {
    using C = TControl;
    static const TClassInfo Info = TClassInfo::Make<C, TComponent>(
        "TControl",
        {
            prop::Int("Left", &C::Left, &C::SetLeft),
            prop::Int("Top", &C::Top, &C::SetTop),
            prop::Int("Width", &C::Width, &C::SetWidth),
            prop::Int("Height", &C::Height, &C::SetHeight),
            prop::Enum("Align", &C::Align, &C::SetAlign, alNone),
            prop::Set("Anchors", &C::Anchors, &C::SetAnchors, TAnchors{akLeft, akTop}),
            prop::Bool("AutoSize", &C::AutoSize, &C::SetAutoSize, false),
            prop::Object("Constraints",
                         [](C& Control) -> TSizeConstraints& { return Control.Constraints(); }),
            prop::Component("Action", &C::Action, &C::SetAction),
            prop::Str("Caption", &C::Caption, &C::SetCaption, ""),
            prop::Color("Color", &C::Color, &C::SetColor).StoredIf([](const C& Control) {
                // A control that follows its parent leaves Color out, so after loading it still
                // takes whatever colour the parent has. With ParentColor false, Color is stored,
                // and so is ParentColor because its default is true. Storing Color in both cases
                // would fix the inherited colour in the form file. Font uses the same rule with
                // ParentFont.
                return !Control.ParentColor();
            }),
            prop::Object("Font", [](C& Control) -> TFont& { return Control.Font(); })
                .StoredIf([](const C& Control) { return !Control.ParentFont(); }),
            prop::Bool("ParentColor", &C::ParentColor, &C::SetParentColor, true),
            prop::Bool("ParentFont", &C::ParentFont, &C::SetParentFont, true),
            prop::Enum("BiDiMode", &C::BiDiMode, &C::SetBiDiMode).StoredIf([](const C& Control) {
                // BiDiMode has no default value of its own; ParentBiDiMode alone decides. A
                // control with its own bdLeftToRight is thus stored too, although that is the
                // first value of the enumeration.
                return !Control.ParentBiDiMode();
            }),
            prop::Bool("ParentBiDiMode", &C::ParentBiDiMode, &C::SetParentBiDiMode, true),
            prop::Bool("Enabled", &C::Enabled, &C::SetEnabled, true),
            prop::Bool("Visible", &C::Visible, &C::SetVisible, true),
            prop::Str("Hint", &C::Hint, &C::SetHint, ""),
            prop::Bool("ShowHint", &C::ShowHint, &C::SetShowHint).StoredIf([](const C& Control) {
                // With no default given, a control's own false is stored as well as its own true.
                // That matters when the parent shows hints and this control must not.
                return !Control.ParentShowHint();
            }),
            prop::Bool("ParentShowHint", &C::ParentShowHint, &C::SetParentShowHint, true),
            prop::Int("Cursor", &C::Cursor, &C::SetCursor, crDefault).WithIdents(CursorIdents()),
            prop::Enum("DragKind", &C::DragKind, &C::SetDragKind, dkDrag),
            prop::Int("DragCursor", &C::DragCursor, &C::SetDragCursor, crDrag)
                .WithIdents(CursorIdents()),
            prop::Enum("DragMode", &C::DragMode, &C::SetDragMode, dmManual),
            prop::Int("HelpContext", &C::HelpContext, &C::SetHelpContext, 0),
            prop::Str("HelpKeyword", &C::HelpKeyword, &C::SetHelpKeyword, ""),
            prop::Enum("HelpType", &C::HelpType, &C::SetHelpType, htContext),
            prop::Component("PopupMenu", &C::PopupMenu, &C::SetPopupMenu),
            prop::Event("OnClick", &C::OnClick),
            prop::Event("OnDblClick", &C::OnDblClick),
            prop::Event("OnMouseDown", &C::OnMouseDown),
            prop::Event("OnMouseMove", &C::OnMouseMove),
            prop::Event("OnMouseUp", &C::OnMouseUp),
            prop::Event("OnMouseWheel", &C::OnMouseWheel),
            prop::Event("OnMouseEnter", &C::OnMouseEnter),
            prop::Event("OnMouseLeave", &C::OnMouseLeave),
            prop::Event("OnContextPopup", &C::OnContextPopup),
            prop::Event("OnResize", &C::OnResize),
            prop::Event("OnCanResize", &C::OnCanResize),
            prop::Event("OnConstrainedResize", &C::OnConstrainedResize),
            prop::Event("OnDragOver", &C::OnDragOver),
            prop::Event("OnDragDrop", &C::OnDragDrop),
            prop::Event("OnStartDrag", &C::OnStartDrag),
            prop::Event("OnEndDrag", &C::OnEndDrag),
            prop::Event("OnStartDock", &C::OnStartDock),
            prop::Event("OnEndDock", &C::OnEndDock),
        });
    return Info;
}

// TabOrder gets no default because its value is a place among the parent's other controls, not a
// fixed setting; AsSiblingPosition marks it as such. TabStop defaults to false here, so a control
// type that starts as a tab stop must list it again with true, as FieldControlProperties does.
// Otherwise true would be written for each such control and a false would be lost.
template <>
const TClassInfo& ClassInfoOf<TWinControl>() {
    using C = TWinControl;
    static const TClassInfo Info = TClassInfo::Make<C, TControl>(
        "TWinControl",
        {
            prop::Int("TabOrder", &C::TabOrder, &C::SetTabOrder).AsSiblingPosition(),
            prop::Bool("TabStop", &C::TabStop, &C::SetTabStop, false),
            prop::Bool("DoubleBuffered", &C::DoubleBuffered, &C::SetDoubleBuffered, false),
            prop::Event("OnEnter", &C::OnEnter),
            prop::Event("OnExit", &C::OnExit),
            prop::Event("OnKeyDown", &C::OnKeyDown),
            prop::Event("OnKeyPress", &C::OnKeyPress),
            prop::Event("OnKeyUp", &C::OnKeyUp),
            prop::Event("OnAlignPosition", &C::OnAlignPosition),
        });
    return Info;
}

// Adds no properties of its own, but gives the class a name for the registry and a base table that
// derived controls can chain to.
template <>
const TClassInfo& ClassInfoOf<TCustomControl>() {
    static const TClassInfo Info =
        TClassInfo::Make<TCustomControl, TWinControl>("TCustomControl", {});
    return Info;
}

// Chains directly to TControl, bypassing TWinControl, so graphic controls publish no TabOrder,
// TabStop, focus events or key events.
template <>
const TClassInfo& ClassInfoOf<TGraphicControl>() {
    static const TClassInfo Info =
        TClassInfo::Make<TGraphicControl, TControl>("TGraphicControl", {});
    return Info;
}

// A form's size is its client size (Width == ClientWidth here), written as ClientWidth and
// ClientHeight as the classic platform writes it. A form has no parent to take colours or
// hints from; only a form placed inside another one has siblings to take turns with, so only
// that one stores its tab order (its siblings' positions read back as written).
template <>
const TClassInfo& ClassInfoOf<TForm>() {
    using C = TForm;
    // Several inherited names are listed again with different rules. A form 400 wide stores
    // ClientWidth = 400 and no Width, so the size is not written twice. Visible defaults to false
    // instead of TControl's true, so a hidden form writes nothing and a visible one writes true.
    // Hiding ParentColor and ParentShowHint affects only the published list: the inherited
    // conditions on Color and ShowHint still call those getters. TabOrder repeats
    // AsSiblingPosition because this entry stands in for TWinControl's, and its condition keeps it
    // out of top-level forms, whose Parent is null.
    static const TClassInfo Info = TClassInfo::Make<C, TWinControl>(
        "TForm", {
                     prop::Int("TabOrder", &C::TabOrder, &C::SetTabOrder)
                         .AsSiblingPosition()
                         .StoredIf([](const C& Form) { return Form.Parent() != nullptr; }),
                     prop::Hide("TabStop"),
                     prop::Hide("ParentColor"),
                     prop::Hide("ParentShowHint"),
                     prop::Int("Width", &C::Width, &C::SetWidth).NeverStored(),
                     prop::Int("Height", &C::Height, &C::SetHeight).NeverStored(),
                     prop::Bool("Visible", &C::Visible, &C::SetVisible, false),
                     prop::Int("ClientWidth", &C::ClientWidth, &C::SetClientWidth),
                     prop::Int("ClientHeight", &C::ClientHeight, &C::SetClientHeight),
                     prop::Enum("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, bsSizeable),
                     prop::Bool("KeyPreview", &C::KeyPreview, &C::SetKeyPreview, false),
                     prop::Enum("Position", &C::Position, &C::SetPosition, poDesigned),
                     prop::Enum("WindowState", &C::WindowState, &C::SetWindowState, wsNormal),
                     prop::Component("ActiveControl", &C::ActiveControl, &C::SetActiveControl),
                     prop::Event("OnShow", &C::OnShow),
                     prop::Event("OnHide", &C::OnHide),
                     prop::Event("OnActivate", &C::OnActivate),
                     prop::Event("OnDeactivate", &C::OnDeactivate),
                     prop::Event("OnClose", &C::OnClose),
                     prop::Event("OnCloseQuery", &C::OnCloseQuery),
                     prop::Event("OnPaint", &C::OnPaint),
                     prop::Event("OnDestroy", &C::OnDestroy),
                 });
    return Info;
}

// Call this before reading a form file that names one of these classes. Asking for each table here
// also builds it, if nothing has used it yet. TComponent, TControl and TWinControl are not
// registered; their tables serve as bases for the others.
void RegisterStandardClasses() {
    RegisterClass(ClassInfoOf<TForm>());
    RegisterClass(ClassInfoOf<TCustomControl>());
    RegisterClass(ClassInfoOf<TGraphicControl>());
    // The menu classes are registered by type through the template overload, without passing a
    // table from above.
    RegisterClass<TPopupMenu>();
    RegisterClass<TMenuItem>();
}

}  // namespace morvane
