// The folder chooser's form: its controls, the listing and the navigation.

#include "dialogs/BrowseDirectoryForm.h"

#include <algorithm>
#include <utility>

#include "core/SysUtils.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

// Builds a folder chooser's controls and moves it from folder to folder. The constructor creates
// the controls first, since OpenFolder writes its result into them, then lists the start folder.
// OpenSelected and GoUp work out a target inside the root and hand it to OpenFolder, which reads
// the folder and replaces FFolder, FEntries and the rows together. Row N of the list stands for
// FEntries[N]; SelectItem, OpenSelected and IndexOfName rely on that. ShowPath carries the current
// path to the path field and to the SelChanged callback.
constexpr int kWidth = 440, kHeight = 360, kGap = 8, kButtonWidth = 80, kButtonHeight = 25,
              kMessageHeight = 48;  // three lines

// The form is passed as both owner and parent, so callers keep the returned pointer without
// deleting it.
template <class T>
T* Put(TForm& Form, const char* Name, int Left, int Top, int Width, int Height) {
    auto* Control = new T(&Form);
    Control->SetName(Name);
    Control->SetParent(&Form);
    Control->SetBounds(Left, Top, Width, Height);
    return Control;
}

}  // namespace

// SelChanged can already be called from here, through OpenFolder and ShowPath, before the caller
// has the form.
TBrowseDirectoryForm::TBrowseDirectoryForm(TComponent* AOwner, const std::string& Title,
                                           TBrowseOptions Options)
    : TForm(AOwner), FOptions(std::move(Options)) {
    // An empty std::function throws when called, so the file system's lister takes its place.
    if (!FOptions.Lister) FOptions.Lister = ListFileSystemFolders;
    BuildControls(Title);
    // The start is a folder inside the root; when it cannot be read, the root is tried, and a
    // root that cannot be read either shows an empty list with the reason.
    if (!OpenFolder(FOptions.Start) && FOptions.Start != FOptions.Root) {
        // The reason is copied before the second try because a successful OpenFolder clears the
        // message line.
        const std::string Reason = MessageText();
        if (OpenFolder(FOptions.Root)) ShowMessage(Reason);
    }
    // FFolder is still empty when nothing could be listed; it then takes the start folder, so that
    // relative paths in the field have a base.
    if (FFolder.empty()) {
        FFolder = FOptions.Start;
        ShowPath(FFolder);
    }
}

TBrowseDirectoryForm::~TBrowseDirectoryForm() = default;

void TBrowseDirectoryForm::BuildControls(const std::string& Title) {
    SetName("BrowseDirectoryForm");
    SetCaption(Title);
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetBounds(0, 0, kWidth, kHeight);

    const int UpLeft = kWidth - kGap - kButtonWidth;
    FPath = Put<TEdit>(*this, "PathEdit", kGap, kGap + 2, UpLeft - 2 * kGap, 21);
    FUp = Put<TButton>(*this, "UpButton", UpLeft, kGap, kButtonWidth, kButtonHeight);
    FUp->SetCaption("&Up");
    FUp->OnClick = [this](TObject*) { GoUp(); };

    // With these sizes the list starts at 41, the buttons at 327 and the message at 271; the list
    // gets 226 pixels and ends at 267, half a gap above the message.
    const int ListTop = kGap * 2 + kButtonHeight;
    const int ButtonTop = kHeight - kGap - kButtonHeight;
    const int MessageTop = ButtonTop - kGap - kMessageHeight;
    FList = Put<TListView>(*this, "FolderList", kGap, ListTop, kWidth - 2 * kGap,
                           MessageTop - kGap / 2 - ListTop);
    FList->SetViewStyle(vsReport);
    FList->SetRowSelect(true);
    FList->SetHideSelection(false);
    TListColumn* NameColumn = FList->Columns().Add();
    NameColumn->SetCaption("Name");
    NameColumn->SetWidth(240);
    TListColumn* KindColumn = FList->Columns().Add();
    KindColumn->SetCaption("Kind");
    KindColumn->SetWidth(kWidth - 2 * kGap - 240 - 24);
    FList->OnSelectItem = [this](TObject*, TListItem* Item, bool Selected) {
        SelectItem(Item, Selected);
    };
    // A double click opens the folder when its second release comes, so that the press does
    // not go on to highlight a row of the folder just opened.
    FList->OnDblClick = [this](TObject*) { FOpenOnRelease = true; };
    FList->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
        // Reading the flag also clears it, so one double click opens one folder and an ordinary
        // release opens nothing.
        if (!std::exchange(FOpenOnRelease, false)) return;
        OpenSelected();
    };
    FList->OnKeyDown = [this](TObject*, int& Key, TShiftState Shift) { ListKeyDown(Key, Shift); };
    FList->OnKeyPress = [this](TObject*, char32_t& Key) { ListKeyPress(Key); };

    FMessage =
        Put<TLabel>(*this, "MessageLabel", kGap, MessageTop, kWidth - 2 * kGap, kMessageHeight);
    FMessage->SetAutoSize(false);
    // The bounds are set again in case the label resized itself while automatic sizing was still
    // on.
    FMessage->SetBounds(kGap, MessageTop, kWidth - 2 * kGap, kMessageHeight);
    FMessage->SetWordWrap(true);
    // Messages quote folder names, so the "&" in a name like "R&D" has to show as it is instead of
    // marking a shortcut key.
    FMessage->SetShowAccelChar(false);

    FNewFolder =
        Put<TButton>(*this, "NewFolderButton", kGap, ButtonTop, kButtonWidth + 10, kButtonHeight);
    FNewFolder->SetCaption("&New folder");
    FNewFolder->SetVisible(FOptions.AllowCreate);
    FNewFolder->OnClick = [this](TObject*) { CreateFolder(); };
    FCancel = Put<TButton>(*this, "CancelButton", kWidth - kGap - kButtonWidth, ButtonTop,
                           kButtonWidth, kButtonHeight);
    FCancel->SetCaption("Cancel");
    FCancel->SetCancel(true);
    FCancel->SetModalResult(mrCancel);
    FOk = Put<TButton>(*this, "OkButton", kWidth - 2 * (kGap + kButtonWidth), ButtonTop,
                       kButtonWidth, kButtonHeight);
    FOk->SetCaption("OK");
    FOk->SetDefault(true);
    // OK has no modal result of its own, unlike Cancel: Accept sets it once the path has passed
    // its checks.
    FOk->OnClick = [this](TObject*) { Accept(); };

    FList->SetTabOrder(0);
    FPath->SetTabOrder(1);
    SetActiveControl(FList);
}

