// Works the real windows the way a user does: it finds components by name and sends them clicks and
// keys. Shared by the window tests and the benchmark.
#pragma once

#include "ui/Program.h"
#include "ui/Text.h"

#include <QtTest/QTest>
#include <QtWidgets>

class Robot {
public:
    /// Shows the main window. With `waitUntilLoaded`, also sits out the start tick.
    void start(const std::string& executable, bool waitUntilLoaded = true);
    void awaitStartUp() const;
    void stop() { program_.reset(); }

    QWidget& mainWindow() const { return program_->mainWindow(); }

    /// The component of that name, in the open dialog if it has one. Throws when there is none.
    template <typename T = QWidget>
    T& the(const QString& name) const
    {
        for (const QWidget* const window : {QApplication::activeModalWidget(), &mainWindow()}) {
            if (T* const found = window ? window->findChild<T*>(name) : nullptr)
                return *found;
        }
        throw std::runtime_error("no component " + name.toStdString());
    }

    /// Throws when the condition does not come true.
    static void waitUntil(const std::function<bool()>& condition);

    /// Clicks a menu item or a tool-bar button.
    void choose(const QString& action) const;

    /// Chooses `action`, and runs `inside` in the dialog that this opens. A dialog that is still open
    /// afterwards is cancelled.
    void choose(const QString& action, const QString& dialog, const std::function<void()>& inside) const;

    void chooseFolder(const QString& action, const QString& dialog, const std::string& folder) const;

    void click(const QString& button) const;
    void showPage(const QString& notebook, int page) const;

    /// Replaces the text of an edit, memo, file-name edit or editable box.
    void type(const QString& control, std::string_view text) const;

    /// Picks an entry of a combo box.
    void pick(const QString& box, int entry) const;

    QModelIndex node(const std::string& path) const;
    void clickFolder(const std::string& path, Qt::MouseButton button = Qt::LeftButton) const;

    /// Clicks the rows with these first cells, all but the first with Ctrl held.
    void clickRows(const QString& list, const Lines& names) const;

    /// Each row as the texts of these cells, joined by blanks.
    Lines rows(const QString& list, std::initializer_list<int> columns = {0}) const;
    Lines selectedRows(const QString& list) const;
    std::string selectedFolder() const;
    std::string text(const QString& control) const;
    std::string log() const { return platform::join(rows("myLogListBox"), "\n"); }
    bool enabled(const QString& component) const { return the<QObject>(component).property("enabled").toBool(); }

private:
    std::unique_ptr<Program> program_;
};
