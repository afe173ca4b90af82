// Form placement: the values written, the defaults and centring, the fit into the work area
// or the desktop, the window state, damaged values and a settings file shared with another
// process.

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "persistence/ControlPlacement.h"
#include "persistence/PersistenceFixture.h"

namespace morvane {
namespace {

class PlacementTest : public PersistenceTest {
  protected:
    // A form named Main with these bounds, not shown yet.
    // Forms of their own (no owner), so that two may share a name; freed before the backend.
    void TearDown() override {
        Forms.clear();
        PersistenceTest::TearDown();
    }
    TForm& MakeForm(TRect R, TPosition Position = poDesigned) {
        Forms.push_back(std::make_unique<TForm>(nullptr));
        TForm* F = Forms.back().get();
        F->SetName("Main");
        F->SetPosition(Position);
        F->SetBoundsRect(R);
        return *F;
    }
    void Free(TForm& F) {
        std::erase_if(Forms, [&F](const auto& P) { return P.get() == &F; });
    }
    std::vector<std::unique_ptr<TForm>> Forms;
    void StoreBounds(int L, int T, int W, int H) {
        Store("Main_Left", L);
        Store("Main_Top", T);
        Store("Main_Width", W);
        Store("Main_Height", H);
    }
    // A 1024 × 768 primary screen with a 40-pixel task bar at the bottom, and optionally a
    // second monitor to its left.
    void UseScreen(bool Second = false) {
        TScreenInfo S;
        S.monitors.push_back({Rect(0, 0, 1024, 768), Rect(0, 0, 1024, 728), true});
        if (Second) S.monitors.push_back({Rect(-800, 0, 0, 600), Rect(-800, 0, 0, 600), false});
        Headless().SetScreen(S);
    }
};

TEST_F(PlacementTest, NothingStoredKeepsTheBoundsOrCentresTheDefaultSize) {
    UseScreen();
    TForm& A = MakeForm(Rect(50, 60, 350, 260));
    LoadFormSettings(A, kKey, -1, -1, false);
    EXPECT_EQ(A.BoundsRect(), Rect(50, 60, 350, 260));
    EXPECT_EQ(A.WindowState(), wsNormal);
    TForm& B = MakeForm(Rect(50, 60, 350, 260), poScreenCenter);
    LoadFormSettings(B, kKey, 800, 600, true);
    EXPECT_EQ(B.BoundsRect(), Rect(112, 84, 912, 684));
    EXPECT_EQ(B.Position(), poDesigned);
    EXPECT_EQ(B.WindowState(), wsMaximized);
}

TEST_F(PlacementTest, StoredBoundsAreFittedIntoTheWorkArea) {
    UseScreen();
    struct TCase {
        TRect Stored;  // left, top, width, height
        TRect Expected;
    };
    const TCase Cases[] = {
        {{10, 20, 300, 200}, Rect(10, 20, 310, 220)},     // inside: as stored
        {{900, 20, 300, 200}, Rect(724, 20, 1024, 220)},  // off the right edge: shifted left
        {{10, 700, 300, 200}, Rect(10, 528, 310, 728)},   // below the task bar: shifted up
        {{10, 20, 2000, 200}, Rect(0, 20, 1024, 220)},    // wider than the work area
        {{10, 20, 300, 5000}, Rect(10, 0, 310, 728)},     // taller
    };
    for (const TCase& C : Cases) {
        StoreBounds(C.Stored.Left, C.Stored.Top, C.Stored.Right, C.Stored.Bottom);
        TForm& F = MakeForm(Rect(0, 0, 100, 100));
        LoadFormSettings(F, kKey, -1, -1, false);
        EXPECT_EQ(F.BoundsRect(), C.Expected) << C.Stored.Left << "," << C.Stored.Top;
        Free(F);
    }
}

TEST_F(PlacementTest, AFormNotDesignedAndNotChangedIsNotMoved) {
    UseScreen();
    StoreBounds(900, 20, 300, 200);
    TForm& F = MakeForm(Rect(900, 20, 1200, 220), poScreenCenter);
    LoadFormSettings(F, kKey, -1, -1, false);
    EXPECT_EQ(F.BoundsRect(), Rect(900, 20, 1200, 220));
    EXPECT_EQ(F.Position(), poScreenCenter);
}

TEST_F(PlacementTest, AMaximisedFormComesBackWithItsRestoredRectangle) {
    UseScreen();
    TForm& F = MakeForm(Rect(100, 50, 500, 350));
    F.Show();
    F.SetWindowState(wsMaximized);
    SaveFormSettings(F, kKey);
    EXPECT_EQ(Value("Main_Width"), 400);
    EXPECT_EQ(Value("Main_WindowState"), 1);
    Free(F);
    TForm& G = MakeForm(Rect(0, 0, 10, 10));
    LoadFormSettings(G, kKey, -1, -1, false);
    EXPECT_EQ(G.WindowState(), wsMaximized);
    EXPECT_EQ(G.RestoredBounds(), Rect(100, 50, 500, 350));
}

TEST_F(PlacementTest, NothingIsSavedBeforeTheWindowExistsAndNegativeEdgesAreStoredAsZero) {
    UseScreen(true);
    TForm& F = MakeForm(Rect(-700, 50, -300, 350));
    SaveFormSettings(F, kKey);
    EXPECT_EQ(Value("Main_Left"), -99999);
    F.Show();
    SaveFormSettings(F, kKey);
    EXPECT_EQ(Value("Main_Left"), 0);
    Free(F);
    // On the secondary monitor the form is fitted into the desktop of both monitors.
    TForm& G = MakeForm(Rect(-700, 50, -300, 350));
    Store("Main_Left", -700);
    Store("Main_Width", 400);
    LoadFormSettings(G, kKey, -1, -1, false);
    EXPECT_EQ(G.BoundsRect(), Rect(0, 50, 400, 350));
}

TEST_F(PlacementTest, StoredSizesThatGiveNoWindowCountAsNotStored) {
    UseScreen();
    const int Bad[][2] = {{0, 200}, {-5, 200}, {300, 0}, {0x7FFFFFFF, 200}};
    for (const auto& B : Bad) {
        StoreBounds(0x7FFFFF00, 20, B[0], B[1]);
        TForm& F = MakeForm(Rect(10, 10, 210, 110));
        LoadFormSettings(F, kKey, -1, -1, false);
        // Nothing overflowed, and the form is a real window inside the work area.
        EXPECT_GT(F.Width(), 0);
        EXPECT_GT(F.Height(), 0);
        EXPECT_LE(F.BoundsRect().Right, 1024);
        EXPECT_GE(F.Left(), 0);
        Free(F);
    }
}

TEST_F(PlacementTest, TwoFormsWithOneNameShareTheirValues) {
    UseScreen();
    TForm& A = MakeForm(Rect(30, 40, 330, 240));
    A.Show();
    SaveFormSettings(A, kKey);
    TForm& B = MakeForm(Rect(0, 0, 50, 50));
    LoadFormSettings(B, kKey, -1, -1, false);
    EXPECT_EQ(B.BoundsRect(), A.BoundsRect());
}

// The values are in a real settings file: another process reads them, and a damaged file
// costs the form its placement, nothing more.
TEST_F(PlacementTest, AnotherProcessReadsTheFileAndADamagedFileCostsOnlyThePlacement) {
    UseScreen();
    TForm& A = MakeForm(Rect(30, 40, 330, 240));
    A.Show();
    SaveFormSettings(A, kKey);
    std::cout.flush();
    const pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        std::uint32_t W = 0;
        const bool Ok = GetProductRegDWORDValue(kKey, "Main_Width", W, 0) == ERROR_SUCCESS;
        _exit(Ok && W == 300 ? 0 : 1);
    }
    int Status = 0;
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);

    std::ofstream(SettingsFile(), std::ios::trunc) << "\x01\x02 this is no settings file [[[\n";
    TForm& B = MakeForm(Rect(5, 6, 105, 106));
    LoadFormSettings(B, kKey, 400, 300, false);
    EXPECT_EQ(B.BoundsRect(), Rect(312, 234, 712, 534));  // the defaults, centred
}

}  // namespace
}  // namespace morvane
