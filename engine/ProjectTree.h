// The project folders with their subfolders, as they were when they were last scanned.
#pragma once

#include "platform/Text.h"

#include <memory>

struct FolderNode {
    std::string Text; ///< A project folder's path as it was given, or a subfolder's name.
    FolderNode* Parent = nullptr;
    int Row = 0; ///< The place among the parent's children.
    std::vector<std::unique_ptr<FolderNode>> Children;

    std::string FullPath() const;

    /// The node above this one when the whole tree is expanded; null for the first.
    const FolderNode* predecessor() const;
};

class ProjectTree {
public:
    /// The invisible parent of the project folders.
    const FolderNode& root() const { return *root_; }
    Lines projectFolders() const;

    /// Scans `folder` and appends it as a project.
    void add(const std::string& folder);
    void remove(const FolderNode& node);

    /// The node of `path`, else of its nearest ancestor, else null. A folder can be in the tree more
    /// than once: the project in row `preferredProject` wins, then the first.
    const FolderNode* nearest(std::string_view path, int preferredProject = 0) const;

private:
    std::unique_ptr<FolderNode> root_ = std::make_unique<FolderNode>();
};
