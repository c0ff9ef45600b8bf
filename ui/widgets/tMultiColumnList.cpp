/*
 * Shows a row model as a flat table, sizes its first column and translates between row numbers and
 * selection ranges. setRowModel() has to come before fitNames() and the selection methods, because
 * it installs the model and sets the least name width. After that, fitNames() and changes of the
 * list's width both lead to sizeNameColumn(), which gives up once the user has dragged the first
 * column.
 */
#include "ui/widgets/tMultiColumnList.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QWindow>

#include <algorithm>

namespace {

constexpr int NameCharactersThatFit = 40;

class MiddleElided : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& cell) const override
    {
        QStyledItemDelegate::initStyleOption(option, cell);
        option->textElideMode = Qt::ElideMiddle;
    }
};

} // namespace

tMultiColumnList::tMultiColumnList(QWidget* parent) : QTreeView(parent)
{
    setSelectionMode(ExtendedSelection);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    viewport()->setBackgroundRole(QPalette::Window);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
}

void tMultiColumnList::setRowModel(QAbstractItemModel& rows, const QList<Column>& columns)
{
    setModel(&rows);
    // A header that knows the selection asks every cell whether it is selected, each time it paints.
    header()->setSelectionModel(new QItemSelectionModel(&rows, this));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &tMultiColumnList::itemFocus);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &tMultiColumnList::itemFocus);

    // The widest of three needs wins: the given width, the header's own hint and the typical text
    // with some padding.
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i, std::max({columns[i].width, header()->sectionSizeHint(i), widthFor(columns[i].typicalText)}));

    leastNameWidth_ = columnWidth(0);
    setItemDelegateForColumn(0, new MiddleElided(this));
    // This signal also fires when the list itself sets a width, so sizingColumns_ tells those
    // changes from a drag. Connecting after the loop keeps the initial widths from counting as
    // drags.
    connect(header(), &QHeaderView::sectionResized, this,
            [this](int column) { nameColumnDragged_ = nameColumnDragged_ || (column == 0 && !sizingColumns_); });
}

int tMultiColumnList::widthFor(const QString& text) const
{
    return fontMetrics().horizontalAdvance(text) + 2 * fontMetrics().averageCharWidth();
}

void tMultiColumnList::fitNames(const QStringList& names)
{
    widthOfNames_ = leastNameWidth_;
    // At most the first 40 characters of a name count, so one very long name cannot push the other
    // columns far out of sight.
    for (const QString& name : names)
        widthOfNames_ = std::max(widthOfNames_, widthFor(name.left(NameCharactersThatFit)));
    sizeNameColumn();
}

void tMultiColumnList::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        sizeNameColumn();
}

void tMultiColumnList::sizeNameColumn()
{
    // The width of names stays 0 until fitNames() runs, so early resize events leave the column as
    // it is.
    if (widthOfNames_ == 0 || nameColumnDragged_)
        return;
    const QScopedValueRollback sizing(sizingColumns_, true);
    // With a header 500 wide and a name column of 200, the others take 300. A viewport of 800 then
    // gives the names 500, unless they need more, in which case the list scrolls sideways.
    const int otherColumns = header()->length() - columnWidth(0);
    setColumnWidth(0, std::max(widthOfNames_, viewport()->width() - otherColumns));
}

int tMultiColumnList::widthForAllColumns() const
{
    return header()->length() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

int tMultiColumnList::SelectedCount() const
{
    return static_cast<int>(selectedRows().size());
}

std::vector<int> tMultiColumnList::selectedRows() const
{
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& range : selectionModel()->selection())
        ranges.emplace_back(range.top(), range.bottom());
    std::ranges::sort(ranges);

    std::vector<int> rows;
    for (const auto& [top, bottom] : ranges) {
        // Ranges may overlap, so each starts no earlier than the row after the last one taken: 2
        // to 5 and 4 to 7 give 2 to 7 without repeats. This relies on the sorting above.
        for (int row = rows.empty() ? top : std::max(top, rows.back() + 1); row <= bottom; ++row)
            rows.push_back(row);
    }
    return rows;
}

void tMultiColumnList::selectRows(const std::vector<int>& rows)
{
    QItemSelection selection;
    for (auto first = rows.begin(); first != rows.end();) {
        // The search stops at the end of a run of consecutive rows: 3, 4, 5, 9 becomes the ranges
        // 3 to 5 and 9 to 9. If no gap is found, the run reaches the last element, hence the step
        // back from end().
        auto last = std::adjacent_find(first, rows.end(), [](int a, int b) { return b != a + 1; });
        if (last == rows.end())
            --last;
        selection.select(model()->index(*first, 0), model()->index(*last, model()->columnCount() - 1));
        first = last + 1;
    }
    // A single call with all ranges replaces the old selection at once, rather than signalling a
    // change for each row.
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void tMultiColumnList::focusInEvent(QFocusEvent* event)
{
    // Qt would focus the first row even when the window merely opens.
    const bool tabbedInto = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // Leaving out the base handler keeps the focused row as it was. The viewport is still
    // repainted, so that rows can show the change of focus.
    if (tabbedInto && isActiveWindow() && window()->windowHandle() && window()->windowHandle()->isExposed())
        QTreeView::focusInEvent(event);
    else
        viewport()->update();
}
