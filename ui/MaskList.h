// One of the import dialog's two lists of file masks, with the file that keeps it. Errors of that
// file go to the error report.
#pragma once

#include "engine/StoredFile.h"

#include <QString>

class QListWidget;

class MaskList {
public:
    MaskList(QListWidget& list, std::string path) : list_(list), file_(StoredFile(std::move(path))) {}

    Lines masks() const;

    /// Without a file the list keeps its entries.
    void load();
    void add(const QString& mask);
    void removeSelected();

    /// Throws FileError.
    void saveIfOwed() { file_.saveIfOwed(); }

private:
    void save();

    QListWidget& list_;
    StoredLines file_;
};
