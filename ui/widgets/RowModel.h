// A table model over typed rows. `cellText(row, column)` gives their cells.
#pragma once

#include "ui/Text.h"

#include <QAbstractTableModel>

// Presents a vector of typed rows as a read-only table, with titles and alignment taken from the
// column descriptions. Cells become text only when a view asks for them. Rows change as a whole,
// by one of two routes: replaceRows() resets the views, while rewriteRows() keeps their state and
// is meant for the same items in the same order.
struct Column {
    QString title;
    int width = 0;
    QString typicalText = {}; ///< The column is widened until this fits.
    Qt::Alignment alignment = Qt::AlignLeft;
};

// The cellText() overload is found through the type of Row when the template is instantiated, so
// it belongs in the namespace of Row and may be declared after this header.
template <typename Row>
class RowModel : public QAbstractTableModel {
public:
    explicit RowModel(QList<Column> columns) : columns_(std::move(columns)) {}

    const QList<Column>& columns() const { return columns_; }
    const std::vector<Row>& rows() const { return rows_; }
    const Row& row(int number) const { return rows_.at(static_cast<std::size_t>(number)); }

    /// The views forget their selection and their focused row.
    void replaceRows(std::vector<Row> rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }

    /// New cells for the same rows; the views only repaint.
    void rewriteRows(std::vector<Row> rows)
    {
        // Views keep selection and focus by position, so row i must still stand for the same item.
        // The assertion compares only the counts, and is compiled out of release builds.
        Q_ASSERT(rows.size() == rows_.size());
        rows_ = std::move(rows);
        // An empty table has no cell (0, 0) to name as a corner, and nothing to repaint.
        if (!rows_.empty())
            emit dataChanged(index(0, 0), index(rowCount({}) - 1, columnCount({}) - 1));
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // Only the invisible root has rows. Answering 0 for a real cell tells a tree view that
        // there is nothing below it.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }

    QVariant data(const QModelIndex& cell, int role) const override
    {
        if (!cell.isValid())
            return {};
        if (role == Qt::DisplayRole)
            return toText(cellText(row(cell.row()), cell.column()));
        return role == Qt::TextAlignmentRole ? alignmentOf(cell.column()) : QVariant();
    }

    QVariant headerData(int column, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || column < 0 || column >= columns_.size())
            return {};
        if (role == Qt::DisplayRole)
            return columns_.at(column).title;
        return role == Qt::TextAlignmentRole ? alignmentOf(column) : QVariant();
    }

private:
    QVariant alignmentOf(int column) const { return (columns_.at(column).alignment | Qt::AlignVCenter).toInt(); }

    QList<Column> columns_;
    std::vector<Row> rows_;
};
