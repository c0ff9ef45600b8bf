/*
 * Turns requests that name a control into Qt mouse and key events on the live widgets, and reads
 * their models and properties back as byte strings. Controls are looked up at the time of the
 * call, in the active modal dialog first and then in the main window, so start() has to come first
 * and one name can mean another widget while a dialog is open. Code for the inside of a dialog
 * runs from a timer, because the click that opens the dialog does not return until it closes.
 */
#include "tests/support/Robot.h"

namespace {

std::string textOf(const QModelIndex& cell)
{
    return toBytes(cell.data().toString());
}

// A top-level node's text is taken as a whole path and deeper nodes add one component each: "/w"
// with the child "mod" gives "/w/mod". An invalid index gives an empty string.
std::string pathOf(const QModelIndex& node)
{
    return node.parent().isValid() ? platform::joinPath(pathOf(node.parent()), textOf(node)) : textOf(node);
}

void clickCell(QAbstractItemView& view, const QModelIndex& cell, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    view.scrollTo(cell);
    // Measured after the scrolling, which moves the cell. Cutting it to the viewport keeps the
    // click inside the view when the cell is wider than what shows.
    const QRect place = view.visualRect(cell) & view.viewport()->rect();
    QTest::mouseClick(view.viewport(), button, keys, place.center());
}

} // namespace

void Robot::start(const std::string& executable, bool waitUntilLoaded)
{
    // make_unique alone would build the new Program while the old one still lives.
    stop();
    program_ = std::make_unique<Program>(executable);
    mainWindow().show();
    if (waitUntilLoaded)
        awaitStartUp();
}

void Robot::awaitStartUp() const
{
    waitUntil([this] { return !the<QTimer>("myStartTimer").isActive(); });
}

void Robot::waitUntil(const std::function<bool()>& condition)
{
    if (!QTest::qWaitFor(condition, 60'000))
        throw std::runtime_error("waited in vain");
}

void Robot::choose(const QString& action) const
{
    auto& item = the<QAction>(action);
    for (QObject* const holder : item.associatedObjects()) {
        if (auto* const button = qobject_cast<QToolButton*>(holder)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
        if (auto* const menu = qobject_cast<QMenu*>(holder)) {
            menu->popup(mainWindow().pos());
            // Newer versions of Qt ignore a click in a menu until the pointer has moved about in it.
            // QTest::mouseMove would run the event loop, after which a dialog may never become active.
            const QPoint place = menu->actionGeometry(&item).center();
            for (int away = 10; away >= 0; --away) {
                const QPoint step = place - QPoint(away, 0);
                QMouseEvent move(QEvent::MouseMove, step, menu->mapToGlobal(step), Qt::NoButton, {}, {});
                QApplication::sendEvent(menu, &move);
            }
            QTest::mouseClick(menu, Qt::LeftButton, {}, place);
            menu->hide();
            return;
        }
    }
    throw std::runtime_error("nothing offers " + action.toStdString());
}

void Robot::choose(const QString& action, const QString& dialog, const std::function<void()>& inside) const
{
    // Stands until inside() has run to its end, so a dialog that does not come up also ends in an
    // exception.
    std::exception_ptr failure = std::make_exception_ptr(std::runtime_error(dialog.toStdString() + " did not open"));
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &watch, [&] {
        auto* const open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!open || qobject_cast<QMessageBox*>(open))
            return;
        if (open->objectName() == dialog) {
            // inside() may run the event loop, and another tick would enter it again.
            watch.stop();
            try {
                inside();
                failure = nullptr;
            } catch (...) {
                // Kept until the dialog has closed, as an exception must not travel through Qt's
                // event loop.
                failure = std::current_exception();
            }
        }
        if (open->isVisible())
            open->close();
    });
    watch.start(1);
    choose(action);
    if (failure)
        std::rethrow_exception(failure);
}

void Robot::chooseFolder(const QString& action, const QString& dialog, const std::string& folder) const
{
    choose(action, dialog, [&] {
        the<QLineEdit>("fileNameEdit").setText(toText(folder));
        QTest::keyClick(&the("fileNameEdit"), Qt::Key_Return);
    });
}

void Robot::click(const QString& button) const
{
    auto& target = the<QAbstractButton>(button);
    // A check box reacts only on its mark and label, so the centre of a wide one could miss.
    QTest::mouseClick(&target, Qt::LeftButton, {}, {8, target.height() / 2});
}

void Robot::showPage(const QString& notebook, int page) const
{
    QTabBar* const tabs = the<QTabWidget>(notebook).tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

void Robot::type(const QString& control, std::string_view text) const
{
    QWidget* target = &the(control);
    // An editable combo box takes its keys through the line edit inside it.
    if (auto* const inner = target->findChild<QLineEdit*>())
        target = inner;
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Backspace);
    // Characters are sent as text without a key code, so that those beyond ASCII arrive too.
    for (const QChar c : toText(text)) {
        if (c == '\n')
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), {});
    }
}

