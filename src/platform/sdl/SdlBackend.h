#pragma once
// The SDL2 backend: real windows, real input and real time. Programs pick it at start-up with
// TStartupScope (platform/startup/StartupScope.h), which falls back to the headless backend
// when no display is named.
//
// Nothing here touches SDL before CreateSdlBackend or SdlDisplayAvailable is called, so linking
// this library into a program that never uses it (or a test suite without a display) costs
// nothing.

#include <memory>

#include <string>

#include "core/Export.h"
#include "gui/kernel/Backend.h"

namespace morvane {

// Initialises SDL's video and event subsystems and returns the backend; SDL is shut down when
// the backend is destroyed. One SDL backend exists at a time. Throws Exception with a readable
// message when no display can be opened.
MORVANE_API std::unique_ptr<IBackend> CreateSdlBackend();

// True when a real display can be opened (X11 or Wayland). SDL's dummy and offscreen video
// drivers do not count: a program that finds no display renders headless instead.
MORVANE_API bool SdlDisplayAvailable();

// Why the environment names no display for SDL to open: SDL_VIDEODRIVER asks for its dummy or
// offscreen driver, or none of DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER is set. Empty when
// a display is named; whether it opens, CreateSdlBackend tells.
MORVANE_API std::string SdlDisplayNotNamed();

}  // namespace morvane
