#pragma once
// The SDL2 backend: real windows, real input and real time. A program picks it at start-up:
//
//     if (SdlDisplayAvailable()) {
//         const TBackendScope Session(CreateSdlBackend());
//         ...
//     }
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

// Why the display the environment names (DISPLAY or WAYLAND_DISPLAY, with no dummy video driver
// forced) cannot be opened; empty when it can, or when no display is named. A program that was
// asked for a window reports this instead of falling back to the headless backend.
MORVANE_API std::string SdlNamedDisplayProblem();

}  // namespace morvane
