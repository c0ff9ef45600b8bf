// The view of the project tree. Commands act on its selected folder, so that one is never hidden.
#pragma once

#include "ui/widgets/OneColumnView.h"

class FolderTree : public OneColumnView {
    Q_OBJECT

public:
    explicit FolderTree(QWidget* parent);

    /// Scrolls to the selected row, after a change that may have moved it far away.
    void showSelection();

private:
    void selectVisibleAncestor();
};
