/*
 * Joins a line edit and a browse button into one path field. Typing, setText() and the choosers
 * all end in the line edit, whose textChanged signal is passed on as changed(). The text is kept
 * only there, and fileName() converts it to bytes on request.
 */
#include "ui/widgets/tEditFileName.h"

#include "ui/Text.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

tEditFileName::tEditFileName(QWidget* parent) : QWidget(parent), edit_(new QLineEdit(this))
{
    auto* const button = new QToolButton(this);
    button->setText("...");
    button->setAccessibleName("Browse");

    auto* const row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(2);
    row->addWidget(edit_);
    row->addWidget(button);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit_);

    connect(edit_, &QLineEdit::textChanged, this, &tEditFileName::changed);
    connect(button, &QToolButton::clicked, this, &tEditFileName::browse);
}

QString tEditFileName::text() const
{
    return edit_->text();
}

void tEditFileName::setText(const QString& text)
{
    edit_->setText(text);
}

std::string tEditFileName::fileName() const
{
    return toBytes(text());
}

void tEditFileName::setFileName(std::string_view name)
{
    // A line edit stays silent when it is given the text it already has, so changed() is emitted
    // by hand in that case. Otherwise setText() brings the signal about.
    if (name == fileName())
        emit changed();
    else
        setText(toText(name));
}

void tEditFileName::browse()
{
    // Cancelling either chooser leaves the field alone. A folder goes through setFileName(), so
    // confirming the same one still signals a change; a file goes through setText(), which is
    // silent then.
    if (choosesFolder_) {
        if (const auto folder = chooseFolder(this, {.startAt = text()}))
            setFileName(*folder);
    } else if (const QString file = QFileDialog::getOpenFileName(this, {}, text()); !file.isEmpty()) {
        setText(file);
    }
}

std::optional<std::string> chooseFolder(QWidget* parent, const FolderQuestion& question)
{
    // Made for each use: a chooser that stayed would go on watching the folders that it has shown.
    QFileDialog chooser(parent, question.caption, question.startAt);
    chooser.setObjectName(question.objectName);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    // Without a text of its own the question leaves the chooser's usual button label in place.
    if (!question.okText.isEmpty())
        chooser.setLabelText(QFileDialog::Accept, question.okText);
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    // Cleaning also resolves dots and doubled slashes: "/a/b/../c/" becomes "/a/c". The root
    // directory keeps its slash.
    return toBytes(QDir::cleanPath(chooser.selectedFiles().first()));
}
