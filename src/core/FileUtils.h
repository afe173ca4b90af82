#pragma once
// File-name helpers in the classic manner: plain string operations on "/"-separated paths, plus
// the two existence checks.

#include <string>
#include <string_view>

#include "core/Export.h"

namespace morvane {

constexpr char PathDelim = '/';

MORVANE_API std::string IncludeTrailingPathDelimiter(std::string_view Path);
MORVANE_API std::string ExcludeTrailingPathDelimiter(std::string_view Path);
// "dir/sub/" of "dir/sub/name.png" (with the delimiter); "" without a directory part.
MORVANE_API std::string ExtractFilePath(std::string_view FileName);
// "name.png" of "dir/sub/name.png".
MORVANE_API std::string ExtractFileName(std::string_view FileName);
// ".png" of "dir/name.png"; "" without an extension (a leading dot of a name is no extension).
MORVANE_API std::string ExtractFileExt(std::string_view FileName);
// Replaces (or adds, or with an empty Extension removes) the extension.
MORVANE_API std::string ChangeFileExt(std::string_view FileName, std::string_view Extension);

// True for an existing regular file (following links) / an existing directory.
MORVANE_API bool FileExists(const std::string& FileName);
MORVANE_API bool DirectoryExists(const std::string& Directory);

}  // namespace morvane
