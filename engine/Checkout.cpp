#include "engine/Checkout.h"

#include "engine/Roots.h"
#include "platform/Folder.h"
#include "platform/Paths.h"

#include <algorithm>

namespace {

using platform::joinPath;

void appendFoldersBelow(const std::string& folder, Lines& folders)
{
    using Kind = platform::FolderEntry::Kind;
    const auto entries = platform::Folder(folder).entries();
    for (const auto& [name, kind] : entries) {
        if (kind == Kind::File || name == "CVS")
            continue;
        folders.push_back(joinPath(folder, name));
        if (kind == Kind::Folder)
            appendFoldersBelow(joinPath(folder, name), folders);
    }
}

/// Only the repository knows which subfolders the module has, so every one counts.
Lines foldersInReach(const CvsRequest& request, const std::string& module, const std::string& newFolder)
{
    Lines folders{newFolder};
    if (request.Comment.empty()) { // "a/b" also enters "a", and may be one of its files
        for (std::size_t end = module.find('/'); end != std::string::npos; end = module.find('/', end + 1))
            folders.push_back(joinPath(request.Target, module.substr(0, end)));
    }
    if (std::ranges::find(request.Options, "-l") == request.Options.end())
        appendFoldersBelow(newFolder, folders);
    return folders;
}

/// The spelling in the first of the folders that has the repository and the login of `root`, else `root`.
std::string spellingIn(const Lines& folders, const std::string& root)
{
    for (const std::string& folder : folders) {
        if (std::string own = storedRoot(folder); !own.empty() && sameRepository(own, root) && sameLogin(own, root))
            return own;
    }
    return root;
}

CheckoutSite refused(const std::string& folder, std::string_view reason)
{
    return {{}, "Nothing was checked out: " + folder + std::string(reason)};
}

} // namespace

std::string checkoutFolder(std::string_view target, std::string_view module, std::string_view checkoutAs)
{
    if (checkoutAs.starts_with('/'))
        return std::string(checkoutAs);
    return joinPath(target, checkoutAs.empty() ? module : checkoutAs);
}

CheckoutSite checkoutSite(const CvsRequest& request)
{
    const std::string module = platform::join(request.Files, " ");
    const std::string newFolder = checkoutFolder(request.Target, module, request.Comment);

    std::string root;
    for (const std::string& folder : foldersInReach(request, module, newFolder)) {
        const std::string own = storedRoot(folder);
        if (!own.empty() && !sameRepository(own, request.Folder))
            return refused(folder, " is a working folder of another repository, " + withoutPassword(own));
        if (root.empty())
            root = own;
    }
    if (root.empty()) {
        const std::string parent = platform::folderPart(platform::withoutTrailingSlash(newFolder));
        root = spellingIn({parent, request.Target}, request.Folder);
    }

    // Such a root goes to cvs in the environment, and the target's own CVS/Root would override that.
    if (const std::string own = storedRoot(request.Target); holdsPassword(root) && !own.empty() && own != root)
        return refused(newFolder, " has a password in its root and lies in another working copy. Use Update there.");
    if (sameLogin(root, request.Folder))
        return {root};
    return {.root = root,
            .remark = "Instead of the profile's root, the working copy's own is used: " + withoutPassword(root)};
}
