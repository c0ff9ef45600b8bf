// Shows a ProjectTree in a tree view.
#pragma once

#include "engine/ProjectTree.h"

#include <QAbstractItemModel>
#include <QIcon>

// Adapts a folder tree held by value to Qt's item model interface, so that a view can show it. The
// tree is readable from outside only as const; changes go through add, remove and clear, because
// Qt requires a model to announce them to its views.
class ProjectModel : public QAbstractItemModel {
public:
    ProjectModel();

    const ProjectTree& tree() const { return tree_; }
    void add(const std::string& folder);
    void remove(const FolderNode& node);
    void clear();

    const FolderNode& nodeAt(const QModelIndex& place) const;
    QModelIndex indexOf(const FolderNode& node) const;

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& place, int role) const override;

private:
    // References handed out by tree() end with this model.
    ProjectTree tree_;
    QIcon leafIcon_;
    QIcon branchIcon_;
};
