// Three entry fields for a day, a month and a year. Each keeps what is typed, whereas Qt's date edit
// changes it to fit the other two.
#pragma once

#include <QWidget>

#include <chrono>
#include <optional>

class QLineEdit;

class tEditDate : public QWidget {
    Q_OBJECT

public:
    /// Starts with today's date.
    explicit tEditDate(QWidget* parent);

    /// Nothing when the fields hold no valid date.
    std::optional<std::chrono::year_month_day> date() const;

private:
    QLineEdit* day_;
    QLineEdit* month_;
    QLineEdit* year_;
};
