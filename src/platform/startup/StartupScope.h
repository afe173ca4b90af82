#pragma once
// The backend a program starts with, chosen in one call: the SDL backend when a display is
// named and opens, the headless one when none is named (or the library has no SDL backend, or
// the program asks for no window). A display that is named but cannot be opened is an error,
// not a quiet fall-back: the constructor throws EDisplayUnavailable with the reason.
//
//     const TPackageScope Package;
//     const TStartupScope Session;                 // throws when the named display fails
//     auto* Form = new TForm(&Application());
//     ...
//     if (Session.Windowed()) Application().Run();
//     else Session.Headless()->WindowOf(*Form)->SavePNG("form.png");  // Session.Note() says why

#include <memory>
#include <optional>
#include <string>

#include "core/Export.h"
#include "core/SysUtils.h"
#include "gui/kernel/Application.h"
#include "gui/kernel/Backend.h"
#include "platform/headless/HeadlessBackend.h"

namespace morvane {

// A display was named (DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER) but could not be opened;
// the message says which and why.
class MORVANE_API EDisplayUnavailable : public Exception {
  public:
    using Exception::Exception;
};

enum class TStartWish {
    Window,   // a window on the display when one is named, else headless
    Headless  // headless whatever the environment names (screenshots, scripted runs)
};

class MORVANE_API TStartupScope {
  public:
    explicit TStartupScope(TStartWish Wish = TStartWish::Window,
                           TExceptionPolicy Policy = TExceptionPolicy::Report);
    ~TStartupScope();
    TStartupScope(const TStartupScope&) = delete;
    TStartupScope& operator=(const TStartupScope&) = delete;

    // True when the SDL backend runs on a real display.
    bool Windowed() const { return FHeadless == nullptr; }
    // The headless backend, or nullptr when windowed.
    THeadlessBackend* Headless() const { return FHeadless; }
    // Why the run is headless, as a sentence a program can print; empty when windowed.
    const std::string& Note() const { return FNote; }

  private:
    THeadlessBackend* FHeadless = nullptr;  // owned by the process's backend slot
    std::string FNote;
    std::optional<TBackendScope> FScope;
};

}  // namespace morvane
