#pragma once
// Placing skinned push buttons on the gallery's cards, for the pages that show them.

#include <string>

#include "buttons/MVButton.h"
#include "gui/kernel/Controls.h"

namespace morvane::gallery {

// The skin's faces read best a little taller than the standard buttons.
constexpr int kSkinButtonHeight = 30;

// A skinned button on Parent, owned like every control of the gallery by the page's owner.
inline TMVButton* AddSkinButton(TWinControl& Parent, const std::string& Caption, int X, int Y,
                                int W = 100, int H = kSkinButtonHeight) {
    auto* button = new TMVButton(Parent.Owner());
    button->SetParent(&Parent);
    button->SetBounds(X, Y, W, H);
    button->SetCaption(Caption);
    return button;
}

}  // namespace morvane::gallery
