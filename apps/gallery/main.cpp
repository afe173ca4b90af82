// morvane-gallery: every control of the library on one window.
//
//   morvane-gallery                      opens the window (headless screenshot without a display)
//   morvane-gallery --screenshot F.png   renders the window headless and writes its picture
//   morvane-gallery --page N             starts on page N (0-based)

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "Gallery.h"
#include "core/SysUtils.h"
#include "gui/Application.h"
#include "gui/Backend.h"
#include "platform/headless/HeadlessBackend.h"
#ifdef MORVANE_HAS_SDL
#include "platform/sdl/SdlBackend.h"
#endif

using namespace morvane;

namespace {

struct TOptions {
    std::string Screenshot;
    int Page = 0;
};

TOptions ParseOptions(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--screenshot" && i + 1 < argc) {
            options.Screenshot = argv[++i];
        } else if (arg == "--page" && i + 1 < argc) {
            options.Page = StrToIntDef(argv[++i], 0);
        } else {
            throw EInvalidArgument("unknown argument: " + arg +
                                   " (use --screenshot FILE.png, --page N)");
        }
    }
    return options;
}

bool UseDisplay(const TOptions& options) {
#ifdef MORVANE_HAS_SDL
    return options.Screenshot.empty() && SdlDisplayAvailable();
#else
    (void)options;
    return false;
#endif
}

int RunGallery(const TOptions& options) {
    const bool display = UseDisplay(options);
#ifdef MORVANE_HAS_SDL
    if (display) SetBackend(CreateSdlBackend());
#endif
    THeadlessBackend* headless = nullptr;
    if (!display) {
        auto backend = std::make_unique<THeadlessBackend>();
        headless = backend.get();
        SetBackend(std::move(backend));
    }

    auto* form = new gallery::TGalleryForm(&Application());
    form->ShowPage(options.Page);
    Application().SetMainForm(form);
    if (display) {
        Application().Run();
    } else {
        const std::string out = options.Screenshot.empty() ? "gallery.png" : options.Screenshot;
        form->Show();
        Application().ProcessMessages();
        THeadlessWindow* window = headless->WindowOf(*form);
        if (!window) throw EInvalidOperation("the gallery window was not created");
        window->SavePNG(out);
        std::printf("wrote %s\n", out.c_str());
    }
    ResetBackend();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return RunGallery(ParseOptions(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morvane-gallery: %s\n", e.what());
        return 1;
    }
}
