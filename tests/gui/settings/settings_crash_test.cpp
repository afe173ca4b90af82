// The settings store under concurrent writers and writers killed in the middle of a write.

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "gui/SettingsFixture.h"
#include "gui/settings/Settings.h"

namespace morvane {
namespace {

using testing::TScratchFolder;

class SettingsCrashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetSettingsWarningHandler([this](const std::string& M) { Warnings.push_back(M); });
    }
    void TearDown() override { SetSettingsWarningHandler({}); }

    TScratchFolder Folder;
    std::vector<std::string> Warnings;
};

// In a child process: runs Body and ends the process without returning into the test runner.
template <class F>
pid_t Spawn(F Body) {
    const pid_t Pid = ::fork();
    if (Pid == 0) {
        int Status = 0;
        try {
            Body();
        } catch (...) {
            Status = 1;
        }
        ::_exit(Status);
    }
    return Pid;
}

bool ReadWord(int Fd, std::uint32_t& Word) {
    return ::read(Fd, &Word, sizeof Word) == static_cast<ssize_t>(sizeof Word);
}

// Write k (from 1) stores k under name "V<k mod 8>", so the value of every name after any
// number of completed writes is known.
constexpr std::uint32_t kNames = 8;

std::optional<std::uint32_t> ValueAfter(std::uint32_t Writes, std::uint32_t Name) {
    if (Writes < Name || Writes == 0) return std::nullopt;
    const std::uint32_t Last = Writes - (Writes - Name) % kNames;
    return Last == 0 ? std::nullopt : std::optional<std::uint32_t>(Last);
}

TEST_F(SettingsCrashTest, AWriterKilledMidWriteLeavesEveryValueOldOrNew) {
    const std::string File = Folder.Path() + "app.conf";
    TSettingsFile Store(File);
    std::uint32_t Landed = 0;  // writes known to be in the file
    for (int Round = 0; Round < 80; ++Round) {
        int Acks[2];
        ASSERT_EQ(::pipe(Acks), 0);
        const std::uint32_t First = Landed + 1;
        const pid_t Child = Spawn([&] {
            ::close(Acks[0]);
            TSettingsFile Writer(File);
            for (std::uint32_t K = First; K < First + 100000; ++K) {
                Writer.Write("Load", "V" + std::to_string(K % kNames), K);
                if (::write(Acks[1], &K, sizeof K) != static_cast<ssize_t>(sizeof K)) return;
            }
        });
        ASSERT_GT(Child, 0);
        ::close(Acks[1]);
        // Let a varying number of writes complete, then give the writer a varying while so the kill
        // lands at different points of the next write.
        std::uint32_t Acked = Landed, K = 0;
        for (int I = 0; I <= Round % 5; ++I)
            if (ReadWord(Acks[0], K)) Acked = K;
        for (int I = 0; I < (Round * 7) % 23; ++I) ::sched_yield();
        ::kill(Child, SIGKILL);
        int Status = 0;
        ::waitpid(Child, &Status, 0);
        ASSERT_TRUE(WIFSIGNALED(Status)) << "the writer ended by itself";
        while (ReadWord(Acks[0], K)) Acked = K;
        ::close(Acks[0]);

        // Every value is that after the last acknowledged write or after the one in flight.
        for (std::uint32_t Name = 0; Name < kNames; ++Name) {
            const auto Value = Store.Read("Load", "V" + std::to_string(Name));
            EXPECT_TRUE(Value == ValueAfter(Acked, Name) || Value == ValueAfter(Acked + 1, Name))
                << "round " << Round << ", V" << Name << " = " << (Value ? *Value : 0) << " after "
                << Acked << " acknowledged writes";
        }
        const auto InFlight = Store.Read("Load", "V" + std::to_string((Acked + 1) % kNames));
        Landed = InFlight == Acked + 1 ? Acked + 1 : Acked;
        ASSERT_TRUE(Warnings.empty()) << Warnings.front();
    }
    // The store goes on working after all those deaths.
    Store.Write("Load", "After", 1);
    EXPECT_EQ(Store.Read("Load", "After"), 1u);
}

TEST_F(SettingsCrashTest, TwoProgramsWritingAtOnceLoseNothing) {
    const std::string File = Folder.Path() + "app.conf";
    constexpr int kEach = 120;
    int Start[2];
    ASSERT_EQ(::pipe(Start), 0);
    std::vector<pid_t> Children;
    for (int P = 0; P < 2; ++P) {
        Children.push_back(Spawn([&, P] {
            ::close(Start[1]);
            char Go;
            if (::read(Start[0], &Go, 1) != 1) throw std::runtime_error("no start");
            TSettingsFile Writer(File);
            for (int I = 0; I < kEach; ++I)
                Writer.Write("Both", "P" + std::to_string(P) + "_" + std::to_string(I),
                             std::uint32_t(I));
        }));
    }
    ::close(Start[0]);
    ASSERT_EQ(::write(Start[1], "gg", 2), 2);  // both start together
    ::close(Start[1]);
    for (pid_t C : Children) {
        int Status = 0;
        ::waitpid(C, &Status, 0);
        ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    }
    TSettingsFile Store(File);
    for (int P = 0; P < 2; ++P)
        for (int I = 0; I < kEach; ++I)
            ASSERT_EQ(Store.Read("Both", "P" + std::to_string(P) + "_" + std::to_string(I)),
                      std::uint32_t(I))
                << "P" << P << "_" << I;
    EXPECT_TRUE(Warnings.empty());
}

}  // namespace
}  // namespace morvane
