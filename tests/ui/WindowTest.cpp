/*
 * Sets up a sandboxed program whose external tools are a recording script, and offers the steps
 * that the window tests share. The constructor writes the settings, a start method launches the
 * program, and a fast timer answers message boxes while test code is blocked inside them. The
 * destructor then fails the test if a message was not collected, a wait pointer is still set or
 * temporary files remain.
 */
#include "tests/ui/WindowTest.h"

#include <QAbstractItemModelTester>

#include <regex>

namespace {

/// Qt only warns when a form names a handler that does not exist, or a model breaks its contract.
void failOnWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Messages that match none of these are swallowed, because this handler replaces Qt's own
    // output.
    if (message.startsWith("QObject::") || message.startsWith("QAction::") || message.startsWith("ASSERT")
        || (type == QtWarningMsg && context.category == "qt.modeltest"s))
        ADD_FAILURE() << message.toStdString();
}

} // namespace

// The script writes to a draft and renames it, so a reader never meets a half-written record.
// `box` must stay declared before `recorder`, which is built from it.
WindowTest::WindowTest()
    : recorder(box.script("recorder",
                          "cd \"${0%/*}\"\n"
                          "for word; do printf '[%s]\\n' \"$word\"; [ ! -f \"$word\" ] || cat \"$word\"; done > draft\n"
                          "mv draft record"))
{
    configure();
    // A modal box runs its own event loop, in which this timer still ticks. A box without the
    // wanted button gets a click on its first one.
    QObject::connect(&boxCloser_, &QTimer::timeout, &boxCloser_, [this] {
        if (auto* const open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            messages_.push_back(toBytes(open->text()));
            QTest::mouseClick(open->button(answer) ? open->button(answer) : open->buttons().first(), Qt::LeftButton);
        }
    });
    boxCloser_.start(2);
}

WindowTest::~WindowTest()
{
    EXPECT_THAT(messages_, IsEmpty()) << "unexpected message boxes";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait pointer was left on";
    stop();
    EXPECT_EQ(shell(box.tmp, "ls -A"), "") << "the private folder was left behind";
}

void WindowTest::configure(const std::string& global, const std::string& cvs) const
{
    writeFile(stored(".cfg"), "[CVS]\n" + cvs + "\n[Global]\n" + global + "\nViewerPath=" + recorder
                                  + " view\nEditorPath=" + recorder + " edit\nDiffPath=" + recorder + "  diff -b\n");
}

void WindowTest::start(const std::string& executable, bool waitUntilLoaded)
{
    // Loading is not awaited here, so that the model testers are in place before the wait for it.
    // Their warnings become failures in failOnWarnings.
    Robot::start(executable, false);
    for (const QTreeView* const view : mainWindow().findChildren<QTreeView*>())
        new QAbstractItemModelTester(view->model(), QAbstractItemModelTester::FailureReportingMode::Warning,
                                     view->model());
    if (waitUntilLoaded)
        awaitStartUp();
}

void WindowTest::startIn(const std::string& folder)
{
    writeFile(stored(".prj"), box.work + "\r\n");
    start(box.executable);
    clickFolder(folder);
}

void WindowTest::commit(const QString& action, std::string_view comment) const
{
    choose(action, "myCommentFrm", [&] {
        type("myCommentMemo", comment);
        click("myOkBtn");
    });
}

void WindowTest::update(const std::function<void()>& prepare) const
{
    choose("myUpdateTbt", "updateFrm", [&] {
        prepare();
        click("myOkBtn");
    });
}

void WindowTest::awaitRefresh() const
{
    auto& timer = the<QTimer>("myRefreshTimer");
    const int interval = timer.interval();
    bool ticked = false;
    // Declared after `ticked`, so it is destroyed first and ends the connection before the
    // captured variable goes.
    const QObject scope;
    QObject::connect(&timer, &QTimer::timeout, &scope, [&] { ticked = true; });
    timer.setInterval(1);
    waitUntil([&] { return ticked; });
    timer.setInterval(interval);
}

std::string WindowTest::recorded() const
{
    // The private folder's name varies, so "<tmp>/quillex-Ab12/a b.c#1.3" becomes "TMP/a b.c#1.3".
    const platform::ScopedFile record(box.path("record"));
    return std::regex_replace(platform::readFile(record.path()).bytes, std::regex(box.tmp + "/quillex-\\w+"), "TMP");
}

int main(int argc, char* argv[])
{
    InitGoogleTest(&argc, argv);
    // Qt picks its platform while QApplication is constructed, so this must come first. The C
    // locale keeps system messages untranslated for the tests that compare them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    qInstallMessageHandler(failOnWarnings);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
