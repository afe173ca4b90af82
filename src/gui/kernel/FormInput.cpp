// The form's input hooks: the backend's events go to the input router (gui/Input.h).

#include "gui/kernel/Forms.h"
#include "gui/kernel/Input.h"

namespace morvane {

void TForm::RouteMouse(const TNativeMouseEvent& e) {
    RouteMouseEvent(*this, e);
}

void TForm::RouteKey(const TNativeKeyEvent& e) {
    RouteKeyEvent(*this, e);
}

}  // namespace morvane
