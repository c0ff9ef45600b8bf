#include "ui/Controls.h"

#include "ui/Text.h"

#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>

void attachPopup(QAbstractScrollArea& list, QMenu& menu)
{
    list.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&list, &QWidget::customContextMenuRequested, &menu,
                     [&list, &menu](QPoint place) { menu.popup(list.viewport()->mapToGlobal(place)); });
    for (QAction* const action : menu.actions()) {
        if (!action->shortcut().isEmpty()) {
            action->setAutoRepeat(false);
            list.addAction(action);
        }
    }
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
    if (index < 0 || index >= std::ssize(profiles))
        return std::nullopt;
    return profiles[static_cast<std::size_t>(index)];
}
