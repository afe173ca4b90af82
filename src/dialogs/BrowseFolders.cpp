// The folder chooser's file-system side: listing, resolving and the root check.

#include "dialogs/BrowseFolders.h"

#include <system_error>

#include "core/SysUtils.h"

namespace fs = std::filesystem;

namespace morvane {

// Reads folders from the file system and decides which paths the chooser may open.
// ListFileSystemFolders supplies the rows. ResolveFolder turns typed text or a row's name into a
// canonical path and lets IsInsideRoot compare it with the root, and CanonicalRoot gives a root
// that same form. ResolveFolder reports a bad path as a message in its result, while
// ListFileSystemFolders and CanonicalRoot throw.
std::vector<TFolderEntry> ListFileSystemFolders(const fs::path& Folder) {
    std::error_code Ec;
    fs::directory_iterator It(Folder, fs::directory_options::none, Ec);
    if (Ec) throw Exception(Ec.message());
    std::vector<TFolderEntry> Result;
    for (; It != fs::directory_iterator(); It.increment(Ec)) {
        if (Ec) throw Exception(Ec.message());
        std::error_code StatusEc;
        // is_directory follows links, so a link to a folder passes; the separate error code lets
        // one unreadable entry be skipped without ending the listing.
        if (!fs::is_directory(It->path(), StatusEc) || StatusEc) continue;
        TFolderEntry Entry;
        Entry.Name = It->path().filename().string();
        Entry.IsLink = It->is_symlink(StatusEc) && !StatusEc;
        if (Entry.IsLink) Entry.LinkTarget = fs::read_symlink(It->path(), StatusEc).string();
        Result.push_back(std::move(Entry));
    }
    // A failed increment makes the iterator equal to the end, so the loop stops and the error is
    // caught here.
    if (Ec) throw Exception(Ec.message());
    return Result;
}

bool IsHiddenName(const std::string& Name) {
    return !Name.empty() && Name[0] == '.';
}

// For the root /a/b, the path /a runs out of components before b and fails, while /a/b itself
// passes.
bool IsInsideRoot(const fs::path& Root, const fs::path& Path) {
    auto P = Path.begin();
    for (const fs::path& Part : Root) {
        if (Part.empty()) continue;  // a trailing separator
        if (P == Path.end() || *P != Part) return false;
        ++P;
    }
    return true;
}

TResolvedFolder ResolveFolder(const std::string& Text, const fs::path& Base, const fs::path& Root) {
    const std::string Typed = Trim(Text);
    if (Typed.empty()) return {{}, "Type the path of a folder."};
    const fs::path Given(Typed);
    const fs::path Full = Given.is_absolute() ? Given : Base / Given;
    std::error_code Ec;
    // Resolving comes before the root check: with base and root /a/b, "../c" becomes /a/c, and c
    // differs from b.
    const fs::path Canonical = fs::canonical(Full, Ec);
    if (Ec) return {{}, "The folder \"" + Typed + "\" does not exist."};
    if (!fs::is_directory(Canonical, Ec)) return {{}, "\"" + Typed + "\" is not a folder."};
    if (!IsInsideRoot(Root, Canonical))
        return {{}, "\"" + Typed + "\" is outside \"" + Root.string() + "\"."};
    return {Canonical, {}};
}

fs::path CanonicalRoot(const std::string& Root) {
    if (Root.empty()) return fs::path("/");
    std::error_code Ec;
    // A root given through a link has to be resolved, or the canonical paths below it would not
    // match its components.
    const fs::path Canonical = fs::canonical(fs::path(Root), Ec);
    if (Ec) throw EInvalidOperation("The root folder \"" + Root + "\" does not exist");
    if (!fs::is_directory(Canonical, Ec))
        throw EInvalidOperation("The root \"" + Root + "\" is not a folder");
    return Canonical;
}

}  // namespace morvane
