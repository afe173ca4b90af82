#pragma once
// BrowseTest: the package loaded, a temporary folder tree, a form owning the browse
// component, and a way to script the modal dialog.
//
//   tree/                  the Root of most tests
//     alpha/  inner/  back -> ..        (a symlink loop: back/alpha/back/... )
//     beta/   Bravo/   .hidden/   locked/   (locked: the test lister cannot read it)
//     out -> ../outside    (a symlink out of the root)
//     dangling -> nowhere  (a link to nothing: not a folder)
//     file.txt
//   outside/

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "kit/PackageFixture.h"
#include "core/SysUtils.h"
#include "dialogs/BrowseDirectoryDlg.h"
#include "dialogs/BrowseDirectoryForm.h"

namespace morvane {

class BrowseTest : public PackageTest {
  protected:
    void SetUp() override {
        PackageTest::SetUp();
        namespace fs = std::filesystem;
        Dir = fs::temp_directory_path() /
              ("mvbrowse_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(Dir);
        for (const char* D : {"tree/alpha/inner", "tree/beta", "tree/Bravo", "tree/.hidden",
                              "tree/locked", "outside"})
            fs::create_directories(Dir / D);
        fs::create_directory_symlink("..", Dir / "tree/alpha/back");
        fs::create_directory_symlink("../outside", Dir / "tree/out");
        fs::create_symlink("nowhere", Dir / "tree/dangling");
        std::ofstream(Dir / "tree/file.txt") << "text";
        Tree = fs::canonical(Dir / "tree");

        Owner = new TForm(&Application());
        Owner->SetName("OwnerForm");
        Owner->SetBounds(100, 80, 600, 450);
        Owner->Show();
        Dlg = new TdfsBrowseDirectoryDlg(Owner);
        Dlg->SetName("Browse1");
        Dlg->SetRoot(Tree.string());
        // Tests run as root, who can read every folder: "locked" is made unreadable by the
        // lister, as a folder without read permission is to anyone else.
        Dlg->SetFolderLister([this](const std::filesystem::path& P) {
            if (P.filename() == "locked") throw Exception("Permission denied");
            ++Listings;
            return ListFileSystemFolders(P);
        });
    }
    void TearDown() override {
        PackageTest::TearDown();
        std::filesystem::remove_all(Dir);
    }

    // The dialog showing now.
    static TBrowseDirectoryForm& Dialog() {
        auto* D = dynamic_cast<TBrowseDirectoryForm*>(Forms().back());
        if (!D) throw EInvalidOperation("no browse dialog is showing");
        return *D;
    }
    static std::vector<std::string> Names(const TBrowseDirectoryForm& D) {
        std::vector<std::string> Result;
        for (int I = 0; I < D.FolderList().Items().Count(); ++I)
            Result.push_back(D.FolderList().Items()[I]->Caption());
        return Result;
    }

    // Runs Execute with Script acting in the modal loop; a dialog the script leaves open is
    // ended with mrAbort so that a failing script fails the test instead of hanging it.
    bool Execute(std::function<void(TBrowseDirectoryForm&)> Script) {
        auto Done = std::make_shared<bool>(false);
        Input().WhenIdle([this, Script, Done] {
            Script(Dialog());
            Input().WhenIdle([Done] {
                auto* D = dynamic_cast<TBrowseDirectoryForm*>(Forms().back());
                if (*Done || !D) return;
                ADD_FAILURE() << "the script left the dialog open";
                D->SetModalResult(mrAbort);
            });
        });
        const bool Result = Dlg->Execute();
        *Done = true;
        return Result;
    }

    // Double-clicks (or clicks) the row of the folder Name.
    void DoubleClickFolder(TBrowseDirectoryForm& D, const std::string& Name) {
        const int Index = D.IndexOfName(Name);
        ASSERT_GE(Index, 0) << Name;
        const TRect R = D.FolderList().ItemRect(Index);
        Input().DoubleClick(D.FolderList(), {R.Left + 20, (R.Top + R.Bottom) / 2});
    }
    void ClickFolder(TBrowseDirectoryForm& D, const std::string& Name) {
        const int Index = D.IndexOfName(Name);
        ASSERT_GE(Index, 0) << Name;
        const TRect R = D.FolderList().ItemRect(Index);
        Input().Click(D.FolderList(), {R.Left + 20, (R.Top + R.Bottom) / 2});
    }
    // Replaces the path field's text as the user does.
    void TypePath(TBrowseDirectoryForm& D, const std::string& Text) {
        Input().Click(D.PathEdit());
        Input().PressKey('A', {ssCtrl});
        Input().TypeText(Text);
    }
    void Pause() {
        auto& Clock = Headless().VirtualClock();
        Clock.Set(Clock.NowMs() + 1500);
    }

    std::filesystem::path Dir, Tree;
    TForm* Owner = nullptr;
    TdfsBrowseDirectoryDlg* Dlg = nullptr;
    int Listings = 0;
};

}  // namespace morvane
