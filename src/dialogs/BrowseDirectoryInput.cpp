// The folder chooser's keys, OK and "New folder".
//
// Keys in the list (the list's own Up, Down, Home, End and page keys move the highlight):
//   Right                 opens the highlighted folder
//   Left, Backspace       opens the parent
//   a printable character type-ahead: highlights the first folder starting with the prefix
//   Enter, Escape         OK and Cancel (the form's default and cancel buttons)

#include <memory>

#include "core/SysUtils.h"
#include "core/Utf8.h"
#include "dialogs/BrowseDirectoryForm.h"
#include "gui/kernel/Backend.h"

namespace fs = std::filesystem;

namespace morvane {

namespace {

// A pause longer than this starts a new type-ahead prefix.
constexpr std::int64_t kTypeAheadPauseMs = 1000;

}  // namespace

void TBrowseDirectoryForm::ListKeyDown(int& Key, TShiftState Shift) {
    if (!Shift.Empty()) return;
    switch (Key) {
        case VK_RIGHT:
            OpenSelected();
            break;
        case VK_LEFT:
        case VK_BACK:
            GoUp();
            break;
        default:
            return;
    }
    Key = 0;
}

void TBrowseDirectoryForm::ListKeyPress(char32_t& Key) {
    if (Key < 0x20 || Key == 0x7F) return;
    TypeAhead(Key);
    Key = 0;
}

void TBrowseDirectoryForm::TypeAhead(char32_t Char) {
    const std::int64_t Now = Backend().Clock().NowMs();
    if (Now - FPrefixTime > kTypeAheadPauseMs) FPrefix.clear();
    FPrefixTime = Now;
    const std::string Typed = LowerCase(Utf8Encode(Char));
    // The same character again steps to the next folder starting with it.
    const bool Repeat = FPrefix == Typed;
    if (!Repeat) FPrefix += Typed;
    const int Count = static_cast<int>(FEntries.size());
    if (Count == 0) return;
    const int Current = FList->ItemIndex();
    const int First = Repeat ? Current + 1 : std::max(Current, 0);
    for (int Step = 0; Step < Count; ++Step) {
        const int I = (First + Step) % Count;
        if (LowerCase(FEntries[static_cast<std::size_t>(I)].Name).starts_with(FPrefix)) {
            FList->SetItemIndex(I);
            FList->Items()[I]->MakeVisible();
            return;
        }
    }
}

void TBrowseDirectoryForm::Accept() {
    const TResolvedFolder Target = ResolveFolder(FPath->Text(), FFolder, FOptions.Root);
    if (!Target.Ok()) {
        ShowMessage(Target.Error);
        FPath->SetFocus();
        FPath->SelectAll();
        return;
    }
    FChosen = Target.Folder;
    SetModalResult(mrOk);
}

void TBrowseDirectoryForm::CreateFolder() {
    if (!FOptions.AllowCreate) return;
    ShowMessage("");
    std::string Name;
    if (!AskFolderName(*this, Name)) return;
    Name = Trim(Name);
    if (Name.empty() || Name == "." || Name == ".." || Name.find('/') != std::string::npos) {
        ShowMessage("\"" + Name + "\" cannot be the name of a folder.");
        return;
    }
    std::error_code Ec;
    const fs::path Path = FFolder / Name;
    if (fs::exists(fs::symlink_status(Path, Ec))) {
        ShowMessage("\"" + Name + "\" already exists.");
        return;
    }
    if (!fs::create_directory(Path, Ec) || Ec) {
        ShowMessage("Cannot create the folder \"" + Name + "\": " + Ec.message());
        return;
    }
    if (!FOptions.ShowHidden && IsHiddenName(Name)) {
        OpenFolder(FFolder);
        ShowPath(Path);
        return;
    }
    OpenFolder(FFolder, Name);
}

bool AskFolderName(TForm& Owner, std::string& Name) {
    auto Form = std::make_unique<TForm>(&Owner);
    Form->SetName("NewFolderForm");
    Form->SetCaption("New folder");
    Form->SetBorderStyle(bsDialog);
    Form->SetPosition(poOwnerFormCenter);
    Form->SetBounds(0, 0, 300, 100);
    auto* Prompt = new TLabel(Form.get());
    Prompt->SetParent(Form.get());
    Prompt->SetBounds(8, 8, 284, 16);
    Prompt->SetCaption("&Name of the new folder:");
    auto* Edit = new TEdit(Form.get());
    Edit->SetName("NameEdit");
    Edit->SetParent(Form.get());
    Edit->SetBounds(8, 28, 284, 21);
    Edit->SetText("New folder");
    Prompt->SetFocusControl(Edit);
    auto* Ok = new TButton(Form.get());
    Ok->SetParent(Form.get());
    Ok->SetBounds(132, 64, 75, 25);
    Ok->SetCaption("OK");
    Ok->SetDefault(true);
    Ok->SetModalResult(mrOk);
    auto* Cancel = new TButton(Form.get());
    Cancel->SetParent(Form.get());
    Cancel->SetBounds(217, 64, 75, 25);
    Cancel->SetCaption("Cancel");
    Cancel->SetCancel(true);
    Cancel->SetModalResult(mrCancel);
    Form->SetActiveControl(Edit);
    const TLiveToken Alive = Form->LiveToken();
    const TModalResult Result = Form->ShowModal();
    if (!Alive.Alive()) {  // freed with its owner meanwhile
        static_cast<void>(Form.release());
        return false;
    }
    if (Result != mrOk) return false;
    Name = Edit->Text();
    return true;
}

}  // namespace morvane
