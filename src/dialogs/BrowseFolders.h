#pragma once
// The file-system side of the folder chooser: listing a folder's sub-folders, resolving what
// the user typed, and keeping every answer inside the root.
//
// Paths are canonical (std::filesystem::canonical: absolute, symlinks resolved, no "." or
// ".."), so a symlink that points back up the tree leads to the folder it names and a path
// never grows by going round a loop. A path lies inside a root when the root's components are
// the first components of the path; "/a/bc" is not inside "/a/b".

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/Export.h"

namespace morvane {

// One sub-folder as the list shows it.
struct MORVANE_API TFolderEntry {
    std::string Name;
    bool IsLink = false;     // a symlink to a folder
    std::string LinkTarget;  // what the link says, when IsLink
};

// Lists the sub-folders of a folder (names in any order, "." and ".." left out). Raises an
// Exception whose message tells why when the folder cannot be read.
using TFolderLister = std::function<std::vector<TFolderEntry>(const std::filesystem::path&)>;

// The lister of the file system: entries that are folders or symlinks to folders; entries whose
// kind cannot be told (a dangling or looping link) are left out.
MORVANE_API std::vector<TFolderEntry> ListFileSystemFolders(const std::filesystem::path& Folder);

// Names starting with "." are hidden.
MORVANE_API bool IsHiddenName(const std::string& Name);

// True when Path is Root or lies below it (both canonical).
MORVANE_API bool IsInsideRoot(const std::filesystem::path& Root, const std::filesystem::path& Path);

// The outcome of resolving a path: the canonical folder, or the message why there is none.
struct MORVANE_API TResolvedFolder {
    std::filesystem::path Folder;
    std::string Error;  // empty when Folder is good
    bool Ok() const { return Error.empty(); }
};

// Resolves Text (absolute, or relative to Base) to a canonical folder inside Root: a path
// that does not exist, is not a folder or leads outside Root gives a message instead.
MORVANE_API TResolvedFolder ResolveFolder(const std::string& Text,
                                          const std::filesystem::path& Base,
                                          const std::filesystem::path& Root);

// The canonical form of the Root property: "/" for an empty one. Raises EInvalidOperation when
// the folder does not exist or is not a folder.
MORVANE_API std::filesystem::path CanonicalRoot(const std::string& Root);

}  // namespace morvane
