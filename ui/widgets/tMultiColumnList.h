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

    /// Makes the first column wide enough for these names, and lets it take the spare width from then
    /// on, unless the user has dragged it. A name that is too long loses its middle.
    void fitNames(const QStringList& names);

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
    void resizeEvent(QResizeEvent* event) override;

private:
    int widthFor(const QString& text) const;
    void sizeNameColumn();

    int leastNameWidth_ = 0;
    int widthOfNames_ = 0; ///< 0 in a list that shows no names.
    bool sizingColumns_ = false;
    bool nameColumnDragged_ = false;
};
