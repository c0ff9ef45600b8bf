// The log panel: a list of lines that only grows until it is cleared.
#pragma once

#include <QTreeView>

#include <span>
#include <string>

class LogList : public QTreeView {
    Q_OBJECT

public:
    explicit LogList(QWidget* parent);

    /// Selects the last line, if there were any to append.
    void append(std::span<const std::string> lines);
    void clear();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;

    void fitLinesInSight();

    Model* lines_;
    int widestLine_ = 0;
};
