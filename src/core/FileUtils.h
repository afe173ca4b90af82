#pragma once
// File-name helpers in the classic manner: plain string operations on "/"-separated paths, plus
// the two existence checks.

#include <string>
#include <string_view>

namespace morvane {

constexpr char PathDelim = '/';

std::string IncludeTrailingPathDelimiter(std::string_view Path);
std::string ExcludeTrailingPathDelimiter(std::string_view Path);
// "dir/sub/" of "dir/sub/name.png" (with the delimiter); "" without a directory part.
std::string ExtractFilePath(std::string_view FileName);
// "name.png" of "dir/sub/name.png".
std::string ExtractFileName(std::string_view FileName);
// ".png" of "dir/name.png"; "" without an extension (a leading dot of a name is no extension).
std::string ExtractFileExt(std::string_view FileName);
// Replaces (or adds, or with an empty Extension removes) the extension.
std::string ChangeFileExt(std::string_view FileName, std::string_view Extension);

// True for an existing regular file (following links) / an existing directory.
bool FileExists(const std::string& FileName);
bool DirectoryExists(const std::string& Directory);

}  // namespace morvane
