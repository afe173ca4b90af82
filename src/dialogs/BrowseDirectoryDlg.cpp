// TdfsBrowseDirectoryDlg: the published properties, Execute and the unit.

#include "dialogs/BrowseDirectoryDlg.h"

#include <memory>

#include "dialogs/BrowseDirectoryForm.h"
#include "gui/kernel/Application.h"
#include "gui/streaming/ClassRegistry.h"
#include "gui/streaming/StandardProperties.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

// The form the component sits on, found through its owners.
TComponent* OwnerForm(const TComponent& Component) {
    for (TComponent* C = Component.Owner(); C; C = C->Owner())
        if (dynamic_cast<TForm*>(C)) return C;
    return &Application();
}

}  // namespace

TdfsBrowseDirectoryDlg::TdfsBrowseDirectoryDlg(TComponent* AOwner)
    : TComponent(AOwner), FLister(ListFileSystemFolders) {}

TdfsBrowseDirectoryDlg::~TdfsBrowseDirectoryDlg() = default;

const TClassInfo& TdfsBrowseDirectoryDlg::ClassInfo() {
    using C = TdfsBrowseDirectoryDlg;
    static const TClassInfo Info = TClassInfo::Make<C, TComponent>(
        "TdfsBrowseDirectoryDlg",
        {
            prop::Str("Title", &C::Title, &C::SetTitle, "Browse for Folder"),
            prop::Str("Selection", &C::Selection, &C::SetSelection, ""),
            prop::Str("Root", &C::Root, &C::SetRoot, ""),
            prop::Bool("ShowHidden", &C::ShowHidden, &C::SetShowHidden, false),
            prop::Bool("AllowCreate", &C::AllowCreate, &C::SetAllowCreate, false),
            prop::Event("OnSelChanged", &C::OnSelChanged),
        });
    return Info;
}

void TdfsBrowseDirectoryDlg::SetFolderLister(TFolderLister Value) {
    FLister = Value ? std::move(Value) : TFolderLister(ListFileSystemFolders);
}

bool TdfsBrowseDirectoryDlg::Execute() {
    TBrowseOptions Options;
    Options.Root = CanonicalRoot(FRoot);
    Options.ShowHidden = FShowHidden;
    Options.AllowCreate = FAllowCreate;
    Options.Lister = FLister;
    // A handler may free the component (or the form it sits on) while the dialog shows.
    const TLiveToken SelfAlive = LiveToken();
    Options.SelChanged = [this, SelfAlive](const std::string& Path) {
        if (SelfAlive.Alive()) CallEvent(OnSelChanged, this, Path);
    };
    // The start: Selection when it is a folder inside the root, else the root (the working
    // folder for the whole file system).
    std::error_code Ec;
    Options.Start = FRoot.empty() ? fs::current_path(Ec) : Options.Root;
    if (Ec) Options.Start = Options.Root;
    if (!FSelection.empty()) {
        const TResolvedFolder Start = ResolveFolder(FSelection, Options.Root, Options.Root);
        if (Start.Ok()) Options.Start = Start.Folder;
    }
    auto Form =
        std::make_unique<TBrowseDirectoryForm>(OwnerForm(*this), FTitle, std::move(Options));
    const TLiveToken FormAlive = Form->LiveToken();
    const TModalResult Result = Form->ShowModal();
    // Freed with its owner meanwhile: the owner has deleted it, and this component too.
    if (!FormAlive.Alive()) {
        static_cast<void>(Form.release());
        return false;
    }
    if (!SelfAlive.Alive() || Result != mrOk) return false;
    FSelection = Form->Chosen().string();
    return true;
}

TPackageUnit BrowseDirectoryDlgUnit() {
    return {"BrowseDirectoryDlg", {}, {}, [] { RegisterClass<TdfsBrowseDirectoryDlg>(); }};
}

}  // namespace morvane
