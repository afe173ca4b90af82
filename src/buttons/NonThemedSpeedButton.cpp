// TNonThemedSpeedButton: the refusal of theme services, the class information and the unit.

#include "buttons/NonThemedSpeedButton.h"

#include "gui/streaming/ClassRegistry.h"

namespace morvane {

const TClassInfo& TNonThemedSpeedButton::ClassInfo() {
    static const TClassInfo Info =
        TClassInfo::Make<TNonThemedSpeedButton, TSpeedButton>("TNonThemedSpeedButton", {});
    return Info;
}

// The answer 1 keeps theme services away; the message goes no further.
void TNonThemedSpeedButton::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_DENYSUBCLASSING) {
        Message.Result = 1;
        return;
    }
    TSpeedButton::Dispatch(Message);
}

// --- The unit ---------------------------------------------------------------------------------

TPackageUnit NonThemedSpeedButtonUnit() {
    return {"NonThemedSpeedButton", {}, {}, [] {
                RegisterComponents("Morvane", {&ClassInfoOf<TNonThemedSpeedButton>()});
            }};
}

}  // namespace morvane
