// Which commands can be chosen, given what the main window shows.
#pragma once

#include <optional>
#include <string>

struct WindowFacts {
    bool controlledPage = true;
    int selectedRows = 0; ///< In the list of the page shown.
    std::optional<std::string> folder;
};

/// One member for each group of commands that go on and off together. No value: leave as it is.
struct Availability {
    using Enabled = std::optional<bool>;

    Enabled folderOrFiles; ///< Update, commit, edit, unedit and removal, which need no selection.
    Enabled oneFile;       ///< Diff and history.
    Enabled deleteLocal;
    Enabled addFiles;
    Enabled addFolder;
    Enabled treePopupAddFolder;
    Enabled controlledPopup;
    Enabled controlledPopupOneFile;
    Enabled notControlledPopup;
};

Availability availability(const WindowFacts& facts);
