// The form's input hooks: the backend's events go to the input router (gui/Input.h).

#include "gui/Forms.h"
#include "gui/Input.h"

namespace morvane {

void TForm::RouteMouse(const TNativeMouseEvent& e) {
    RouteMouseEvent(*this, e);
}

void TForm::RouteKey(const TNativeKeyEvent& e) {
    RouteKeyEvent(*this, e);
}

}  // namespace morvane
