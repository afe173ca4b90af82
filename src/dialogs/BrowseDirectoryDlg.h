#pragma once
// TdfsBrowseDirectoryDlg: a component that asks the user for a folder. Execute shows a modal
// dialog and returns whether a folder was chosen; the chosen folder is then Selection.
//
//   BrowseDirectoryDlg.h      this interface
//   BrowseDirectoryDlg.cpp    the component: published properties, Execute, the unit
//   BrowseDirectoryForm.h     the dialog form
//   BrowseDirectoryForm.cpp   its controls, layout and navigation
//   BrowseDirectoryInput.cpp  its keys (type-ahead, Backspace), OK and "New folder"
//   BrowseFolders.h/.cpp      listing folders, resolving typed paths, the root check
//
// The dialog lists the sub-folders of one folder at a time (symlinks to folders marked as
// links), with a path field above and OK and Cancel below. Selection is also where it starts
// (when it is a folder inside Root, a relative one taken from Root; else it starts at Root, or at
// the working folder when Root is empty). Root is the folder the user cannot leave; empty is the
// whole file system. Paths are canonical and compared by their components, so neither a typed ".."
// nor a symlink leads out of Root. ShowHidden lists the folders whose names start with ".";
// AllowCreate adds a "New folder" button. OnSelChanged tells each folder the user highlights or
// opens.
//
// A Root that does not exist makes Execute raise EInvalidOperation. The class is registered for
// form files but not put on the palette.

#include <functional>
#include <string>

#include "core/Export.h"
#include "dialogs/BrowseFolders.h"
#include "foundation/MVUnit.h"
#include "gui/kernel/Component.h"

namespace morvane {

class TClassInfo;

using TBrowseSelChangedEvent = std::function<void(TObject* Sender, const std::string& NewSel)>;

class MORVANE_API TdfsBrowseDirectoryDlg : public TComponent {
  public:
    explicit TdfsBrowseDirectoryDlg(TComponent* AOwner);
    ~TdfsBrowseDirectoryDlg() override;
    static const TClassInfo& ClassInfo();

    // The dialog's caption; "Browse for Folder" by default.
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }
    const std::string& Selection() const { return FSelection; }
    void SetSelection(const std::string& Value) { FSelection = Value; }
    const std::string& Root() const { return FRoot; }
    void SetRoot(const std::string& Value) { FRoot = Value; }
    bool ShowHidden() const { return FShowHidden; }
    void SetShowHidden(bool Value) { FShowHidden = Value; }
    bool AllowCreate() const { return FAllowCreate; }
    void SetAllowCreate(bool Value) { FAllowCreate = Value; }

    // How folders are listed (the file system by default); a test puts its own here.
    const TFolderLister& FolderLister() const { return FLister; }
    void SetFolderLister(TFolderLister Value);

    // Shows the dialog modally, centred on the form that owns the component (else on the main
    // form). True, with Selection set to the canonical folder, when the user chose one; false
    // when cancelled, and when the component or its form was freed while the dialog showed.
    bool Execute();

    TBrowseSelChangedEvent OnSelChanged;

  private:
    std::string FTitle = "Browse for Folder";
    std::string FSelection;
    std::string FRoot;
    bool FShowHidden = false;
    bool FAllowCreate = false;
    TFolderLister FLister;
};

// The unit's bodies: registers TdfsBrowseDirectoryDlg for form files (not on the palette).
MORVANE_API TPackageUnit BrowseDirectoryDlgUnit();

}  // namespace morvane
