// A list or tree whose long rows scroll rather than lose their ends, and whose short ones can still be
// clicked across the pane.
#pragma once

#include <QTreeView>

class OneColumnView : public QTreeView {
public:
    explicit OneColumnView(QWidget* parent);

    void reset() override;

protected:
    void updateGeometries() override;

private:
    void fitRowsInSight();

    int widestRow_ = 0;
};
