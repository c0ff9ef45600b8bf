/*
 * Draws top-level rows with their beginnings cut to fit the pane, and keeps the selected row out
 * of collapsed branches. The delegate uses one function for both the painted text and the hint, so
 * its own hint appears only where text was cut. Each collapse runs selectVisibleAncestor(), which
 * moves the selection upwards if the row has just been hidden.
 */
#include "ui/widgets/FolderTree.h"

#include <QHelpEvent>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

/// The paths of projects tend to differ at their ends, so in a narrow pane they lose their beginnings.
/// The hint then gives the whole path.
class ProjectPaths : public QStyledItemDelegate {
public:
    explicit ProjectPaths(QTreeView& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& row) const override
    {
        const QSize size = QStyledItemDelegate::sizeHint(option, row);
        // A top-level row asks for no width, so a long path cannot widen the column and make the
        // tree scroll. Deeper rows keep their natural width.
        return {row.parent().isValid() ? size.width() : 0, size.height()};
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& row) override
    {
        const QString whole = row.data().toString();
        if (shownText(row) == whole)
            return QStyledItemDelegate::helpEvent(event, view, option, row);
        // The tip is rich text, so the path is escaped; otherwise a "<" or "&" in it would be read
        // as markup. The "pre" style keeps runs of spaces and prevents wrapping.
        QToolTip::showText(event->globalPos(), "<p style='white-space:pre'>" + whole.toHtmlEscaped(), view);
        return true;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& row) const override
    {
        QStyledItemDelegate::initStyleOption(option, row);
        option->text = shownText(row);
    }

private:
    QString shownText(const QModelIndex& row) const
    {
        const int margins = 4 * (tree_.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        const int room = tree_.viewport()->width() - tree_.indentation() - tree_.iconSize().width() - margins;
        const QString whole = row.data().toString();
        return row.parent().isValid() ? whole : tree_.fontMetrics().elidedText(whole, Qt::ElideLeft, room - 1);
    }

    QTreeView& tree_;
};

} // namespace

FolderTree::FolderTree(QWidget* parent) : OneColumnView(parent)
{
    setItemDelegate(new ProjectPaths(*this));
    connect(this, &QTreeView::collapsed, this, &FolderTree::selectVisibleAncestor);
}

void FolderTree::showSelection()
{
    scrollTo(selectionModel()->selectedIndexes().value(0));
}

void FolderTree::selectVisibleAncestor()
{
    const QModelIndex selected = selectionModel()->selectedIndexes().value(0);
    QModelIndex visible = selected;
    // The climb goes on to the root and overwrites the result at each collapsed ancestor, so the
    // outermost one wins. With a/b/c selected and both a and a/b collapsed, a is chosen. Without a
    // selection the loop does not run and nothing changes.
    for (QModelIndex above = selected.parent(); above.isValid(); above = above.parent()) {
        if (!isExpanded(above))
            visible = above;
    }
    if (visible != selected)
        selectionModel()->setCurrentIndex(visible, QItemSelectionModel::ClearAndSelect);
}
