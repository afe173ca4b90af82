// Theme services: the setting, the services objects and the handshake. The drawing of the
// themed parts is in ThemeParts.cpp.

#include "gui/styles/Themes.h"

#include "gui/kernel/Backend.h"
#include "gui/kernel/Controls.h"
#include "gui/kernel/Messages.h"

namespace morvane {
namespace {

bool& ActiveSetting() {
    static bool Active = true;
    return Active;
}

}  // namespace

bool ThemesActive() {
    return ActiveSetting();
}

void SetThemesActive(bool Active) {
    // Each session of a backend starts with the default setting again.
    AtBackendReset([] { SetThemesActive(true); });
    if (ActiveSetting() == Active) return;
    ActiveSetting() = Active;
    ThemeServices().UpdateThemes();
    SendToAllWindows(WM_THEMECHANGED);
}

// --- TThemeServices ---------------------------------------------------------------------------

TThemeServices::TThemeServices() : FUseThemes(ThemesActive()) {}

TThemeServices::~TThemeServices() = default;

void TThemeServices::UpdateThemes() {
    const bool Was = ThemesEnabled();
    FUseThemes = ThemesActive();
    if (Was != ThemesEnabled()) CallEvent(OnThemeChange, this);
}

TThemeServices& ThemeServices() {
    static TThemeServices Services;
    return Services;
}

// --- The handshake ----------------------------------------------------------------------------

void TThemeLink::WindowCreated(TControl& Control) {
    FAsked = false;
    FRefused = false;
    if (ThemeServices().ThemesEnabled()) Ask(Control);
}

void TThemeLink::ThemeChanged(TControl& Control) {
    if (!FAsked && ThemeServices().ThemesEnabled()) Ask(Control);
}

void TThemeLink::Ask(TControl& Control) {
    FAsked = true;
    FRefused = Control.Perform(CM_DENYSUBCLASSING) == 1;
}

bool TThemeLink::Themed() const {
    return !FRefused && ThemeServices().ThemesEnabled();
}

}  // namespace morvane
