// SDL ends an event wait by sending an event to its newest window over a second display
// connection. When that window is destroyed at the same moment (a popup menu closing on the
// very click that woke the loop), the server may take the destruction first and answer the late
// wake-up with BadWindow. SDL never reads that connection until it closes it at shutdown, and
// Xlib's default handler then ends the process with status 1. The wake-up has done its job, so
// exactly that error is let pass; every other error goes on to Xlib's default handler.
//
// SDL keeps the handler it finds when it starts and puts it back when it ends, just before it
// closes that connection: so this one goes in first. libX11 is loaded here for that (the same
// library SDL then uses); only its headers are needed to build.

#include "platform/sdl/SdlX11Errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

#include <cstdlib>

namespace morvane::sdl {

namespace {

using TSetErrorHandler = XErrorHandler (*)(XErrorHandler);

XErrorHandler gPreviousHandler = nullptr;  // set while a guard is in place

int TolerateLateWakeUps(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return gPreviousHandler ? gPreviousHandler(display, error) : 0;
}

TSetErrorHandler SetErrorHandlerIn(void* library) {
    return reinterpret_cast<TSetErrorHandler>(dlsym(library, "XSetErrorHandler"));
}

}  // namespace

TX11ErrorGuard::TX11ErrorGuard() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return;
    FLibrary = dlopen("libX11.so.6", RTLD_LAZY);
    if (!FLibrary) return;
    const TSetErrorHandler setHandler = SetErrorHandlerIn(FLibrary);
    if (!setHandler) {
        dlclose(FLibrary);
        FLibrary = nullptr;
        return;
    }
    gPreviousHandler = setHandler(TolerateLateWakeUps);
}

TX11ErrorGuard::~TX11ErrorGuard() {
    if (!FLibrary) return;
    if (const TSetErrorHandler setHandler = SetErrorHandlerIn(FLibrary))
        setHandler(gPreviousHandler);
    gPreviousHandler = nullptr;
    dlclose(FLibrary);
}

}  // namespace morvane::sdl
