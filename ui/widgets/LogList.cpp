#include "ui/widgets/LogList.h"

#include "ui/Text.h"

#include <QAbstractListModel>
#include <QHeaderView>
#include <QScrollBar>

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

LogList::LogList(QWidget* parent) : QTreeView(parent), lines_(new Model(this))
{
    setModel(lines_);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    header()->setStretchLastSection(false);
    header()->setResizeContentsPrecision(0);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &LogList::fitLinesInSight);
}

void LogList::append(std::span<const std::string> lines)
{
    if (lines.empty())
        return;
    lines_->append(lines);
    setCurrentIndex(lines_->index(lines_->rowCount({}) - 1));
    scrollToBottom();
    fitLinesInSight();
}

void LogList::clear()
{
    lines_->clear();
    widestLine_ = 0;
    fitLinesInSight();
}

void LogList::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    fitLinesInSight();
}

/// Measuring every line would stall a long log, so the scrolling range grows as lines come into sight.
void LogList::fitLinesInSight()
{
    widestLine_ = std::max(widestLine_, sizeHintForColumn(0));
    setColumnWidth(0, std::max(widestLine_, viewport()->width()));
}
