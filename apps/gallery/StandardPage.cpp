// The standard controls: push buttons, edits, labels, panels and scroll bars, each with an
// effect you can see. The end-to-end test clicks "ClickMe" and types into "TypeHere": the
// counter and the echo label show that the input arrived.

#include "Gallery.h"
#include <memory>

#include "core/SysUtils.h"

namespace morvane::gallery {

void BuildStandardPage(TWinControl& Page) {
    TComponent* owner = Page.Owner();

    AddHeading(Page, "Buttons", 20, 16);
    TPanel* buttons = AddGroup(Page, 20, 40, 450, 120);
    auto* clickMe = new TButton(owner);
    clickMe->SetName("ClickMe");
    clickMe->SetParent(buttons);
    clickMe->SetBounds(16, 16, 110, 28);
    clickMe->SetCaption("&Click me");
    TLabel* counter = AddLabel(*buttons, "Clicks: 0", 140, 22, 200);
    counter->SetName("ClickCount");
    auto clicks = std::make_shared<int>(0);
    clickMe->OnClick = [counter, clicks](TObject*) {
        counter->SetCaption(Format("Clicks: %d", ++*clicks));
    };

    auto* okButton = new TButton(owner);
    okButton->SetParent(buttons);
    okButton->SetBounds(16, 70, 90, 28);
    okButton->SetCaption("OK");
    okButton->SetDefault(true);
    auto* cancelButton = new TButton(owner);
    cancelButton->SetParent(buttons);
    cancelButton->SetBounds(116, 70, 90, 28);
    cancelButton->SetCaption("Cancel");
    cancelButton->SetCancel(true);
    auto* disabled = new TButton(owner);
    disabled->SetParent(buttons);
    disabled->SetBounds(216, 70, 90, 28);
    disabled->SetCaption("Disabled");
    disabled->SetEnabled(false);
    TLabel* defaults = AddLabel(*buttons, "Enter: OK   Esc: Cancel", 316, 76, 130);
    okButton->OnClick = [defaults](TObject*) { defaults->SetCaption("OK pressed"); };
    cancelButton->OnClick = [defaults](TObject*) { defaults->SetCaption("Cancel pressed"); };

    AddHeading(Page, "Edits", 20, 176);
    TPanel* edits = AddGroup(Page, 20, 200, 450, 150);
    TLabel* typeLabel = AddLabel(*edits, "&Name:", 16, 20);
    auto* typeHere = new TEdit(owner);
    typeHere->SetName("TypeHere");
    typeHere->SetParent(edits);
    typeHere->SetBounds(90, 16, 200, 24);
    typeLabel->SetFocusControl(typeHere);
    TLabel* echo = AddLabel(*edits, "You typed: ", 300, 20, 140);
    echo->SetName("Echo");
    typeHere->OnChange = [echo, typeHere](TObject*) {
        echo->SetCaption("You typed: " + typeHere->Text());
    };
    AddLabel(*edits, "Password:", 16, 56);
    auto* password = new TEdit(owner);
    password->SetParent(edits);
    password->SetBounds(90, 52, 200, 24);
    password->SetPasswordChar(U'•');
    password->SetText("secret");
    AddLabel(*edits, "Read-only:", 16, 92);
    auto* readOnly = new TEdit(owner);
    readOnly->SetParent(edits);
    readOnly->SetBounds(90, 88, 200, 24);
    readOnly->SetText("You can select, not change");
    readOnly->SetReadOnly(true);
    auto* disabledEdit = new TEdit(owner);
    disabledEdit->SetParent(edits);
    disabledEdit->SetBounds(300, 88, 130, 24);
    disabledEdit->SetText("Disabled");
    disabledEdit->SetEnabled(false);

    AddHeading(Page, "Labels and panels", 500, 16);
    TPanel* labels = AddGroup(Page, 500, 40, 460, 150);
    TLabel* wrapped = AddLabel(*labels, "", 16, 12, 200);
    wrapped->SetWordWrap(true);
    wrapped->SetHeight(60);
    wrapped->SetCaption(
        "A label that wraps its words onto the next line when the text is wider than the label.");
    TLabel* right = AddLabel(*labels, "Right aligned", 230, 12, 210);
    right->SetAlignment(taRightJustify);
    TLabel* centred = AddLabel(*labels, "Centred", 230, 36, 210);
    centred->SetAlignment(taCenter);
    TLabel* coloured = AddLabel(*labels, "Coloured and bold", 230, 60, 210);
    coloured->Font().SetColor(RGB(47, 111, 214));
    coloured->Font().SetStyle(TFontStyles{fsBold});
    const TBevelCut cuts[] = {bvRaised, bvLowered};
    const char* names[] = {"Raised", "Lowered"};
    for (int i = 0; i < 2; ++i) {
        auto* panel = new TPanel(owner);
        panel->SetParent(labels);
        panel->SetBounds(16 + i * 110, 90, 100, 44);
        panel->SetBevelOuter(cuts[i]);
        panel->SetCaption(names[i]);
    }
    auto* framed = new TPanel(owner);
    framed->SetParent(labels);
    framed->SetBounds(236, 90, 200, 44);
    framed->SetBevelOuter(bvRaised);
    framed->SetBevelInner(bvLowered);
    framed->SetCaption("Raised outside, lowered inside");

    AddHeading(Page, "Scroll bars", 500, 206);
    TPanel* scrolls = AddGroup(Page, 500, 230, 460, 120);
    auto* horizontal = new TScrollBar(owner);
    horizontal->SetName("Horizontal");
    horizontal->SetParent(scrolls);
    horizontal->SetBounds(16, 20, 360, 17);
    horizontal->SetParams(25, 0, 100);
    horizontal->SetPageSize(10);
    TLabel* position = AddLabel(*scrolls, "Position: 25", 16, 50, 200);
    horizontal->OnChange = [position, horizontal](TObject*) {
        position->SetCaption(Format("Position: %d", horizontal->Position()));
    };
    auto* vertical = new TScrollBar(owner);
    vertical->SetParent(scrolls);
    vertical->SetKind(sbVertical);
    vertical->SetBounds(420, 10, 17, 100);
    vertical->SetParams(0, 0, 50);
}

}  // namespace morvane::gallery
