#include "ui/widgets/tMultiColumnList.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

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

    const int padding = 2 * fontMetrics().averageCharWidth();
    for (int i = 0; i < columns.size(); ++i) {
        setColumnWidth(i, std::max({columns[i].width, header()->sectionSizeHint(i),
                                    fontMetrics().horizontalAdvance(columns[i].typicalText) + padding}));
    }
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
        for (int row = rows.empty() ? top : std::max(top, rows.back() + 1); row <= bottom; ++row)
            rows.push_back(row);
    }
    return rows;
}

void tMultiColumnList::selectRows(const std::vector<int>& rows)
{
    QItemSelection selection;
    for (auto first = rows.begin(); first != rows.end();) {
        auto last = std::adjacent_find(first, rows.end(), [](int a, int b) { return b != a + 1; });
        if (last == rows.end())
            --last;
        selection.select(model()->index(*first, 0), model()->index(*last, model()->columnCount() - 1));
        first = last + 1;
    }
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void tMultiColumnList::focusInEvent(QFocusEvent* event)
{
    // Qt would focus the first row even when the window merely opens.
    const bool tabbedInto = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (tabbedInto && isActiveWindow() && window()->windowHandle() && window()->windowHandle()->isExposed())
        QTreeView::focusInEvent(event);
    else
        viewport()->update();
}
