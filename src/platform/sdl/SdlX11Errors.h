#pragma once
// Keeps one harmless X error that SDL's X11 driver provokes on its own from ending the process.

namespace morvane::sdl {

// Made before SDL starts, so that SDL builds on this handler rather than Xlib's default one and
// puts it back when it shuts down; ended after SDL has shut down. Does nothing without an X11
// display or without libX11.
class TX11ErrorGuard {
  public:
    TX11ErrorGuard();
    ~TX11ErrorGuard();
    TX11ErrorGuard(const TX11ErrorGuard&) = delete;
    TX11ErrorGuard& operator=(const TX11ErrorGuard&) = delete;

  private:
    void* FLibrary = nullptr;  // libX11, held while the handler is in place
};

}  // namespace morvane::sdl