void Robot::pick(const QString& box, int entry) const
{
    auto& combo = the<QComboBox>(box);
    combo.showPopup();
    // This only highlights the entry; Return then picks it.
    combo.view()->setCurrentIndex(combo.model()->index(entry, 0));
    QTest::keyClick(combo.view(), Qt::Key_Return);
}

QModelIndex Robot::node(const std::string& path) const
{
    const QAbstractItemModel& tree = *the<QTreeView>("myProjectOutln").model();
    for (QModelIndex place = tree.index(0, 0); place.isValid();) {
        if (pathOf(place) == path)
            return place;
        // For "/w/mod/sub" the walk enters "/w", passes siblings up to "/w/mod" and enters that.
        // The added slash keeps it out of "/w/mod" when the path is "/w/mod2".
        place = path.starts_with(pathOf(place) + '/') ? tree.index(0, 0, place) : place.siblingAtRow(place.row() + 1);
    }
    return {};
}

void Robot::clickFolder(const std::string& path, Qt::MouseButton button) const
{
    if (!node(path).isValid())
        throw std::runtime_error("not in the tree: " + path);
    clickCell(the<QTreeView>("myProjectOutln"), node(path), button, {});
}

void Robot::clickRows(const QString& list, const Lines& names) const
{
    auto& view = the<QAbstractItemView>(list);
    const Lines shown = rows(list);
    Qt::KeyboardModifiers keys;
    for (const std::string& name : names) {
        const auto found = std::ranges::find(shown, name);
        if (found == shown.end())
            throw std::runtime_error("no row " + name);
        clickCell(view, view.model()->index(static_cast<int>(found - shown.begin()), 0), Qt::LeftButton, keys);
        keys = Qt::ControlModifier;
    }
}

Lines Robot::rows(const QString& list, std::initializer_list<int> columns) const
{
    const QAbstractItemModel& model = *the<QAbstractItemView>(list).model();
    Lines result;
    for (int row = 0; row < model.rowCount(); ++row) {
        Lines cells;
        for (const int column : columns)
            cells.push_back(textOf(model.index(row, column)));
        result.push_back(platform::join(cells, " "));
    }
    return result;
}

Lines Robot::selectedRows(const QString& list) const
{
    QModelIndexList selected = the<QAbstractItemView>(list).selectionModel()->selectedRows();
    // The selection model does not promise row order.
    std::sort(selected.begin(), selected.end());
    Lines names;
    std::ranges::transform(selected, std::back_inserter(names), textOf);
    return names;
}

std::string Robot::selectedFolder() const
{
    // With nothing selected, value(0) is an invalid index and the result is empty.
    return pathOf(the<QTreeView>("myProjectOutln").selectionModel()->selectedIndexes().value(0));
}

std::string Robot::text(const QString& control) const
{
    // The first property that the control has wins: a line edit or button has "text", a memo
    // "plainText", a combo box "currentText".
    for (const char* const property : {"text", "plainText", "currentText"}) {
        if (const QVariant value = the(control).property(property); value.isValid())
            return toBytes(value.toString());
    }
    throw std::runtime_error(control.toStdString() + " has no text");
}
