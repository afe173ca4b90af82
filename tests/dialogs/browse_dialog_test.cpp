// The browse-for-folder dialog: choosing by mouse and keyboard, typed paths, Cancel, the root,
// unreadable, hidden and linked folders, creating folders and the placement.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/BrowseFixture.h"
#include "gui/kernel/Screen.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST_F(BrowseTest, TheMouseOpensAFolderAndOkChoosesTheHighlightedOne) {
    std::vector<std::string> Changes;
    Dlg->OnSelChanged = [&](TObject* Sender, const std::string& Path) {
        EXPECT_EQ(Sender, Dlg);
        Changes.push_back(Path);
    };
    Dlg->SetTitle("Pick one");
    const bool Chosen = Execute([&](TBrowseDirectoryForm& D) {
        EXPECT_EQ(D.Caption(), "Pick one");
        EXPECT_EQ(D.Folder(), Tree);
        // Sorted without regard to case; hidden folders and what is not a folder left out; the
        // unreadable folder is listed.
        EXPECT_THAT(Names(D), ElementsAre("alpha", "beta", "Bravo", "locked", "out"));
        EXPECT_EQ(D.FolderList().Items()[4]->SubItems().Strings(0), "Link to ../outside");
        DoubleClickFolder(D, "alpha");
        EXPECT_EQ(D.Folder(), Tree / "alpha");
        EXPECT_THAT(Names(D), ElementsAre("back", "inner"));
        ClickFolder(D, "inner");
        EXPECT_EQ(D.PathEdit().Text(), (Tree / "alpha/inner").string());
        Input().Click(D.OkButton());
    });
    EXPECT_TRUE(Chosen);
    EXPECT_EQ(Dlg->Selection(), (Tree / "alpha/inner").string());
    EXPECT_THAT(Changes, ElementsAre(Tree.string(), (Tree / "alpha").string(),
                                     (Tree / "alpha/inner").string()));
}

TEST_F(BrowseTest, TheKeyboardTypesAheadOpensGoesUpAndEnterChooses) {
    const bool Chosen = Execute([&](TBrowseDirectoryForm& D) {
        EXPECT_TRUE(D.FolderList().Focused());
        Input().TypeText("b");
        EXPECT_EQ(D.FolderList().Selected()->Caption(), "beta");
        Input().TypeText("b");  // the same letter again: the next folder with it
        EXPECT_EQ(D.FolderList().Selected()->Caption(), "Bravo");
        Pause();
        Input().TypeText("al");
        EXPECT_EQ(D.FolderList().Selected()->Caption(), "alpha");
        Input().PressKey(VK_RIGHT);
        EXPECT_EQ(D.Folder(), Tree / "alpha");
        Input().PressKey(VK_DOWN);
        EXPECT_EQ(D.FolderList().Selected()->Caption(), "back");
        Input().PressKey(VK_BACK);  // up, to the folder it came from
        EXPECT_EQ(D.Folder(), Tree);
        EXPECT_EQ(D.FolderList().Selected()->Caption(), "alpha");
        Input().PressKey(VK_BACK);  // not above the root
        EXPECT_EQ(D.Folder(), Tree);
        EXPECT_FALSE(D.UpButton().Enabled());
        Pause();
        Input().TypeText("BE");
        Input().TypeText("\n");
    });
    EXPECT_TRUE(Chosen);
    EXPECT_EQ(Dlg->Selection(), (Tree / "beta").string());
}

TEST_F(BrowseTest, CancelAndEscapeKeepTheSelection) {
    Dlg->SetSelection((Tree / "beta").string());
    EXPECT_FALSE(Execute([&](TBrowseDirectoryForm& D) {
        EXPECT_EQ(D.Folder(), Tree / "beta");  // it starts at the selection
        Input().Click(D.UpButton());
        ClickFolder(D, "alpha");
        Input().Click(D.CancelButton());
    }));
    EXPECT_FALSE(Execute([&](TBrowseDirectoryForm&) { Input().PressKey(VK_ESCAPE); }));
    EXPECT_EQ(Dlg->Selection(), (Tree / "beta").string());
}

