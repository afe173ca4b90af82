#include "Gallery.h"

namespace morvane::gallery {

namespace {
constexpr int kTabWidth = 150;
constexpr int kTabHeight = 30;
constexpr TColor kPageColor = 0xFAF7F5;  // a soft white behind the controls
}  // namespace

TGalleryForm::TGalleryForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("Gallery");
    SetCaption("Morvane Controls Gallery");
    SetBounds(0, 0, 1000, 680);
    SetPosition(poScreenCenter);

    FTabStrip = new TPanel(this);
    FTabStrip->SetParent(this);
    FTabStrip->SetAlign(alTop);
    FTabStrip->SetHeight(kTabHeight + 8);
    FTabStrip->SetBevelOuter(bvNone);

    int x = 8;
    for (TGalleryPage& page : GalleryPages()) {
        TPageSlot slot;
        slot.Tab = new TPanel(this);
        slot.Tab->SetParent(FTabStrip);
        slot.Tab->SetBounds(x, 6, kTabWidth, kTabHeight);
        slot.Tab->SetCaption(page.Title);
        const int index = static_cast<int>(FPages.size());
        slot.Tab->OnClick = [this, index](TObject*) { ShowPage(index); };
        x += kTabWidth + 4;

        slot.Body = new TPanel(this);
        slot.Body->SetParent(this);
        slot.Body->SetAlign(alClient);
        slot.Body->SetBevelOuter(bvNone);
        slot.Body->SetColor(kPageColor);
        slot.Body->SetVisible(false);
        page.Build(*slot.Body);
        FPages.push_back(slot);
    }
    ShowPage(0);
}

void TGalleryForm::ShowPage(int Index) {
    if (Index < 0 || Index >= PageCount()) return;
    FPageIndex = Index;
    for (int i = 0; i < PageCount(); ++i) {
        const bool selected = i == Index;
        FPages[i].Tab->SetBevelOuter(selected ? bvLowered : bvRaised);
        FPages[i].Tab->SetColor(selected ? kPageColor : clBtnFace);
        FPages[i].Body->SetVisible(selected);
    }
}

TControl* TGalleryForm::FindNamed(const std::string& Name) const {
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(Components(i)); control && control->Name() == Name)
            return control;
    return nullptr;
}

TLabel* AddHeading(TWinControl& Parent, const std::string& Text, int X, int Y) {
    TLabel* label = AddLabel(Parent, Text, X, Y);
    label->Font().SetStyle(TFontStyles{fsBold});
    label->Font().SetSize(10);
    return label;
}

TLabel* AddLabel(TWinControl& Parent, const std::string& Text, int X, int Y, int W) {
    auto* label = new TLabel(Parent.Owner());
    label->SetParent(&Parent);
    label->SetLeft(X);
    label->SetTop(Y);
    if (W > 0) {
        label->SetAutoSize(false);
        label->SetWidth(W);
    }
    label->SetCaption(Text);
    return label;
}

TPanel* AddGroup(TWinControl& Parent, int X, int Y, int W, int H) {
    auto* panel = new TPanel(Parent.Owner());
    panel->SetParent(&Parent);
    panel->SetBounds(X, Y, W, H);
    panel->SetBevelOuter(bvLowered);
    return panel;
}

}  // namespace morvane::gallery
