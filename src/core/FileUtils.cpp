// File-name helpers.

#include "core/FileUtils.h"

#include <sys/stat.h>

namespace morvane {

// Splits and joins paths by searching for the last delimiter or dot, then answers two questions
// about the file system with stat. The string helpers never touch the disk, so a path need not
// exist. ExtractFileExt and ChangeFileExt share ExtensionDot and so agree on where an extension
// starts.
std::string IncludeTrailingPathDelimiter(std::string_view Path) {
    std::string R(Path);
    if (R.empty() || R.back() != PathDelim) R += PathDelim;
    return R;
}

std::string ExcludeTrailingPathDelimiter(std::string_view Path) {
    std::string R(Path);
    // The root stays "/".
    while (R.size() > 1 && R.back() == PathDelim) R.pop_back();
    return R;
}

std::string ExtractFilePath(std::string_view FileName) {
    const std::size_t P = FileName.rfind(PathDelim);
    // P + 1 keeps the delimiter, so "/name" gives "/".
    return P == std::string_view::npos ? std::string() : std::string(FileName.substr(0, P + 1));
}

std::string ExtractFileName(std::string_view FileName) {
    const std::size_t P = FileName.rfind(PathDelim);
    return std::string(P == std::string_view::npos ? FileName : FileName.substr(P + 1));
}

namespace {

// Byte offset of the extension's dot in FileName, or npos.
std::size_t ExtensionDot(std::string_view FileName) {
    const std::size_t Slash = FileName.rfind(PathDelim);
    const std::size_t NameStart = Slash == std::string_view::npos ? 0 : Slash + 1;
    const std::size_t Dot = FileName.rfind('.');
    // A dot before NameStart belongs to a directory, as in "a.b/c"; one exactly there starts a
    // name such as ".profile".
    return Dot == std::string_view::npos || Dot <= NameStart ? std::string_view::npos : Dot;
}

}  // namespace

std::string ExtractFileExt(std::string_view FileName) {
    const std::size_t Dot = ExtensionDot(FileName);
    return Dot == std::string_view::npos ? std::string() : std::string(FileName.substr(Dot));
}

std::string ChangeFileExt(std::string_view FileName, std::string_view Extension) {
    const std::size_t Dot = ExtensionDot(FileName);
    // With no extension Dot is npos and substr takes the whole name. Extension brings its own dot:
    // "a.png" with ".jpg" gives "a.jpg".
    return std::string(FileName.substr(0, Dot)) + std::string(Extension);
}

bool FileExists(const std::string& FileName) {
    struct stat St;
    // A failing stat, for whatever reason, counts as not existing.
    return ::stat(FileName.c_str(), &St) == 0 && S_ISREG(St.st_mode);
}

bool DirectoryExists(const std::string& Directory) {
    struct stat St;
    return ::stat(Directory.c_str(), &St) == 0 && S_ISDIR(St.st_mode);
}

}  // namespace morvane
