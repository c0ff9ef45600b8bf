// The log panel: a list of lines that only grows until it is cleared.
#pragma once

#include "ui/widgets/OneColumnView.h"

#include <span>
#include <string>

class LogList : public OneColumnView {
    Q_OBJECT

public:
    explicit LogList(QWidget* parent);

    /// Selects the last line, if there were any to append.
    void append(std::span<const std::string> lines);
    void clear();

private:
    class Model;

    Model* lines_;
};
