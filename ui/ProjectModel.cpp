/*
 * Presents a tree of folders to Qt's views. An index carries the address of its node, so a node
 * must not move while indexes to it are in use. The root is never shown and corresponds to the
 * invalid index, which nodeAt and indexOf translate in both directions.
 */
#include "ui/ProjectModel.h"

#include "ui/Text.h"

ProjectModel::ProjectModel() : leafIcon_(":/folder-leaf.svg"), branchIcon_(":/folder-closed.svg")
{
    // A view draws the "on" state of an icon for an expanded node.
    branchIcon_.addFile(":/folder-open.svg", {}, QIcon::Normal, QIcon::On);
}

void ProjectModel::add(const std::string& folder)
{
    // The new project is announced as the last top-level row: with two present, it is row 2.
    beginInsertRows({}, rowCount({}), rowCount({}));
    tree_.add(folder);
    endInsertRows();
}

void ProjectModel::remove(const FolderNode& node)
{
    // Taken before the removal, because `node` is gone afterwards. The root has no parent and must
    // not be passed.
    const QModelIndex above = indexOf(*node.Parent);
    beginRemoveRows(above, node.Row, node.Row);
    tree_.remove(node);
    endRemoveRows();
    if (above.isValid())
        emit dataChanged(above, above); // it may be a leaf now
}

void ProjectModel::clear()
{
    beginResetModel();
    tree_ = {};
    endResetModel();
}

const FolderNode& ProjectModel::nodeAt(const QModelIndex& place) const
{
    return place.isValid() ? *static_cast<const FolderNode*>(place.constInternalPointer()) : tree_.root();
}

QModelIndex ProjectModel::indexOf(const FolderNode& node) const
{
    return node.Parent ? createIndex(node.Row, 0, &node) : QModelIndex();
}

QModelIndex ProjectModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex rejects rows outside the children, so the vector access stays in range.
    return hasIndex(row, column, parent) ? indexOf(*nodeAt(parent).Children[static_cast<std::size_t>(row)])
                                         : QModelIndex();
}

QModelIndex ProjectModel::parent(const QModelIndex& child) const
{
    // For a top-level folder the parent is the root, which gives the invalid index that Qt
    // expects.
    return child.isValid() ? indexOf(*nodeAt(child).Parent) : QModelIndex();
}

int ProjectModel::rowCount(const QModelIndex& parent) const
{
    return static_cast<int>(nodeAt(parent).Children.size());
}

int ProjectModel::columnCount(const QModelIndex& /*parent*/) const
{
    return 1;
}

QVariant ProjectModel::data(const QModelIndex& place, int role) const
{
    if (!place.isValid())
        return {};
    const FolderNode& node = nodeAt(place);
    if (role == Qt::DisplayRole)
        return toText(node.Text);
    if (role == Qt::DecorationRole)
        return node.Children.empty() ? leafIcon_ : branchIcon_;
    return {};
}
