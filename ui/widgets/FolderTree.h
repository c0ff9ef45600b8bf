// The view of the project tree. Commands act on its selected folder, so that one is never hidden.
#pragma once

#include <QTreeView>

class FolderTree : public QTreeView {
    Q_OBJECT

public:
    explicit FolderTree(QWidget* parent);

    /// Scrolls to the selected row, after a change that may have moved it far away.
    void showSelection();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void selectVisibleAncestor();
    void fitRowsInSight();
};
