// SetControlStatus, ActivateFirstVisiblePage and the unit's counted start-up.

#include "persistence/ControlHelper.h"

#include "gui/itemviews/ListView.h"
#include "gui/streaming/Resources.h"
#include "gui/styles/Themes.h"
#include "gui/widgets/ComboBox.h"
#include "gui/widgets/Memo.h"
#include "gui/widgets/PageControl.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

namespace {

int& StartCount() {
    static int Count = 0;
    return Count;
}

bool& ThemesFlag() {
    static bool Flag = false;
    return Flag;
}

// The first start-up asks a theme-services object of its own, as the unit always did.
void Startup() {
    if (StartCount()++ > 0) return;
    const TThemeServices Services;
    ThemesFlag() = Services.ThemesEnabled();
}

void Shutdown() {
    if (StartCount() > 0) --StartCount();
}

// The sentence of string resource 65521 with Text in place of its one "%s". Text is an
// argument, never a format: a "%" in it shows as it is.
std::string AvailableFrom(const std::string& Text) {
    std::string Sentence = LoadStr(SFunctionAvailableFrom);
    const std::size_t At = Sentence.find("%s");
    if (At == std::string::npos) return Sentence;
    return Sentence.replace(At, 2, Text);
}

}  // namespace

bool ThemesEnabled() {
    return ThemesFlag();
}

void SetControlStatus(TControl& Control, bool Enabled, const std::string& Text) {
    if (dynamic_cast<TCustomEdit*>(&Control) || dynamic_cast<TCustomMemo*>(&Control))
        Control.SetColor(Enabled ? clWindow : ThemesEnabled() ? cl3DLight : clBtnFace);
    else if (dynamic_cast<TCustomListView*>(&Control) || dynamic_cast<TComboBoxEx*>(&Control))
        Control.SetColor(Enabled ? clWindow : clBtnFace);
    Control.SetEnabled(Enabled);
    if (Text.empty()) return;
    if (Enabled) {
        Control.SetShowHint(false);
        return;
    }
    Control.SetHint(Text[0] == '*' ? Text.substr(1) : AvailableFrom(Text));
    Control.SetShowHint(true);
}

void ActivateFirstVisiblePage(TPageControl& PageControl) {
    for (int I = 0; I < PageControl.PageCount(); ++I) {
        if (PageControl.Pages(I)->TabVisible()) {
            PageControl.SetActivePageIndex(I);
            return;
        }
    }
}

TPackageUnit ControlHelperUnit() {
    return {"ControlHelper", Startup, Shutdown, {}};
}

}  // namespace morvane
