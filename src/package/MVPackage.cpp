// The units of the Morvane package with their bodies.

#include "package/MVPackage.h"

#include "buttons/MVButton.h"
#include "buttons/MVCheckBox.h"
#include "buttons/MVTabControl.h"
#include "buttons/MVTrackBar.h"
#include "buttons/NonThemedSpeedButton.h"
#include "buttons/Switchbar.h"
#include "buttons/UpDownEdit.h"
#include "dialogs/BrowseDirectoryDlg.h"
#include "listboxes/BigCheckListBox.h"
#include "listboxes/IconListBox.h"
#include "panels/ALProgressBar.h"
#include "panels/EllipsisLabel.h"
#include "panels/FolderBar.h"
#include "panels/MVApplicationHeader.h"
#include "panels/MVGroupBox.h"
#include "panels/MVPNGImage.h"
#include "panels/TransparentGroupBox.h"
#include "panels/WizardHeader.h"
#include "persistence/ControlHelper.h"
#include "persistence/ControlPlacement.h"
#include "persistence/ListViewHelper.h"
#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

namespace {

// Gathers the package's units into one object built on first request. The constructor hands the
// base the name list from MorvaneUnitOrder, then adds each unit's bodies. Both sequences hold the
// same 22 units but in different orders, so a new unit needs an entry in each. MorvanePackage
// gives every caller the same instance.
struct TMorvanePackage : TPackage {
    TMorvanePackage() : TPackage("Morvane", MorvaneUnitOrder()) {
        AddUnit(ALProgressBarUnit());
        AddUnit(EllipsisLabelUnit());
        // The record carries its own name, "IconListBox", spelled as in the name list, where it
        // stands sixth although it is added third here.
        AddUnit(IconListBoxUnit());
        AddUnit(MVPNGImageUnit());
        AddUnit(BrowseDirectoryDlgUnit());
        AddUnit(MVApplicationHeaderUnit());
        AddUnit(WizardHeaderUnit());
        AddUnit(MVButtonUnit());
        AddUnit(MVTabControlUnit());
        AddUnit(SwitchbarUnit());
        AddUnit(NonThemedSpeedButtonUnit());
        AddUnit(MVCheckBoxUnit());
        AddUnit(MVTrackBarUnit());
        AddUnit(UpDownEditUnit());
        AddUnit(ModernTreeCheckListUnit());
        AddUnit(FolderBarUnit());
        AddUnit(MVGroupBoxUnit());
        AddUnit(TransparentGroupBoxUnit());
        AddUnit(BigCheckListBoxUnit());
        AddUnit(ControlHelperUnit());
        AddUnit(ControlPlacementUnit());
        AddUnit(ListViewHelperUnit());
    }
};

}  // namespace

const std::vector<std::string>& MorvaneUnitOrder() {
    // A local static is ready whenever the first call comes, even while another source file's
    // globals are being initialised.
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
    // Building this calls MorvaneUnitOrder, so the name list is complete first and, as statics are
    // destroyed in reverse, outlives the package.
    static TMorvanePackage Package;
    return Package;
}

}  // namespace morvane