int TBrowseDirectoryForm::IndexOfName(const std::string& Name) const {
    for (std::size_t I = 0; I < FEntries.size(); ++I)
        if (FEntries[I].Name == Name) return static_cast<int>(I);
    return -1;
}

void TBrowseDirectoryForm::ShowMessage(const std::string& Text) {
    FMessage->SetCaption(Text);
}

// The field is rewritten even for an unchanged path, which replaces whatever the user typed there;
// the callback is skipped then, so the same folder is not told twice in a row.
void TBrowseDirectoryForm::ShowPath(const fs::path& Path) {
    FPath->SetText(Path.string());
    if (Path == FShownPath) return;
    FShownPath = Path;
    if (FOptions.SelChanged) FOptions.SelChanged(Path.string());
}

bool TBrowseDirectoryForm::OpenFolder(const fs::path& Folder, const std::string& Select) {
    std::vector<TFolderEntry> Entries;
    // The entries go into a local list first, so a lister that throws leaves FFolder, FEntries and
    // the rows as they were.
    try {
        Entries = FOptions.Lister(Folder);
    } catch (const std::exception& E) {
        ShowMessage("Cannot open the folder \"" + Folder.string() + "\": " + E.what());
        return false;
    }
    if (!FOptions.ShowHidden)
        std::erase_if(Entries, [](const TFolderEntry& E) { return IsHiddenName(E.Name); });
    // Names that differ only in case fall back to the exact comparison, so "Docs" comes before
    // "docs" whatever order the lister gave.
    std::sort(Entries.begin(), Entries.end(), [](const TFolderEntry& A, const TFolderEntry& B) {
        const std::string LA = LowerCase(A.Name), LB = LowerCase(B.Name);
        return LA != LB ? LA < LB : A.Name < B.Name;
    });
    // Both are replaced before the rows, so a selection event raised during the rebuild finds the
    // new folder's data.
    FFolder = Folder;
    FEntries = std::move(Entries);
    FPrefix.clear();
    FList->Items().BeginUpdate();
    FList->Items().Clear();
    for (const TFolderEntry& E : FEntries) {
        TListItem* Item = FList->Items().Add();
        Item->SetCaption(E.Name);
        Item->SubItems().Add(E.IsLink ? "Link to " + E.LinkTarget : "Folder");
    }
    FList->Items().EndUpdate();
    FUp->SetEnabled(FFolder != FOptions.Root);
    ShowMessage("");
    ShowPath(FFolder);
    // A name that is not listed, such as a hidden folder GoUp has just left, gives -1 and no row
    // is highlighted here.
    const int Index = Select.empty() ? -1 : IndexOfName(Select);
    if (Index >= 0) {
        FList->SetItemIndex(Index);
        FList->Items()[Index]->MakeVisible();
    }
    return true;
}

void TBrowseDirectoryForm::SelectItem(TListItem* Item, bool Selected) {
    if (!Selected || !Item) {
        // A row can be deselected because another one took over, so the path goes back to the
        // listed folder only when no row is selected.
        if (!FList->Selected()) ShowPath(FFolder);
        return;
    }
    ShowPath(FFolder / FEntries.at(static_cast<std::size_t>(Item->Index())).Name);
}

void TBrowseDirectoryForm::OpenSelected() {
    const int Index = FList->ItemIndex();
    if (Index < 0) return;
    // Name refers into FEntries, which OpenFolder replaces, so it must not be used after that
    // call; Target holds its own path.
    const std::string& Name = FEntries.at(static_cast<std::size_t>(Index)).Name;
    const TResolvedFolder Target = ResolveFolder(Name, FFolder, FOptions.Root);
    if (!Target.Ok()) {
        ShowMessage(Target.Error);
        return;
    }
    OpenFolder(Target.Folder);
}

void TBrowseDirectoryForm::GoUp() {
    if (FFolder == FOptions.Root || !FFolder.has_parent_path()) return;
    const fs::path Parent = FFolder.parent_path();
    // The parent of "/" is "/" itself, so the comparison with FFolder stops there.
    if (Parent == FFolder || !IsInsideRoot(FOptions.Root, Parent)) return;
    // From /a/b/c this lists /a/b and highlights c.
    OpenFolder(Parent, FFolder.filename().string());
}

}  // namespace morvane
