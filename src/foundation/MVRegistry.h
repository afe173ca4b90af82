#pragma once
// The application-data directory and the product registry of the maker's base package.
//
// The product registry is the settings store (gui/Settings.h): a per-user file of 32-bit
// values, one value per key and name. Results follow the registry's convention: 0 means done.

#include <cstdint>
#include <string>

#include "core/Export.h"

namespace morvane {

// Results of the registry helpers.
constexpr int ERROR_SUCCESS = 0;
constexpr int ERROR_FILE_NOT_FOUND = 2;     // no such value (or, for writing, no such key)
constexpr int ERROR_READ_FAULT = 30;        // the settings file cannot be read
constexpr int ERROR_WRITE_FAULT = 29;       // the settings file cannot be written
constexpr int ERROR_NOT_ENOUGH_MEMORY = 8;  // memory ran out; nothing was changed

// The application-data directory: skin, glyph and logo file names are appended to it. It
// always ends with a separator. Until a program sets it, it is DefaultAppDataDir().
MORVANE_API const std::string& CurAppDataDir();
// Sets it (a separator is added when missing); an empty Dir returns to the default.
MORVANE_API void SetCurAppDataDir(const std::string& Dir);
// $MORVANE_APPDATA when set, else the installed skin folder (found beside the installed
// library or program, gui/settings/SkinPaths.h) when it exists, else, for a program run from
// the build tree, the source tree's assets/skins/; looked up at every call. When the folder
// CurAppDataDir settles on does not exist, one line on stderr names it.
MORVANE_API std::string DefaultAppDataDir();

// Reads a value: ERROR_SUCCESS and Value set when it exists; otherwise Value := Default and
// the result tells why (ERROR_FILE_NOT_FOUND, ERROR_READ_FAULT, ERROR_NOT_ENOUGH_MEMORY).
// No helper lets an exception escape.
MORVANE_API int GetProductRegDWORDValue(const std::string& Key, const std::string& Name,
                                        std::uint32_t& Value, std::uint32_t Default);
// The same for a signed value (the stored bit pattern read as a 32-bit signed number).
// Reserved is there for the classic signature and ignored; callers pass 0.
MORVANE_API int GetProductRegIntValue(const std::string& Key, const std::string& Name, int& Value,
                                      int Default, int Reserved);
// Writes a value. The flags:
//   CanCreate — True: the key is created when it holds no value yet. False: only a key that
//               exists already is written to; otherwise nothing is written and the result is
//               ERROR_FILE_NOT_FOUND.
//   AllUsers  — ignored: the store is per user, there is no machine-wide part.
//   Volatile  — ignored: every value is kept on disk at once.
// ERROR_WRITE_FAULT when the file cannot be written (it then keeps what it held).
MORVANE_API int SetProductRegDWORDValue(const std::string& Key, const std::string& Name,
                                        std::uint32_t Value, bool CanCreate, bool AllUsers,
                                        bool Volatile);

}  // namespace morvane
