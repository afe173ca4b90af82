#pragma once
// The files the headers and the picture control read by name: skin pictures, logos and
// pictures named relative to the application-data directory, and the message the headers show
// when their skin pictures are missing.

#include <string>

namespace morvane {

class TBitmap32;

// The path a file name stands for: an absolute name as it is; a relative one inside
// CurAppDataDir(), with '\' read as a separator. A name that climbs out of the folder (a ".."
// part) stands for no file: the result is empty, and loading it fails as a missing file does.
std::string PanelFilePath(const std::string& Name);

// Loads the PNG file Name (through PanelFilePath) into Logo with its alpha channel; Logo then
// draws by blending. An empty Name empties Logo. False, with Logo untouched, when the file
// cannot be read or decoded.
bool LoadPanelLogo(const std::string& Name, TBitmap32& Logo);

// "Missing images in directory "<CurAppDataDir()>"!"
std::string MissingImagesMessage();

}  // namespace morvane
