// An entry field for a path, with a button that opens a file or folder chooser.
#pragma once

#include <QWidget>

#include <optional>
#include <string>

class QLineEdit;

class tEditFileName : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(bool choosesFolder MEMBER choosesFolder_)

public:
    explicit tEditFileName(QWidget* parent);

    QString text() const;
    void setText(const QString& text);
    void setChoosesFolder(bool choosesFolder) { choosesFolder_ = choosesFolder; }

    std::string fileName() const;

    /// Signals a change even when the name is the same.
    void setFileName(std::string_view name);

signals:
    void changed();

private:
    void browse();

    QLineEdit* edit_;
    bool choosesFolder_ = false;
};

struct FolderQuestion {
    QString objectName = {};
    QString caption = {};
    QString okText = {};
    QString startAt = {};
};

/// A full path without a trailing slash, or nothing when the user cancels.
std::optional<std::string> chooseFolder(QWidget* parent, const FolderQuestion& question);
