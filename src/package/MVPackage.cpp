// The units of the Morvane package with their bodies.

#include "package/MVPackage.h"

#include "buttons/MVButton.h"
#include "buttons/MVCheckBox.h"
#include "buttons/MVTrackBar.h"
#include "buttons/NonThemedSpeedButton.h"
#include "buttons/UpDownEdit.h"
#include "panels/ALProgressBar.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

namespace {

struct TMorvanePackage : TPackage {
    TMorvanePackage() : TPackage("Morvane", MorvaneUnitOrder()) {
        AddUnit(ALProgressBarUnit());
        AddUnit(MVButtonUnit());
        AddUnit(NonThemedSpeedButtonUnit());
        AddUnit(MVCheckBoxUnit());
        AddUnit(MVTrackBarUnit());
        AddUnit(UpDownEditUnit());
        AddUnit(ModernTreeCheckListUnit());
    }
};

}  // namespace

const std::vector<std::string>& MorvaneUnitOrder() {
    static const std::vector<std::string> Units{
        "ALProgressBar",        "BigCheckListBox", "EllipsisLabel",
        "NonThemedSpeedButton", "FolderBar",       "IconListBox",
        "MVPNGImage",           "Switchbar",       "MVCheckBox",
        "BrowseDirectoryDlg",   "UpDownEdit",      "MVGroupBox",
        "MVApplicationHeader",  "WizardHeader",    "MVButton",
        "MVTrackBar",           "MVTabControl",    "ModernTreeCheckList",
        "TransparentGroupBox",  "ControlHelper",   "ControlPlacement",
        "ListViewHelper",
    };
    return Units;
}

TPackage& MorvanePackage() {
    static TMorvanePackage Package;
    return Package;
}

}  // namespace morvane