// A typed path: absolute or relative to the listed folder; bad ones keep the dialog open.
TEST_F(BrowseTest, ATypedPathIsCheckedAndABadOneKeepsTheDialogOpen) {
    struct TCase {
        std::string Typed, Message;
    };
    const std::vector<TCase> Bad = {
        {"missing", "The folder \"missing\" does not exist."},
        {"file.txt", "\"file.txt\" is not a folder."},
        {"..", "\"..\" is outside \"" + Tree.string() + "\"."},
        {"out", "\"out\" is outside \"" + Tree.string() + "\"."},
        {(Dir / "outside").string(), "is outside"},
        {"dangling", "does not exist"},
        {"   ", "Type the path of a folder."},
    };
    const bool Chosen = Execute([&](TBrowseDirectoryForm& D) {
        for (const TCase& C : Bad) {
            SCOPED_TRACE(C.Typed);
            TypePath(D, C.Typed);
            Input().TypeText("\n");
            EXPECT_TRUE(D.Modal());
            EXPECT_EQ(D.ModalResult(), mrNone);
            EXPECT_THAT(D.MessageText(), HasSubstr(C.Message));
            EXPECT_EQ(D.PathEdit().Text(), C.Typed);  // kept, to be corrected
        }
        // Round the loop of links: the canonical folder.
        TypePath(D, "alpha/back/alpha/back/beta/../alpha");
        Input().TypeText("\n");
    });
    EXPECT_TRUE(Chosen);
    EXPECT_EQ(Dlg->Selection(), (Tree / "alpha").string());
}

TEST_F(BrowseTest, NoLinkLeadsOutOfTheRootOrRoundALoop) {
    Execute([&](TBrowseDirectoryForm& D) {
        DoubleClickFolder(D, "out");
        EXPECT_EQ(D.Folder(), Tree);
        EXPECT_THAT(D.MessageText(), HasSubstr("is outside"));
        DoubleClickFolder(D, "alpha");
        for (int Round = 0; Round < 3; ++Round) {
            DoubleClickFolder(D, "back");
            EXPECT_EQ(D.Folder(), Tree);  // the link's folder, never tree/alpha/back
            DoubleClickFolder(D, "alpha");
        }
        EXPECT_EQ(D.Folder(), Tree / "alpha");
        EXPECT_EQ(D.MessageText(), "");
        Input().Click(D.CancelButton());
    });
    // Without a root the link out is followed.
    Dlg->SetRoot("");
    Dlg->SetSelection(Tree.string());
    EXPECT_TRUE(Execute([&](TBrowseDirectoryForm& D) {
        DoubleClickFolder(D, "out");
        EXPECT_EQ(D.Folder(), fs::canonical(Dir / "outside"));
        Input().PressKey(VK_BACK);
        EXPECT_EQ(D.FolderList().Selected()->Caption(), "outside");
        Input().TypeText("\n");
    }));
    EXPECT_EQ(fs::path(Dlg->Selection()), fs::canonical(Dir / "outside"));
}

TEST_F(BrowseTest, TheRootMustBeAFolderAndASelectionOutsideItStartsAtTheRoot) {
    for (const fs::path& Bad : {Dir / "no such", Tree / "file.txt"}) {
        Dlg->SetRoot(Bad.string());
        try {
            Dlg->Execute();
            ADD_FAILURE() << "no error for " << Bad;
        } catch (const EInvalidOperation& E) {
            EXPECT_THAT(E.Message(), HasSubstr("\"" + Bad.string() + "\""));
        }
        EXPECT_EQ(Forms().back(), Owner);  // no dialog left behind
    }
    Dlg->SetRoot((Tree / "alpha/../alpha").string());  // canonicalised
    for (const fs::path& Outside : {Dir / "outside", Tree, Dir / "none"}) {
        Dlg->SetSelection(Outside.string());
        Execute([&](TBrowseDirectoryForm& D) {
            EXPECT_EQ(D.Folder(), Tree / "alpha");
            Input().PressKey(VK_ESCAPE);
        });
    }
}

// An unreadable folder is shown; opening it says why and leaves the listing as it was.
TEST_F(BrowseTest, AnUnreadableFolderIsShownAndSkippedWithAMessage) {
    Dlg->SetSelection((Tree / "locked").string());  // the start cannot be read: the root
    const bool Chosen = Execute([&](TBrowseDirectoryForm& D) {
        EXPECT_EQ(D.Folder(), Tree);
        EXPECT_EQ(D.MessageText(), "Cannot open the folder \"" + (Tree / "locked").string() +
                                       "\": Permission denied");
        DoubleClickFolder(D, "alpha");
        Input().PressKey(VK_BACK);
        EXPECT_EQ(D.MessageText(), "");
        ClickFolder(D, "locked");
        Input().PressKey(VK_RIGHT);
        EXPECT_EQ(D.Folder(), Tree);
        EXPECT_THAT(D.MessageText(), HasSubstr("Permission denied"));
        EXPECT_EQ(D.FolderList().Selected()->Caption(), "locked");
        Input().Click(D.OkButton());  // it can still be chosen
    });
    EXPECT_TRUE(Chosen);
    EXPECT_EQ(Dlg->Selection(), (Tree / "locked").string());
}

