/*
 * Builds three plain entry fields filled with today's date. Nothing is checked during typing:
 * date() passes the three texts as they stand to platform::typedDate(), whose answer it returns.
 */
#include "ui/widgets/tEditDate.h"

#include "platform/Dates.h"
#include "ui/Text.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLineEdit>

namespace {

/// It has no length limit and no validator: either would drop keys and leave another valid date.
QLineEdit* newField(QWidget* parent, const QString& name, const QString& format)
{
    auto* const field = new QLineEdit(QDate::currentDate().toString(format), parent);
    field->setAccessibleName(name);
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance("000000"));
    // Ignored makes the layout disregard a line edit's own preferred width, so the equal stretch
    // factors share out the row, while the minimum above keeps room for six digits.
    field->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return field;
}

} // namespace

tEditDate::tEditDate(QWidget* parent)
    : QWidget(parent), day_(newField(this, "day", "dd")), month_(newField(this, "month", "MM")),
      year_(newField(this, "year", "yyyy"))
{
    auto* const row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(3);
    for (QLineEdit* const field : {day_, month_, year_})
        row->addWidget(field, 1);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the whole widget lands in the day field.
    setFocusProxy(day_);
}

std::optional<std::chrono::year_month_day> tEditDate::date() const
{
    return platform::typedDate(toBytes(day_->text()), toBytes(month_->text()), toBytes(year_->text()));
}
