/*
 * Scans project folders into a tree of nodes and finds places in it: a node's path, the node above
 * it, or the node nearest to a path. A parent owns its children, and each child points back
 * through Parent and Row, so whatever adds or removes nodes must keep Row equal to the index in
 * Children. The root has no parent; that is how a project, whose Text is a path, is told from a
 * subfolder, whose Text is a bare name.
 */
#include "engine/ProjectTree.h"

#include "engine/Ignore.h"
#include "platform/Folder.h"
#include "platform/Paths.h"

#include <algorithm>

namespace {

using Kind = platform::FolderEntry::Kind;

FolderNode& appendChild(FolderNode& parent, std::string text)
{
    // The node lives on the heap, so the returned reference stays good when more siblings make
    // Children grow.
    FolderNode& child = *parent.Children.emplace_back(std::make_unique<FolderNode>());
    child.Text = std::move(text);
    child.Parent = &parent;
    child.Row = static_cast<int>(parent.Children.size()) - 1;
    return child;
}

void AddSubFolders(FolderNode& parent, const platform::Folder& folder, const Lines& userPatterns)
{
    auto entries = folder.entries();
    const bool hasOwnPatterns =
        std::ranges::find(entries, IgnoreFileName, &platform::FolderEntry::name) != entries.end();
    const Lines ownPatterns = hasOwnPatterns ? withFolderPatterns({}, parent.FullPath()) : Lines();

    for (platform::FolderEntry& entry : entries) {
        // The user's patterns go down with the recursion, while a folder's own patterns hold for
        // its direct entries. What is neither File nor Folder gets a node but is not entered.
        if (entry.kind == Kind::File || entry.name == "CVS" || matchesAny(userPatterns, entry.name)
            || matchesAny(ownPatterns, entry.name))
            continue;
        FolderNode& child = appendChild(parent, std::move(entry.name));
        if (entry.kind == Kind::Folder)
            AddSubFolders(child, platform::Folder(folder, child.Text), userPatterns);
    }
}

/// Follows `rest`, a run of names that each end with a slash, as far as there are nodes.
const FolderNode* descend(const FolderNode* node, std::string_view& rest)
{
    while (!rest.empty()) {
        const std::string_view name = rest.substr(0, rest.find('/'));
        const auto child = std::ranges::find_if(node->Children, [&](const auto& each) { return each->Text == name; });
        if (child == node->Children.end())
            break;
        node = child->get();
        rest.remove_prefix(name.size() + 1);
    }
    return node;
}

} // namespace

std::string FolderNode::FullPath() const
{
    return Parent && Parent->Parent ? platform::joinPath(Parent->FullPath(), Text) : Text;
}

const FolderNode* FolderNode::predecessor() const
{
    if (Row == 0)
        return Parent && Parent->Parent ? Parent : nullptr;
    // The row above is the last one of the previous sibling's expanded subtree, so this follows
    // the last child down to a leaf.
    const FolderNode* node = Parent->Children[static_cast<std::size_t>(Row) - 1].get();
    while (!node->Children.empty())
        node = node->Children.back().get();
    return node;
}

Lines ProjectTree::projectFolders() const
{
    Lines folders;
    for (const auto& project : root_->Children)
        folders.push_back(project->Text);
    return folders;
}

void ProjectTree::add(const std::string& folder)
{
    AddSubFolders(appendChild(*root_, folder), platform::Folder(folder), userIgnorePatterns());
}

void ProjectTree::remove(const FolderNode& node)
{
    auto& siblings = node.Parent->Children;
    // The erase destroys the node with its subtree, so `node` must not be used from here on. The
    // siblings behind it move up by one.
    for (auto later = siblings.erase(siblings.begin() + node.Row); later != siblings.end(); ++later)
        --(*later)->Row;
}

const FolderNode* ProjectTree::nearest(std::string_view path, int preferredProject) const
{
    // The slash on both sides keeps the project "/a/b" from claiming "/a/bc".
    const std::string wanted = platform::withTrailingSlash(path);
    const FolderNode* best = nullptr;
    std::size_t leastLeft = wanted.size();
    for (const auto& project : root_->Children) {
        const std::string prefix = platform::withTrailingSlash(project->Text);
        if (!wanted.starts_with(prefix))
            continue;
        std::string_view rest = std::string_view(wanted).substr(prefix.size());
        const FolderNode* const node = descend(project.get(), rest);
        // What is left of the path measures the distance. For "/a/b/c/" and the project "/a" with
        // a node for b but none for c, "c/" is left, which is 2. On a tie the earlier project
        // stays unless this one is preferred.
        if (rest.size() < leastLeft || (rest.size() == leastLeft && project->Row == preferredProject)) {
            best = node;
            leastLeft = rest.size();
        }
    }
    return best;
}
