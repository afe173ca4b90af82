#pragma once
// A realistic tree for showing the control: several sections with captions (and one without),
// items with glyphs and sizes in Caption2, a disabled item, rolled-in items with replacement
// text, long captions that wrap, and paths that wrap at their backslashes. The glyphs are the
// default skin set's (glyph_*.png in the application-data directory).

#include "treechecklist/ModernTreeCheckList.h"

namespace morvane {

inline void BuildSampleTree(TModernTreeCheckList& Tree) {
    Tree.BeginUpdate();
    TModernTreeCheckListSectionList& Sections = Tree.Sections();

    TModernTreeCheckListSection* Programs = Sections.Add("Programs and components", true);
    TModernTreeCheckListItem* Tools =
        Programs->Items().Add("Desktop tools", "12.4 MB", "glyph_folder.png");
    Tools->SubItems().Add("Calculator", "1.2 MB", true);
    Tools->SubItems().Add("Character map", "640 KB", false);
    Tools->SubItems().Add("Text editor with syntax colouring for the common file types", "3.8 MB",
                          true);
    TModernTreeCheckListItem* Network =
        Programs->Items().Add("Network services", "5.0 MB", "glyph_gear.png");
    Network->SubItems().Add("File sharing", "2.1 MB", true);
    Network->SubItems().Add("Remote desktop", "2.9 MB", true);
    Network->SetRolledInText("2 components, both selected");
    Network->SetRolledIn(true);
    // Disabled before its sub-items are added: they come without check boxes.
    TModernTreeCheckListItem* Security = Programs->Items().Add(
        "Security centre (managed by your administrator)", "", "glyph_shield.png");
    Security->SetEnabled(false);
    Security->SubItems().Add("Firewall", "on", true);
    Security->SubItems().Add("Virus scanner", "on", true);

    TModernTreeCheckListSection* Settings = Sections.Add("Settings to keep", true);
    TModernTreeCheckListItem* Profiles =
        Settings->Items().Add("User profiles", "48 MB", "glyph_user.png");
    Profiles->SubItems().Add(
        "Roaming profile of the current user, copied to the server at every "
        "log-off and back at every log-on",
        "41 MB", true);
    Profiles->SubItems().Add("Local settings", "7 MB", false);
    TModernTreeCheckListItem* Paths =
        Settings->Items().Add("Installation folders", "", "glyph_document.png");
    Paths->SubItems().Add("C:\\Program Files\\Morvane Controls\\Samples\\Gallery\\Skins\\Default",
                          "", true);
    Paths->SubItems().Add("D:\\Shared\\Projects\\Customer documents\\Archive\\2023", "", false);
    TModernTreeCheckListItem* Fonts = Settings->Items().Add("Fonts", "2.3 MB", "");
    Fonts->SubItems().Add("Tahoma", "", true);
    Fonts->SetRolledInText("Only the fonts the programs above need");
    Fonts->SetRolledIn(true);

    // Inserted: a section without caption band.
    TModernTreeCheckListSection* Extra = Sections.Insert(Sections.Count(), "Extras");
    TModernTreeCheckListItem* Logs = Extra->Items().Add("Log files", "312 KB", "");
    Logs->SubItems().Add("Setup log", "12 KB", true);
    Logs->SubItems().Add("Crash reports", "300 KB", false);
    Extra->Items().Add("Item without sub-items", "", "");

    Tree.SelectItem(Tools, Tools->SubItems().Get(0), true);
    Tree.EndUpdate();
}

}  // namespace morvane
