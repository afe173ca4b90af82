#pragma once
// Unit BigCheckListBox, private: the text measure its measuring shares between rows.

#include "listboxes/BigCheckListBox.h"
#include "treechecklist/ModernTreeCheckListImpl.h"

namespace morvane {

// The control's font resolved once for a run of measurements: the wrapping measure and the
// height of "Wq".
struct TBCTextMeasure {
    TWrapMeasure Wrap;
    int TextH = 0;
};

}  // namespace morvane
