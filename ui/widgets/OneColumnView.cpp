#include "ui/widgets/OneColumnView.h"

#include <QHeaderView>
#include <QScrollBar>

OneColumnView::OneColumnView(QWidget* parent) : QTreeView(parent)
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
    header()->setStretchLastSection(false);
    header()->setResizeContentsPrecision(0);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &OneColumnView::fitRowsInSight);
}

void OneColumnView::reset()
{
    widestRow_ = 0;
    QTreeView::reset();
}

void OneColumnView::updateGeometries()
{
    fitRowsInSight();
    QTreeView::updateGeometries();
}

/// Measuring every row would stall a long list, so the scrolling range grows as rows come into sight.
void OneColumnView::fitRowsInSight()
{
    widestRow_ = std::max(widestRow_, sizeHintForColumn(0));
    setColumnWidth(0, std::max(widestRow_, viewport()->width()));
}