TEST_F(BrowseTest, HiddenFoldersAreListedOnlyWithShowHidden) {
    Dlg->SetShowHidden(true);
    Execute([&](TBrowseDirectoryForm& D) {
        EXPECT_THAT(Names(D), ElementsAre(".hidden", "alpha", "beta", "Bravo", "locked", "out"));
        Input().PressKey(VK_ESCAPE);
    });
    Dlg->SetShowHidden(false);
    EXPECT_TRUE(Execute([&](TBrowseDirectoryForm& D) {
        TypePath(D, ".hidden");  // typed, a hidden folder can be chosen
        Input().TypeText("\n");
    }));
    EXPECT_EQ(Dlg->Selection(), (Tree / ".hidden").string());
}

TEST_F(BrowseTest, NewFolderAsksForANameAndCreatesIt) {
    Execute([&](TBrowseDirectoryForm& D) {
        EXPECT_FALSE(D.NewFolderButton().Visible());
        Input().PressKey(VK_ESCAPE);
    });
    Dlg->SetAllowCreate(true);
    // Each name goes through the small name form: typed, then Enter or Escape.
    struct TCase {
        std::string Name;
        bool Cancel;
        std::string Message;
    };
    const std::vector<TCase> Cases = {
        {"made", false, ""},
        {"made", false, "\"made\" already exists."},
        {"a/b", false, "\"a/b\" cannot be the name of a folder."},
        {"..", false, "\"..\" cannot be the name of a folder."},
        {"never", true, ""},
    };
    const bool Chosen = Execute([&](TBrowseDirectoryForm& D) {
        EXPECT_TRUE(D.NewFolderButton().Visible());
        DoubleClickFolder(D, "beta");
        for (const TCase& C : Cases) {
            SCOPED_TRACE(C.Name);
            Input().WhenIdle([&] {
                auto* Ask = Forms().back();
                EXPECT_EQ(Ask->Name(), "NewFolderForm");
                auto* Edit = dynamic_cast<TEdit*>(Ask->FindComponent("NameEdit"));
                ASSERT_TRUE(Edit && Edit->Focused());
                EXPECT_EQ(Edit->SelText(), "New folder");  // selected, to be typed over
                Input().TypeText(C.Name);
                Input().PressKey(C.Cancel ? VK_ESCAPE : VK_RETURN);
            });
            Input().Click(D.NewFolderButton());
            EXPECT_EQ(D.MessageText(), C.Message);
        }
        EXPECT_FALSE(fs::exists(Tree / "beta/never"));
        EXPECT_THAT(Names(D), ElementsAre("made"));
        EXPECT_EQ(D.FolderList().Selected()->Caption(), "made");
        EXPECT_TRUE(D.NewFolderButton().Focused());  // Enter would ask again
        Input().Click(D.OkButton());
    });
    EXPECT_TRUE(Chosen);
    EXPECT_EQ(Dlg->Selection(), (Tree / "beta/made").string());
    EXPECT_TRUE(fs::is_directory(Tree / "beta/made"));
}

// A handler that frees the owner form (and with it the component and the dialog) while the
// dialog shows ends Execute without touching either.
TEST_F(BrowseTest, FreeingTheOwnerWhileTheDialogShowsEndsExecute) {
    int Changes = 0;
    Dlg->OnSelChanged = [&](TObject*, const std::string&) { ++Changes; };
    Input().WhenIdle([&] {
        Dialog();  // showing
        delete Owner;
        Owner = nullptr;
    });
    EXPECT_FALSE(Dlg->Execute());
    EXPECT_EQ(Changes, 1);  // the start, told before the owner went
    EXPECT_EQ(Forms().size(), 0u);
}

// Centred on the owner form and kept on the work area.
TEST_F(BrowseTest, TheDialogIsCentredOnItsOwnerAndKeptOnTheWorkArea) {
    const TRect Work = Screen().PrimaryMonitor().WorkareaRect();
    struct TCase {
        TRect Owner;
    } Cases[] = {{Bounds(100, 80, 600, 450)},
                 {Bounds(Work.Right - 150, Work.Bottom - 100, 300, 200)}};
    for (const TCase& C : Cases) {
        Owner->SetBoundsRect(C.Owner);
        Execute([&](TBrowseDirectoryForm& D) {
            const TRect R = D.BoundsRect();
            EXPECT_GE(R.Left, Work.Left);
            EXPECT_GE(R.Top, Work.Top);
            EXPECT_LE(R.Right, Work.Right);
            EXPECT_LE(R.Bottom, Work.Bottom);
            if (C.Owner.Right <= Work.Right && C.Owner.Bottom <= Work.Bottom) {
                EXPECT_NEAR((R.Left + R.Right) / 2, (C.Owner.Left + C.Owner.Right) / 2, 1);
                EXPECT_NEAR((R.Top + R.Bottom) / 2, (C.Owner.Top + C.Owner.Bottom) / 2, 1);
            }
            Input().PressKey(VK_ESCAPE);
        });
    }
}

}  // namespace
}  // namespace morvane
