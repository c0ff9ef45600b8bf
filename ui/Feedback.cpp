/*
 * Shows messages and errors, and keeps the windows painted while a command blocks the event loop.
 * Long work calls repaintAndDropInput repeatedly; each call handles the pending events once, with
 * a filter that discards user input. Message boxes run their own event loop outside that filter,
 * so they can be answered during the work.
 */
#include "ui/Feedback.h"

#include "ui/Text.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

namespace {

class MessageBox : public QMessageBox {
public:
    MessageBox(Icon picture, const QString& message)
        : QMessageBox(picture, QApplication::applicationName(), message, NoButton,
                      QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                        : QApplication::activeWindow())
    {
        // Otherwise Qt could take a message containing angle brackets for rich text.
        setTextFormat(Qt::PlainText);
    }

    /// With the arrow, also in the middle of work that shows the wait pointer.
    int ask()
    {
        // Override cursors form a stack, so restoring brings back the wait pointer that was set
        // before.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        const int answer = exec();
        QApplication::restoreOverrideCursor();
        return answer;
    }
};

class InputDropper : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Timer:
            // The main window's own timers. Qt's internal ones are needed for painting.
            return qobject_cast<QTimer*>(receiver) && qobject_cast<QMainWindow*>(receiver->parent());
        case QEvent::Close:
        case QEvent::Quit:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::DragEnter:
        case QEvent::Drop:
            break;
        default:
            // Enter and HoverLeave count as input events too, but pass, so that no widget stays
            // highlighted after the pointer has left.
            if (!event->isInputEvent() || event->type() == QEvent::Enter || event->type() == QEvent::HoverLeave)
                return false;
        }
        // Swallowing a close event is not enough: it starts out accepted, and Qt would still close
        // the window.
        event->ignore();
        return true;
    }
};

} // namespace

void ShowInfoMessage(std::string_view text)
{
    MessageBox box(QMessageBox::Information, toText(text));
    box.addButton("&Ok", QMessageBox::AcceptRole);
    box.ask();
}

bool reportingErrors(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        MessageBox box(QMessageBox::Critical, toText(error.what()) + "\n\nTerminate program ?");
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        // This only asks the event loop to end; control returns to the caller, which gets false
        // for either answer.
        if (box.ask() == QMessageBox::Yes)
            QCoreApplication::exit(EXIT_FAILURE);
        return false;
    }
}

void WaitPointer::show(bool shown)
{
    if (shown)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void repaintAndDropInput()
{
    InputDropper dropper;
    // The filter goes with `dropper` at the end of this function. Excluding input through a
    // processEvents flag would merely postpone it.
    QCoreApplication::instance()->installEventFilter(&dropper);
    QCoreApplication::processEvents();
}
