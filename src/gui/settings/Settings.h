#pragma once
// The settings store: per-user 32-bit values by key and name, kept in a human-readable key file.
//
// The file of a program is $MORVANE_SETTINGS when that is set, else
// <config>/morvane/<product>.conf, where <config> is $XDG_CONFIG_HOME (when absolute) or
// ~/.config and <product> is SettingsProductName(). It looks like this:
//
//     [Forms\MainForm]
//     Left=100
//     Maximized=0
//
// Keys and names compare without regard to ASCII case, as registry keys do; a byte that would
// break the layout ("%", "=", "]", control bytes, a leading "[", "#", ";" or space, a trailing
// space) is written as %XX. Values are decimal: 0 … 4294967295, or -2147483648 … -1 for the same
// bit patterns written as signed numbers.
//
// Every write takes an advisory lock (flock on "<file>.lock", never through a link), re-reads
// the file, changes the one value and replaces the file atomically (a temporary file of a new,
// unique name in the same folder, written and fsync'ed, renamed over the old one, then the folder
// fsync'ed). So programs writing at the same time lose nothing, a crash at any point leaves
// either the old or the new file, and a failed write leaves no temporary file. Reading takes no
// lock: it always sees a whole file. A settings path that is a symbolic link is written through
// to its target; the link stays. Only a regular file of at most kMaxSettingsFileSize bytes is
// read (gui/SettingsFiles.h); anything else raises EOSError.
//
// A file that cannot be parsed in full (a line that is neither a comment, a [key], nor
// name=value with a 32-bit value) is repaired: a clean file with the values that could be read
// is written, the damaged file is kept under the first free name of "<file>~", "<file>~2", …
// (never over an earlier one), the clean file takes its place, and one warning is reported. When
// the repair fails (a full disk, a read-only folder), the damaged file stays as it is, reading
// still yields its readable values, writing raises EOSError, and that is reported once. A value
// outside 32 bits is such a line: it is no stored value.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/Export.h"

namespace morvane {

class MORVANE_API TSettingsFile {
  public:
    explicit TSettingsFile(std::string FileName);

    const std::string& FileName() const { return FFileName; }

    // The stored value, or nothing when there is none (also when the file does not exist).
    // A file that exists but cannot be read raises EOSError.
    std::optional<std::uint32_t> Read(const std::string& Key, const std::string& Name) const;
    // Whether the key holds any value.
    bool KeyExists(const std::string& Key) const;
    // Stores the value, creating the file and its folder when needed. Raises EOSError when the
    // file cannot be written; the file then keeps what it held.
    void Write(const std::string& Key, const std::string& Name, std::uint32_t Value);
    // Removes a value; false when there was none.
    bool Erase(const std::string& Key, const std::string& Name);

  private:
    std::string FFileName;
};

// The program's settings file, as described at the top.
MORVANE_API std::string SettingsFileName();
// The product name that chooses the file; by default the program's name.
MORVANE_API std::string SettingsProductName();
MORVANE_API void SetSettingsProductName(const std::string& Name);
// The program's store (on SettingsFileName(), looked up at every call).
MORVANE_API TSettingsFile ProductSettings();

// Where the store's warnings go, one line each; by default standard error.
using TSettingsWarningHandler = std::function<void(const std::string& Message)>;
// An empty handler restores the default.
MORVANE_API void SetSettingsWarningHandler(TSettingsWarningHandler Handler);

}  // namespace morvane
