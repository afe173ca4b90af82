#pragma once
// The package's resources: its string table and its bitmaps.
//
// Strings are found by number (LoadStr); bitmaps by name, as PNG files named after the resource
// in upper case ("TALPROGRESSBAR.png") in the resource directory: the one a program set, else
// the installed share/morvane/palette, else the build tree's assets/palette.

#include <memory>
#include <string>

#include "core/Export.h"
#include "core/SysUtils.h"
#include "gfx/Bitmap32.h"

namespace morvane {

// String resource numbers.
constexpr int SCloseBar = 65520;
constexpr int SFunctionAvailableFrom = 65521;  // takes the program's name (%s)

// The string with that number; "" when the table has none.
MORVANE_API std::string LoadStr(int Id);

class MORVANE_API EResNotFound : public Exception {
  public:
    using Exception::Exception;
};

struct MORVANE_API TBitmapResource {
    std::unique_ptr<TBitmap32> Bitmap;
    // Colours of the stored palette (16, 256), or 0 for a true-colour image.
    int PaletteColors = 0;
};

// Loads the bitmap resource of that name (case-insensitive); raises EResNotFound when there is
// none and EInvalidGraphic when its file cannot be decoded.
MORVANE_API TBitmapResource LoadBitmapResource(const std::string& Name);

// The directory bitmap resources are read from, ending with a path delimiter. An empty
// Directory goes back to the default.
MORVANE_API std::string ResourceDirectory();
MORVANE_API void SetResourceDirectory(const std::string& Directory);

}  // namespace morvane
