// morvane-skingen: draws the default skin set and writes it into a folder.
//
//   morvane-skingen [--out DIR] [--sheet FILE] [--previews DIR]
//
// --out DIR       the folder to write into (default: the current one); skins go to
//                 DIR/skins, palette bitmaps to DIR/palette
// --sheet FILE    also writes a contact sheet of controls assembled from the written files
// --previews DIR  also writes every image 4x enlarged over a checkerboard

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "Painters.h"
#include "Sheet.h"
#include "gfx/Images.h"

namespace morvane::skingen {

SkinSet MakeDefaultSkins() {
    SkinSet set;
    AddButtonSkins(set);
    AddTabSkins(set);
    AddTreeSkins(set);
    AddHeaderSkins(set);
    AddIcons(set);
    AddPaletteBitmaps(set);
    return set;
}

namespace {

struct Options {
    std::string Out = ".";
    std::string Sheet, Previews;
};

bool ParseArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        if (arg == "--out")
            options.Out = argv[++i];
        else if (arg == "--sheet")
            options.Sheet = argv[++i];
        else if (arg == "--previews")
            options.Previews = argv[++i];
        else
            return false;
    }
    return true;
}

int Run(const Options& options) {
    const SkinSet set = MakeDefaultSkins();
    std::vector<std::string> paths;
    for (const SkinImage& image : set.Images()) {
        const std::filesystem::path file = std::filesystem::path(options.Out) / image.Path;
        std::filesystem::create_directories(file.parent_path());
        SavePNG(*image.Bitmap, file.string(), image.Options);
        paths.push_back(image.Path);
    }
    std::printf("wrote %zu images into %s\n", paths.size(), options.Out.c_str());
    if (!options.Sheet.empty()) WriteContactSheet(options.Out, paths, options.Sheet);
    if (!options.Previews.empty()) WritePreviews(options.Out, paths, options.Previews);
    return 0;
}

}  // namespace

}  // namespace morvane::skingen

const char* const kUsage =
    "usage: morvane-skingen [--out DIR] [--sheet FILE] [--previews DIR]\n"
    "Draws the default skin set: skins into DIR/skins, palette bitmaps into DIR/palette.\n"
    "  --out DIR       the folder to write into (default: the current folder)\n"
    "  --sheet FILE    also writes a contact sheet of controls made from the written files\n"
    "  --previews DIR  also writes every image 4x enlarged over a checkerboard\n"
    "  --help          shows this text\n"
    "  --version       shows the version\n";

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (argc == 2 && first == "--help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && first == "--version") {
        std::puts("morvane-skingen " MORVANE_VERSION);
        return 0;
    }
    morvane::skingen::Options options;
    if (!morvane::skingen::ParseArguments(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    try {
        return morvane::skingen::Run(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "morvane-skingen: %s\n", e.what());
        return 1;
    }
}
