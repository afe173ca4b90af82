// morvane-gallery: every control of the library on one window.
//
//   morvane-gallery                      opens the window; writes gallery.png when no display is
//                                        named, and fails when the named one cannot be opened
//   morvane-gallery --screenshot F.png   renders the window headless and writes its picture
//   morvane-gallery --page N|TITLE       starts on page N (0-based) or the page of that title
//   morvane-gallery --size WxH           opens the window at that size (never below the least)
//   morvane-gallery --simulate           headless: clicks "Click me" and types "hello" into
//                                        Name before the screenshot, as a user would
//   morvane-gallery --describe           prints the page titles, where the shown page's body
//                                        is and where its named controls are, in client
//                                        coordinates

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "Gallery.h"
#include "GallerySettings.h"
#include "GallerySkins.h"
#include "core/SysUtils.h"
#include "gui/kernel/Application.h"
#include "package/MVPackage.h"
#include "platform/headless/InputDriver.h"
#include "platform/startup/StartupScope.h"

using namespace morvane;

namespace {

struct TOptions {
    std::string Screenshot;
    std::string Page = "0";
    int Width = 0, Height = 0;  // the size asked for with --size, or 0
    bool Simulate = false;
    bool Describe = false;
    bool Help = false, Version = false;
};

const char* const kUsage =
    "usage: morvane-gallery [--screenshot FILE.png] [--page N|TITLE] [--size WxH] [--simulate]\n"
    "                       [--describe]\n"
    "Shows every control of the library on one window; when no display is named it renders\n"
    "the window headless and writes gallery.png.\n"
    "  --screenshot FILE.png  renders the window headless and writes its picture to FILE.png\n"
    "  --page N|TITLE         starts on page N (0-based) or the page of that title\n"
    "  --size WxH             opens the window W x H pixels large (never below the least size)\n"
    "  --simulate             headless: clicks \"Click me\" and types \"hello\" into Name first\n"
    "  --describe             prints the page titles and where the shown page's controls are\n"
    "  --help                 shows this text\n"
    "  --version              shows the version\n";

// A command line that cannot be used: the usage goes to stderr and the exit code is 2.
struct EUsage : EInvalidArgument {
    using EInvalidArgument::EInvalidArgument;
};

TOptions ParseOptions(int argc, char** argv) {
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            options.Help = true;
        } else if (arg == "--version") {
            options.Version = true;
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.Screenshot = argv[++i];
        } else if (arg == "--page" && i + 1 < argc) {
            options.Page = argv[++i];
        } else if (arg == "--size" && i + 1 < argc) {
            const std::string size = argv[++i];
            const std::size_t x = size.find('x');
            if (x == std::string::npos || !TryStrToInt(size.substr(0, x), options.Width) ||
                !TryStrToInt(size.substr(x + 1), options.Height) || options.Width <= 0 ||
                options.Height <= 0)
                throw EUsage("--size wants WIDTHxHEIGHT, as in 1280x720: " + size);
        } else if (arg == "--simulate") {
            options.Simulate = true;
        } else if (arg == "--describe") {
            options.Describe = true;
        } else {
            throw EUsage("unknown argument: " + arg);
        }
    }
    return options;
}

// A page by its index or, ignoring case, its title.
int FindPage(const gallery::TGalleryForm& form, const std::string& page) {
    int index = -1;
    if (TryStrToInt(page, index) && index >= 0 && index < form.PageCount()) return index;
    std::string titles;
    for (int i = 0; i < form.PageCount(); ++i) {
        if (SameText(form.PageTitle(i), page)) return i;
        titles += (i ? ", \"" : "\"") + form.PageTitle(i) + "\"";
    }
    throw EInvalidArgument("no page " + page + " (the pages: 0 to " +
                           IntToStr(form.PageCount() - 1) + ", or " + titles + ")");
}

void Describe(const gallery::TGalleryForm& form) {
    for (int i = 0; i < form.PageCount(); ++i)
        std::printf("page %d %s\n", i, form.PageTitle(i).c_str());
    const gallery::TPageBody& body = form.PageBody(form.PageIndex());
    const TPoint at = body.ClientToParent({0, 0}, &form);
    std::printf("body %d %d %d %d\n", at.X, at.Y, body.Width(), body.Height());
    for (int i = 0; i < form.ComponentCount(); ++i) {
        auto* control = dynamic_cast<const TControl*>(form.Components(i));
        if (!control || control->Name().empty() || !control->Showing()) continue;
        const TPoint p = control->ClientToParent({0, 0}, &form);
        std::printf("control %s %d %d %d %d\n", control->Name().c_str(), p.X, p.Y, control->Width(),
                    control->Height());
    }
    std::fflush(stdout);
}

TControl& Named(const gallery::TGalleryForm& form, const std::string& name) {
    TControl* control = form.FindNamed(name);
    if (!control) throw EInvalidOperation("the gallery has no control named " + name);
    return *control;
}

// What the end-to-end test does with real input, done with the headless input driver.
void SimulateInput(THeadlessBackend& backend, gallery::TGalleryForm& form) {
    form.ShowPage(FindPage(form, "Standard controls"));
    TInputDriver input(backend);
    input.Click(Named(form, "ClickMe"));
    input.Click(Named(form, "TypeHere"));
    input.TypeText("hello");
}

// The pictures the pages paint with, freed when the run ends: declared before the backend's
// scope, they go after the forms that use them.
struct TSkinImages {
    TSkinImages() = default;
    TSkinImages(const TSkinImages&) = delete;
    TSkinImages& operator=(const TSkinImages&) = delete;
    ~TSkinImages() { gallery::FreeSkinImages(); }
};

int RunGallery(const TOptions& options) {
    // A picture when one is asked for or no display is named; a named display that cannot be
    // opened is an error (EDisplayUnavailable, printed by main).
    const bool picture = !options.Screenshot.empty() || options.Simulate;
    // The units start before the first control is made and stop after the last is gone.
    const TPackageScope package;
    const TSkinImages skins;
    const TStartupScope session(picture ? TStartWish::Headless : TStartWish::Window);

    auto* form = new gallery::TGalleryForm(&Application());
    form->ShowPage(FindPage(*form, options.Page));
    if (options.Width > 0)
        form->SetBounds(form->Left(), form->Top(), options.Width, options.Height);
    Application().SetMainForm(form);
    form->Show();
    if (session.Windowed()) {
        gallery::RememberGallerySettings(*form);
        if (options.Describe) Describe(*form);
        Application().Run();
        return 0;
    }
    THeadlessBackend& headless = *session.Headless();
    Application().ProcessMessages();
    if (options.Simulate) SimulateInput(headless, *form);
    if (options.Describe) Describe(*form);
    THeadlessWindow* window = headless.WindowOf(*form);
    if (!window) throw EInvalidOperation("the gallery window was not created");
    const std::string out = options.Screenshot.empty() ? "gallery.png" : options.Screenshot;
    window->SavePNG(out);
    if (picture)
        std::printf("wrote %s\n", out.c_str());
    else
        std::printf("%s: wrote %s\n", session.Note().c_str(), out.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const TOptions options = ParseOptions(argc, argv);
        if (options.Help) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (options.Version) {
            std::puts("morvane-gallery " MORVANE_VERSION);
            return 0;
        }
        return RunGallery(options);
    } catch (const EUsage& e) {
        std::fprintf(stderr, "morvane-gallery: %s\n%s", e.what(), kUsage);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morvane-gallery: %s\n", e.what());
        return 1;
    }
}
