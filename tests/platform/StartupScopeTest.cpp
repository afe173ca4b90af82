// The start-up helper: which backend each environment gets, and what it says about it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "gui/kernel/Forms.h"
#include "platform/startup/StartupScope.h"

// SDL keeps a D-Bus connection (screen saver and input method services) for the life of the
// process once it has tried a display; LeakSanitizer is told, as the end-to-end programs are.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace morvane {
namespace {

// The display variables as a case sets them; the process's own are put back afterwards.
class TDisplayEnvironment {
  public:
    TDisplayEnvironment(const char* Display, const char* Wayland, const char* Driver) {
        Set("DISPLAY", Display);
        Set("WAYLAND_DISPLAY", Wayland);
        Set("SDL_VIDEODRIVER", Driver);
    }
    ~TDisplayEnvironment() {
        for (const auto& [Name, Value] : FSaved)
            Value ? setenv(Name.c_str(), Value->c_str(), 1) : unsetenv(Name.c_str());
    }
    TDisplayEnvironment(const TDisplayEnvironment&) = delete;
    TDisplayEnvironment& operator=(const TDisplayEnvironment&) = delete;

  private:
    void Set(const std::string& Name, const char* Value) {
        const char* Old = std::getenv(Name.c_str());
        FSaved.emplace_back(Name, Old ? std::optional<std::string>(Old) : std::nullopt);
        Value ? setenv(Name.c_str(), Value, 1) : unsetenv(Name.c_str());
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};

TEST(StartupScope, NoDisplayNamedRunsHeadlessAndSaysWhy) {
    const TDisplayEnvironment Env(nullptr, nullptr, nullptr);
    const TStartupScope Session;
    ASSERT_FALSE(Session.Windowed());
    ASSERT_NE(Session.Headless(), nullptr);
    EXPECT_EQ(&Backend(), Session.Headless());
#ifdef MORVANE_HAS_SDL
    EXPECT_NE(Session.Note().find("no display is named"), std::string::npos) << Session.Note();
#else
    EXPECT_NE(Session.Note().find("without the SDL backend"), std::string::npos) << Session.Note();
#endif
    // The backend is a working one: a form gets its window there.
    auto* Form = new TForm(&Application());
    Form->SetBounds(0, 0, 120, 80);
    Form->Show();
    EXPECT_NE(Session.Headless()->WindowOf(*Form), nullptr);
}

TEST(StartupScope, HeadlessWishIgnoresANamedDisplay) {
    const TDisplayEnvironment Env(":979", nullptr, nullptr);
    const TStartupScope Session(TStartWish::Headless);
    EXPECT_NE(Session.Headless(), nullptr);
    EXPECT_FALSE(Session.Note().empty());
}

TEST(StartupScope, TheBackendEndsWithTheScope) {
    const TDisplayEnvironment Env(nullptr, nullptr, nullptr);
    { const TStartupScope Session; }
    EXPECT_FALSE(HasBackend());
}

#ifdef MORVANE_HAS_SDL
TEST(StartupScope, SdlDummyDriverAsksForHeadless) {
    const TDisplayEnvironment Env(nullptr, nullptr, "dummy");
    const TStartupScope Session;
    EXPECT_NE(Session.Headless(), nullptr);
    EXPECT_NE(Session.Note().find("SDL_VIDEODRIVER=dummy"), std::string::npos) << Session.Note();
}

// A display that is named but does not answer is an error that names it, and leaves no backend
// behind: the program prints the reason and the next start-up begins afresh.
TEST(StartupScope, NamedDisplayThatCannotBeOpenedFailsWithItsName) {
    struct TCase {
        const char *Display, *Wayland, *Driver, *Named;
    };
    const TCase Cases[] = {
        {":979", nullptr, nullptr, "DISPLAY=:979"},
        {nullptr, "morvane-nowhere-979", nullptr, "WAYLAND_DISPLAY=morvane-nowhere-979"},
        {nullptr, nullptr, "x11", "DISPLAY nor WAYLAND_DISPLAY"},
        {":979", nullptr, "x11", "SDL_VIDEODRIVER=x11"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Named);
        const TDisplayEnvironment Env(Case.Display, Case.Wayland, Case.Driver);
        try {
            const TStartupScope Session;
            ADD_FAILURE() << "a backend was started: " << (Session.Windowed() ? "SDL" : "headless");
        } catch (const EDisplayUnavailable& E) {
            EXPECT_NE(std::string(E.what()).find(Case.Named), std::string::npos) << E.what();
        }
        EXPECT_FALSE(HasBackend());
    }
}
#endif

}  // namespace
}  // namespace morvane
