/*
 * Looks up message strings by number and loads PNG bitmaps by name. LoadBitmapResource asks
 * ResourceDirectory for the folder, reads the whole file, then uses the same bytes twice: for
 * decoding and for the palette size. SetResourceDirectory changes the one piece of shared state,
 * so it affects only later loads.
 */
#include "gui/streaming/Resources.h"

#include <map>

#include "core/FileUtils.h"
#include "core/Streams.h"
#include "gfx/Images.h"
#include "gui/settings/SkinPaths.h"

namespace morvane {

std::string LoadStr(int Id) {
    static const std::map<int, std::string> Table{
        {SCloseBar, "Close bar"},
        {SFunctionAvailableFrom, "This function will be available from %s."},
    };
    auto It = Table.find(Id);
    return It == Table.end() ? std::string() : It->second;
}

namespace {

// Empty means that no directory was chosen.
std::string& ChosenDirectory() {
    static std::string Directory;
    return Directory;
}

// The palette folder beside a skins folder ("…/skins/" -> "…/palette/").
std::string PaletteBeside(const std::string& SkinsDir) {
    // With the delimiter left on, ExtractFilePath would return the skins folder itself.
    return ExtractFilePath(ExcludeTrailingPathDelimiter(SkinsDir)) + "palette/";
}

// The palette size of a PNG file: bit depth of an indexed image (colour type 3), else 0.
int PaletteColorsOf(const std::vector<std::uint8_t>& Png) {
    constexpr std::size_t kBitDepth = 24, kColorType = 25;
    if (Png.size() <= kColorType || Png[kColorType] != 3) return 0;
    // A depth of 4 gives 1 << 4 = 16 colours, 8 gives 256.
    return 1 << Png[kBitDepth];
}

}  // namespace

std::string ResourceDirectory() {
    if (!ChosenDirectory().empty()) return ChosenDirectory();
    const std::string Installed = PaletteBeside(InstalledSkinDir());
    // Outside a build tree the installed path is returned even if it does not exist.
    if (DirectoryExists(Installed) || !RunsFromBuildTree()) return Installed;
    return PaletteBeside(BuildTreeSkinDir());
}

void SetResourceDirectory(const std::string& Directory) {
    // Empty stays empty: an added delimiter would block the default.
    ChosenDirectory() = Directory.empty() ? Directory : IncludeTrailingPathDelimiter(Directory);
}

TBitmapResource LoadBitmapResource(const std::string& Name) {
    const std::string Path = ResourceDirectory() + UpperCase(Name) + ".png";
    if (!FileExists(Path)) throw EResNotFound("Resource " + UpperCase(Name) + " not found");
    TMemoryStream Stream;
    Stream.LoadFromFile(Path);
    const std::vector<std::uint8_t> Bytes(Stream.Memory(), Stream.Memory() + Stream.Size());
    TBitmapResource Result;
    Result.Bitmap = DecodePNG(Bytes);
    Result.PaletteColors = PaletteColorsOf(Bytes);
    return Result;
}

}  // namespace morvane
