/*
 * Keeps log lines in a list model and shows them unshortened in a flat view. LogList::append()
 * passes lines to the model, which announces the new rows, and then moves to the last one.
 * Clearing resets the model, so the view drops its current line as well.
 */
#include "ui/widgets/LogList.h"

#include "ui/Text.h"

#include <QAbstractListModel>

class LogList::Model : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(lines_.size());
    }

    QVariant data(const QModelIndex& line, int role) const override
    {
        if (!line.isValid() || role != Qt::DisplayRole)
            return {};
        return toText(lines_.at(static_cast<std::size_t>(line.row())));
    }

    void append(std::span<const std::string> lines)
    {
        // The last row number is inclusive: 3 lines added to 5 announce rows 5 to 7. An empty span
        // would announce a last row before the first, which is why LogList::append() returns
        // early.
        beginInsertRows({}, rowCount({}), rowCount({}) + static_cast<int>(lines.size()) - 1);
        lines_.insert(lines_.end(), lines.begin(), lines.end());
        endInsertRows();
    }

    void clear()
    {
        beginResetModel();
        lines_ = Lines();
        endResetModel();
    }

private:
    Lines lines_;
};

LogList::LogList(QWidget* parent) : OneColumnView(parent), lines_(new Model(this))
{
    setModel(lines_);
    setRootIsDecorated(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void LogList::append(std::span<const std::string> lines)
{
    if (lines.empty())
        return;
    lines_->append(lines);
    setCurrentIndex(lines_->index(lines_->rowCount({}) - 1));
    scrollToBottom();
}

void LogList::clear()
{
    lines_->clear();
}
