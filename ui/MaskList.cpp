/*
 * Keeps a list widget and its file in step by saving after each change made here.
 */
#include "ui/MaskList.h"

#include "ui/Feedback.h"
#include "ui/Text.h"

#include <QListWidget>

Lines MaskList::masks() const
{
    Lines result;
    for (int row = 0; row < list_.count(); ++row)
        result.push_back(toBytes(list_.item(row)->text()));
    return result;
}

void MaskList::load()
{
    reportingErrors([this] {
        // Loading comes before clearing, so an error leaves the entries as they were.
        const Lines& lines = file_.load(masks());
        list_.clear();
        list_.addItems(toTexts(lines));
    });
}

void MaskList::add(const QString& mask)
{
    list_.addItem(mask);
    list_.scrollToBottom();
    save();
}

void MaskList::removeSelected()
{
    // Deleting an item also takes it out of the widget.
    qDeleteAll(list_.selectedItems());
    save();
}

void MaskList::save()
{
    reportingErrors([this] { file_.save(masks()); });
}
