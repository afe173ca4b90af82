#pragma once
// The folder chooser's dialog form (see BrowseDirectoryDlg.h for what the user sees).
//
// Controls, top to bottom: the path field with the "Up" button beside it, the list of the
// listed folder's sub-folders (name and kind), a line for messages, and "New folder" (when
// allowed), OK (the default button) and Cancel (the cancel button).
//
// Navigation. A double click on a folder or Right opens it; "Up", Backspace or Left opens the
// parent (not above the root) and highlights the folder it came from. Typed characters in the
// list jump to the first folder starting with them (type-ahead; a pause of a second starts a
// new prefix, and typing one character again steps through the folders starting with it).
// A folder that cannot be read stays in the list; opening it leaves the listed folder as it is
// and says why on the message line. A symlink is opened at the folder it names, so a loop of
// links never makes a path longer; one leading outside the root is refused with a message.
//
// OK takes the path field: absolute, or relative to the listed folder. A path that does not
// exist, is not a folder or lies outside the root keeps the dialog open with a message; a good
// one ends it with Chosen() set. Highlighting a folder puts its path in the field.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Export.h"
#include "dialogs/BrowseFolders.h"
#include "gui/itemviews/ListView.h"
#include "gui/kernel/Forms.h"
#include "gui/widgets/StdCtrls.h"

namespace morvane {

struct MORVANE_API TBrowseOptions {
    std::filesystem::path Root;   // canonical
    std::filesystem::path Start;  // canonical, inside Root
    bool ShowHidden = false;
    bool AllowCreate = false;
    TFolderLister Lister;
    std::function<void(const std::string& Path)> SelChanged;
};

class MORVANE_API TBrowseDirectoryForm : public TForm {
  public:
    TBrowseDirectoryForm(TComponent* AOwner, const std::string& Title, TBrowseOptions Options);
    ~TBrowseDirectoryForm() override;

    // The folder listed now and the folder OK accepted.
    const std::filesystem::path& Folder() const { return FFolder; }
    const std::filesystem::path& Chosen() const { return FChosen; }
    std::string MessageText() const { return FMessage->Caption(); }

    TEdit& PathEdit() const { return *FPath; }
    TListView& FolderList() const { return *FList; }
    TButton& UpButton() const { return *FUp; }
    TButton& NewFolderButton() const { return *FNewFolder; }
    TButton& OkButton() const { return *FOk; }
    TButton& CancelButton() const { return *FCancel; }
    // The list's row of the folder Name, or -1.
    int IndexOfName(const std::string& Name) const;

    // Lists Folder (canonical) and highlights Select when given; false, with the reason on the
    // message line and the listing unchanged, when it cannot be read.
    bool OpenFolder(const std::filesystem::path& Folder, const std::string& Select = {});
    // Opens the highlighted folder (through its link when it is one).
    void OpenSelected();
    void GoUp();
    // OK: resolves the path field and ends the dialog, or says why not.
    void Accept();
    // "New folder": asks for a name and creates the folder in the listed one.
    void CreateFolder();

  private:
    void BuildControls(const std::string& Title);
    void ShowMessage(const std::string& Text);
    void SelectItem(TListItem* Item, bool Selected);
    void ListKeyDown(int& Key, TShiftState Shift);
    void ListKeyPress(char32_t& Key);
    void TypeAhead(char32_t Char);
    void ShowPath(const std::filesystem::path& Path);

    TBrowseOptions FOptions;
    std::filesystem::path FFolder;
    std::filesystem::path FChosen;
    std::filesystem::path FShownPath;    // the path OnSelChanged last told
    std::vector<TFolderEntry> FEntries;  // in list order
    TEdit* FPath = nullptr;
    TButton* FUp = nullptr;
    TListView* FList = nullptr;
    TLabel* FMessage = nullptr;
    TButton* FNewFolder = nullptr;
    TButton* FOk = nullptr;
    TButton* FCancel = nullptr;
    bool FOpenOnRelease = false;  // a double click waits for its release
    // Type-ahead: the prefix typed so far and when its last character came.
    std::string FPrefix;
    std::int64_t FPrefixTime = 0;
};

// Asks for the name of a new folder in a small modal form owned by Owner; false when
// cancelled. The form's edit is named "NameEdit".
MORVANE_API bool AskFolderName(TForm& Owner, std::string& Name);

}  // namespace morvane
