/*
 * Adapts Qt's item views, buttons, memos and combo boxes to the behaviour that several windows
 * share. Mouse handling goes through one event filter, which either swallows a press or lets the
 * widget see it. The profile functions work as a pair: one fills a box in the order of a vector,
 * and the other uses the box's index to look into that vector, so both need the same, unchanged
 * list.
 */
#include "ui/Controls.h"

#include "ui/Text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShortcut>

namespace {

/// Shows each press of a mouse button to `takes`, and keeps it from the widget when that gives true.
class PressFilter : public QObject {
public:
    using Takes = std::function<bool(QMouseEvent&)>;

    static void install(QWidget& widget, Takes takes)
    {
        // The widget becomes the filter's parent and deletes it.
        widget.installEventFilter(new PressFilter(widget, std::move(takes)));
    }

protected:
    bool eventFilter(QObject* /*widget*/, QEvent* event) override
    {
        // Qt reports the second press of a double click as MouseButtonDblClick instead of a press,
        // so both types have to be caught.
        return (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
               && takes_(*static_cast<QMouseEvent*>(event));
    }

private:
    PressFilter(QWidget& widget, Takes takes) : QObject(&widget), takes_(std::move(takes)) {}

    Takes takes_;
};

} // namespace

void attachPopup(QAbstractItemView& list, QMenu& menu)
{
    // Qt would leave the selection elsewhere when the click is on a node's arrow, or with Ctrl or Shift.
    PressFilter::install(*list.viewport(), [&list](QMouseEvent& press) {
        const QModelIndex row = list.indexAt(press.position().toPoint());
        if (press.button() != Qt::RightButton || !row.isValid())
            return false;
        if (list.selectionMode() == QAbstractItemView::ExtendedSelection) {
            // The next Shift range starts at the last plain press that the view itself has seen.
            press.setModifiers(Qt::NoModifier);
            return false;
        }
        // Here the filter selects the row itself and swallows the press. A row that is already
        // selected just becomes current, which keeps the rest of the selection.
        QItemSelectionModel& selection = *list.selectionModel();
        selection.setCurrentIndex(row, selection.isSelected(row)
                                           ? QItemSelectionModel::NoUpdate
                                           : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return true;
    });

    const auto openAt = [&list, &menu](QPoint place) { menu.popup(list.viewport()->mapToGlobal(place)); };
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&list, &QWidget::customContextMenuRequested, &menu, openAt);
    // The widget context limits the key to the list that has the focus, so several lists in one
    // window can each have it.
    auto* const menuKey = new QShortcut(Qt::SHIFT | Qt::Key_F10, &list);
    menuKey->setContext(Qt::WidgetShortcut);
    QObject::connect(menuKey, &QShortcut::activated, &menu, [&list, openAt] {
        // Cutting the row to the visible part keeps the menu on the list: a row 600 wide in a
        // viewport of 200 gives x = 99, not 299.
        openAt((list.visualRect(list.currentIndex()) & list.viewport()->rect()).center());
    });

    // A hidden menu's shortcuts do not fire, so the list carries these actions too. Actions added
    // to the menu after this call are not covered.
    for (QAction* const action : menu.actions()) {
        if (!action->shortcut().isEmpty()) {
            action->setAutoRepeat(false);
            list.addAction(action);
        }
    }
}

void ignoreSecondClick(QWidget& button)
{
    // The release that follows finds the button not pressed down, and so makes no second click.
    PressFilter::install(button, [](const QMouseEvent& press) { return press.type() == QEvent::MouseButtonDblClick; });
}

std::string memoText(const QPlainTextEdit& memo)
{
    // toPlainText would also turn no-break spaces into blanks.
    QString text = memo.document()->toRawText();
    return toBytes(text.replace(QChar::ParagraphSeparator, '\n').replace(QChar::LineSeparator, '\n'));
}

void offer(QComboBox& box, const Lines& entries)
{
    box.setCompleter(nullptr);
    box.clear();
    box.addItems(toTexts(entries));
    // Adding entries to an empty box makes the first one current, which this undoes.
    box.setCurrentIndex(-1);
    box.clearEditText();
}

void offerProfiles(QComboBox& box, const std::vector<AccessProfile>& profiles)
{
    Lines labels;
    for (const AccessProfile& profile : profiles)
        labels.push_back(profile.label());
    offer(box, labels);
}

std::optional<AccessProfile> chosenProfile(const QComboBox& box, const std::vector<AccessProfile>& profiles)
{
    const int index = box.currentIndex();
    // An editable box may append typed text as a new entry: after three profiles it would have
    // index 3, which stands for no profile.
    if (index < 0 || index >= std::ssize(profiles))
        return std::nullopt;
    return profiles[static_cast<std::size_t>(index)];
}
