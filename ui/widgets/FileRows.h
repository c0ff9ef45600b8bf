// The files in a multi-column list. Selection and focus belong to names, not to row numbers, so they
// stay with their files whatever a refresh does to the rows.
#pragma once

#include "ui/widgets/tMultiColumnList.h"

#include <QScrollBar>

#include <algorithm>
#include <map>
#include <unordered_set>

// Feeds typed rows to a list and carries selection, focus and scroll position across a refresh. In
// show(), the same names in the same order only rewrite cells. Any other difference resets the
// model, so names are collected before the reset and looked up again after it. The list is
// borrowed, while the model it displays is a member here.
template <typename Row>
class FileRows {
public:
    FileRows(tMultiColumnList& list, QList<Column> columns) : list_(list), model_(std::move(columns))
    {
        list_.setRowModel(model_, model_.columns());
        list_.fitNames({});
    }

    const std::vector<Row>& rows() const { return model_.rows(); }
    const Row& row(int number) const { return model_.row(number); }

    void show(std::vector<Row> fresh)
    {
        if (std::ranges::equal(fresh, rows(), {}, &Row::Name, &Row::Name)) {
            model_.rewriteRows(std::move(fresh));
            return;
        }

        // All of this must be read before replaceRows(), which discards the old rows and makes the
        // list forget its selection and focus.
        const Lines selected = selectedNames();
        const QModelIndex current = list_.currentIndex();
        const Lines focused = current.isValid() ? Lines{row(current.row()).Name} : Lines();
        const int top = list_.verticalScrollBar()->value();
        const int left = list_.horizontalScrollBar()->value();

        model_.replaceRows(std::move(fresh));
        list_.fitNames(longestNames());
        // NoUpdate moves the focus without touching the selection, which selectRows() sets next.
        // If the focused file is gone, no row gets the focus back.
        for (const int number : rowsNamed(focused))
            list_.selectionModel()->setCurrentIndex(model_.index(number, 0), QItemSelectionModel::NoUpdate);
        list_.selectRows(rowsNamed(selected));
        list_.verticalScrollBar()->setValue(top);
        list_.horizontalScrollBar()->setValue(left);
        if (!selected.empty())
            emit list_.itemFocus(); // Qt is silent about a selection that went with its rows
    }

    void clear()
    {
        show({});
        list_.verticalScrollBar()->setValue(0);
    }

    Lines selectedNames() const
    {
        Lines names;
        for (const int number : list_.selectedRows())
            names.push_back(row(number).Name);
        return names;
    }

private:
    /// Measuring every name would stall a large folder.
    QStringList longestNames() const
    {
        constexpr std::size_t Enough = 32;
        std::multimap<std::size_t, std::string_view> byLength;
        for (const Row& each : rows()) {
            // The map is sorted by length, so begin() is the shortest name kept. With 32 held and
            // a shortest of 10, a name of 10 is skipped, while one of 11 goes in and pushes a 10
            // out. Lengths are in bytes, so they only approximate the width on screen.
            if (byLength.size() < Enough || each.Name.size() > byLength.begin()->first)
                byLength.emplace(each.Name.size(), each.Name);
            if (byLength.size() > Enough)
                byLength.erase(byLength.begin());
        }
        QStringList names;
        for (const auto& [length, name] : byLength)
            names.append(toText(name));
        return names;
    }

    std::vector<int> rowsNamed(const Lines& names) const
    {
        const std::unordered_set<std::string_view> wanted(names.begin(), names.end());
        std::vector<int> numbers;
        // Names are expected to be distinct, which lets the scan stop once it has as many rows as
        // wanted names. Names that no longer exist are passed over, and the numbers come out
        // ascending.
        for (std::size_t i = 0; i < rows().size() && numbers.size() < wanted.size(); ++i) {
            if (wanted.contains(rows()[i].Name))
                numbers.push_back(static_cast<int>(i));
        }
        return numbers;
    }

    tMultiColumnList& list_;
    RowModel<Row> model_;
};
