// Drives the real window on large data, and prints each time beside a reference from the same run.
#include "bench/Data.h"
#include "engine/uCVS.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/Robot.h"
#include "ui/Feedback.h"
#include "ui/widgets/LogList.h"

#include <cstdio>

namespace {

using Work = std::function<void()>;
using Measure = std::function<double()>;

// An odd number, so that the median is a value really measured: the sixth of eleven.
constexpr int Runs = 11;

double milliseconds(const Work& work)
{
    // The steady clock does not jump when the system time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Measure timed(const Lines& command)
{
    // The closure keeps its own copy of the command, because it is called long after timed() has
    // returned. The time includes starting the program and waiting for its end.
    return [command] { return milliseconds([&] { run(command); }); };
}

double median(std::vector<double> values)
{
    // Sorts its own copy. There must be at least one value; of an even number, the upper of the
    // middle two is taken.
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Notes the first paint event that reaches a view after the watch was made. Qt sends an item
// view's painting to its viewport, so the filter sits there and not on the view.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QAbstractItemView& view) { view.viewport()->installEventFilter(this); }

    void await() const
    {
        // The flag is set just before the viewport paints, but it is read again only when
        // processEvents() returns, after the painting. If no paint event ever comes, this waits
        // for ever.
        while (!painted_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

protected:
    bool eventFilter(QObject* /*receiver*/, QEvent* event) override
    {
        // The flag stays set, so a paint that happens while the work is still running counts too.
        painted_ = painted_ || event->type() == QEvent::Paint;
        // False passes the event on; with true the viewport would never be painted.
        return false;
    }

private:
    bool painted_ = false;
};

// Ends the whole benchmark by an exception that main() prints, since a time means nothing when the
// window shows the wrong content.
void require(bool condition, const char* what)
{
    if (!condition)
        throw std::runtime_error("not as it should be: " + std::string(what));
}

// Each measurement pairs something the window or engine does with a reference, and compare() turns
// the pair into a line of the table. The data from the start of runAll() is shared, so the
// measurements depend on it but hardly on each other: those that need a certain project open it
// themselves.
class Benchmark : private Robot {
public:
    explicit Benchmark(std::string root) : root_(std::move(root)) {}

    /// True when every ratio is within its limit.
    bool runAll()
    {
        std::puts("Making the data...");
        // This also creates `work_`, the parent folder in which makeModule() later runs cvs.
        makeWorkingFolder(large_, 50'000);
        makeWorkingFolder(medium_, 5'000);
        makeFolderTree(tree_, 20'000);
        run({"cvs", "-d", repository_, "init"});
        makeModule(repository_, work_, "history", 1, 5'000);
        // Writes the new data out to the disk now, so that this does not go on in the background
        // of the first measurements.
        run({"sync"});

        std::printf("%-44s %10s %10s %7s %7s\n", "Median of several runs", "Quillex", "Reference", "Ratio", "Limit");
        folders();
        projectTree();
        oneRun();
        history();
        memory();
        longLog();
        idle();
        return withinLimits_;
    }

    /// The part of memory() that runs in a process of its own.
    void recordPeakMemory(const std::string& folder)
    {
        startWith(folder);
        if (!folder.empty())
            select(folder);
        std::string status = platform::readFile("/proc/self/status").bytes;
        // Writes everything after the label. memory() reads it with std::stod, which stops behind
        // the number.
        write(root_ + "/peak", status.substr(status.find("VmHWM:") + std::strlen("VmHWM:")));
    }

private:
    // Takes both medians over the same number of runs and divides ours by the reference. The limit
    // itself still passes: 30 ms against 20 ms is 1.5, within a limit of 1.5.
    void compare(const char* title, double limit, const Measure& ours, const Measure& reference,
                 const char* unit = "ms")
    {
        std::vector<double> own;
        std::vector<double> other;
        for (int i = 0; i < Runs; ++i) {
            // The two take turns, so that a machine that grows slower or faster for a while
            // affects both. Ours comes last, and callers rely on that when they check the window
            // afterwards.
            other.push_back(reference());
            own.push_back(ours());
        }
        const double ratio = median(own) / median(other);
        // One ratio over its limit makes the result false for good, but the remaining measurements
        // still run.
        withinLimits_ = withinLimits_ && ratio <= limit;
        std::printf("%-44s %7.1f %s %7.1f %s %7.2f %7.1f%s\n", title, median(own), unit, median(other), unit, ratio,
                    limit, ratio <= limit ? "" : "  too slow");
    }

    void startWith(const std::string& project)
    {
        // Both files are written before start(), so that they are in place when the window comes
        // up.
        write(executable_ + ".prj", project);
        write(executable_ + ".cfg", "[Global]\nRefreshTime=600000\n");
        start(executable_);
        // A window that is not exposed gets no paint events, and await() would hang.
        require(QTest::qWaitForWindowExposed(&mainWindow()), "the window is on the screen");
    }

    double untilPainted(const QString& view, const Work& work) const
    {
        QTest::qWait(20); // lets the last measurement's painting end
        // Made after the pause, so that older painting is not counted, and before the work, so
        // that no paint is missed.
        const PaintWatch watch(the<QAbstractItemView>(view));
        return milliseconds([&] {
            work();
            watch.await();
        });
    }

    int rowCount(const QString& view) const { return the<QAbstractItemView>(view).model()->rowCount(); }

    double select(const std::string& folder) const
    {
        return untilPainted("myCVSList", [&] { clickFolder(folder); });
    }

    void folders()
    {
        startWith(work_);
        // Goes back to `work_` before each run, so that the click on the folder is a real change.
        // That click lies outside the measured time.
        const auto selecting = [this](const std::string& folder) {
            return [this, folder] {
                clickFolder(work_);
                return select(folder);
            };
        };
        // The reference reads the name, time and size of the same files. The doubled backslash
        // leaves "\n" for find itself to turn into a line end.
        const Measure find = timed({"find", large_, "-maxdepth", "1", "-printf", "%f %T@ %s\\n"});
        compare("Select a folder of 50 000 files", 1.5, selecting(large_), find);
        // The last run in compare() was ours, so the list still shows the large folder.
        require(rows("myCVSList", {4}) == Lines(50'000, "Seems actual"), "50 000 rows");

        QTest::keyClick(&the("myCVSList"), Qt::Key_A, Qt::ControlModifier);
        // Calls the timer's slot by name, without waiting for the timer.
        const Work tick = [this] { QMetaObject::invokeMethod(&mainWindow(), "myRefreshTimerOnTimer"); };
        compare(
            "Periodic refresh, all rows selected", 1.5, [&] { return untilPainted("myCVSList", tick); }, find);
        require(selectedRows("myCVSList").size() == 50'000, "all rows still selected");

        // Here the program is its own reference. Ten times the files should take about ten times
        // as long, and 13 leaves some room; quadratic growth would give about 100.
        compare("Select 50 000 files against 5 000", 13, selecting(large_), selecting(medium_));
    }

    void projectTree()
    {
        startWith(tree_);
        clickFolder(tree_);
        const Work rebuild = [this] { the<QAction>("myRefreshMenuItem").trigger(); };
        compare(
            "Build a tree of 20 000 folders", 1.5, [&] { return untilPainted("myProjectOutln", rebuild); },
            timed({"find", tree_, "-type", "d"}));
    }

    void oneRun()
    {
        // An update of an unchanged module, sized so that it takes this machine about 200 ms.
        const auto bareUpdate = [this](const std::string& name) {
            return timed({"env", "-C", work_ + '/' + name, "cvs", "update"});
        };
        constexpr int Sample = 3000;
        makeModule(repository_, work_, "sample", Sample, 1);
        const Measure sample = bareUpdate("sample");
        // Scales the sample to 200 ms: if 3000 files take 150 ms, the module gets 3000 * 200 / 150
        // = 4000 files.
        makeModule(repository_, work_, "update",
                   static_cast<int>(Sample * 200 / median({sample(), sample(), sample()})), 1);

        write(executable_ + ".prf", AccessProfile{"bench", "", "", repository_, true}.line());
        RecordingHost host;
        host.meanwhile = repaintAndDropInput;
        Engine engine(host, executable_);
        const Work update = [&] {
            // The check is part of the timed work, so an update that fails quickly ends the
            // benchmark and cannot pass for a fast one.
            require(myCVS(engine).RunCVS({"UpdatePatch", work_ + "/update"}), "the update succeeds");
        };
        // At about 200 ms for bare cvs, a limit of 1.1 allows some 20 ms on top.
        compare(
            "One RunCVS", 1.1, [&] { return milliseconds(update); }, bareUpdate("update"));
    }

    void history()
    {
        startWith(work_);
        clickFolder(work_ + "/history");
        // The module has a single file, so this selects one row, as the history command requires.
        clickRows("myCVSList", rows("myCVSList"));
        const Measure open = [this] {
            QTest::qWait(50);
            const PaintWatch watch(the<QAbstractItemView>("myHistoryList"));
            QElapsedTimer clock;
            double elapsed = 0;
            clock.start();
            // The clock is read inside the callback, so what choose() does after it is not
            // counted. The callback uses local variables and must have run by the time choose()
            // returns.
            choose("myHistoryTbt", "myHistoryFrm", [&] {
                watch.await();
                elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            });
            return elapsed;
        };
        compare("History of 5 000 revisions", 2, open, timed({"env", "-C", work_ + "/history", "cvs", "log"}));
        require(rowCount("myHistoryList") == 5'000, "5 000 revisions");
    }

    void memory()
    {
        // A process's peak never falls again, so each value needs a new process. This program is
        // started with two arguments, which leads main() to recordPeakMemory(); an empty folder
        // still counts as an argument.
        const auto peakWith = [this](const std::string& folder) {
            return [this, folder] {
                run({platform::executablePath(), root_, folder});
                // The kernel gives the peak in kB; 204800 becomes 200 MB.
                return std::stod(platform::readFile(root_ + "/peak").bytes) / 1024;
            };
        };
        compare("Peak memory, 50 000 files against none", 2.5, peakWith(large_), peakWith(""), "MB");
    }

    void longLog()
    {
        auto& panel = the<LogList>("myLogListBox");
        const Lines output(6, "cvs update: Updating some/folder");
        const auto growAndScroll = [&](std::size_t lines) {
            // `lines` is copied because it is gone once growAndScroll() returns, whereas `panel`
            // and `output` outlive the comparison.
            return [&, lines] {
                // Refilling the panel is not timed. The result adds two times: appending six
                // lines, and jumping to the middle.
                panel.clear();
                panel.append(Lines(lines, output.front()));
                return untilPainted("myLogListBox", [&] { panel.append(output); }) + untilPainted("myLogListBox", [&] {
                           panel.verticalScrollBar()->setValue(static_cast<int>(lines / 2));
                       });
            };
        };
        // A log a thousand times as long may take at most three times as long.
        compare("Grow and scroll a log, 100 000 lines to 100", 3, growAndScroll(100'000), growAndScroll(100));
    }

    // Only prints a figure and has no say in the result of runAll().
    void idle()
    {
        startWith(large_);
        select(large_);
        QTest::qWait(1000);
        QEventLoop loop;
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        // std::clock() counts processor time, so the three seconds of mere waiting add nothing.
        const std::clock_t before = std::clock();
        loop.exec();
        std::printf("Processor time in 3 s between refreshes: %.1f ms\n",
                    static_cast<double>(std::clock() - before) * 1000 / CLOCKS_PER_SEC);
    }

    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order of their declaration.
    const std::string root_;
    const std::string executable_ = root_ + "/quillex";
    const std::string repository_ = root_ + "/repository";
    const std::string tree_ = root_ + "/tree";
    const std::string work_ = root_ + "/work";
    const std::string large_ = work_ + "/large";
    const std::string medium_ = work_ + "/medium";
    bool withinLimits_ = true;
};

} // namespace

int main(int argc, char* argv[])
{
    try {
        const QApplication application(argc, argv);
        // The child process that memory() starts. It works in its parent's folder and makes no
        // data.
        if (argc == 3) {
            Benchmark(argv[1]).recordPeakMemory(argv[2]);
            return EXIT_SUCCESS;
        }
        platform::PrivateFolder scratch("quillex-bench");
        const std::string root = scratch.path().value();
        // Keeps the user's own cvs settings, such as ~/.cvsrc, out of the measurements. Child
        // processes inherit it.
        qputenv("HOME", root.c_str());
        return Benchmark(root).runAll() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
