// A list with column headers in which several rows can be selected. It works in ranges of rows, so
// that tens of thousands of selected rows cost no more than one.
#pragma once

#include "ui/widgets/RowModel.h"

#include <QTreeView>

class tMultiColumnList : public QTreeView {
    Q_OBJECT

public:
    explicit tMultiColumnList(QWidget* parent);

    void setRowModel(QAbstractItemModel& rows, const QList<Column>& columns);

    /// The width at which every column is in sight.
    int widthForAllColumns() const;

    int SelectedCount() const;

    /// Row numbers, ascending.
    std::vector<int> selectedRows() const;
    void selectRows(const std::vector<int>& rows);

signals:
    /// The focused row or the selection has changed.
    void itemFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};
