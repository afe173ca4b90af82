/*
 * Chooses the backend once, at construction: a null result from WindowBackend selects the headless
 * one, and FScope then takes ownership of whichever was made.
 */
#include "platform/startup/StartupScope.h"

#ifdef MORVANE_HAS_SDL
#include "platform/sdl/SdlBackend.h"
#endif

namespace morvane {

namespace {

// The SDL backend, or nullptr with Note set to why the run goes headless.
std::unique_ptr<IBackend> WindowBackend(TStartWish Wish, std::string& Note) {
    if (Wish == TStartWish::Headless) {
        Note = "the program asked for no window";
        return nullptr;
    }
#ifdef MORVANE_HAS_SDL
    // An empty note means SDL may be tried, and it stays empty for a windowed run.
    Note = SdlDisplayNotNamed();
    if (!Note.empty()) return nullptr;
    try {
        return CreateSdlBackend();
    } catch (const Exception& E) {
        // Only the message is carried over; the throw leaves the constructor before FScope is
        // filled.
        throw EDisplayUnavailable(E.Message());
    }
#else
    Note = "the library was built without the SDL backend (MORVANE_SDL=OFF)";
    return nullptr;
#endif
}

}  // namespace

TStartupScope::TStartupScope(TStartWish Wish, TExceptionPolicy Policy) {
    std::unique_ptr<IBackend> Backend = WindowBackend(Wish, FNote);
    if (!Backend) {
        auto Headless = std::make_unique<THeadlessBackend>();
        // Taken before the move, which empties Headless but leaves the object at the same address.
        FHeadless = Headless.get();
        Backend = std::move(Headless);
    }
    FScope.emplace(std::move(Backend));
    Application().SetExceptionPolicy(Policy);
}

TStartupScope::~TStartupScope() = default;

}  // namespace morvane
