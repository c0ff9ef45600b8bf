// The fixture of the window tests: the whole program, offscreen, in a sandbox.
#pragma once

#include "tests/support/Robot.h"
#include "tests/support/Sandbox.h"

class WindowTest : public Test, public Robot {
protected:
    WindowTest();
    ~WindowTest() override;

    /// The program's file with this extension.
    std::string stored(const char* extension) const { return box.executable + extension; }

    /// Stores settings whose three tools are the recorder, with these lines taking precedence.
    void configure(const std::string& global = "", const std::string& cvs = "") const;

    /// As the robot's, and from then on every model is held to Qt's contract.
    void start(const std::string& executable, bool waitUntilLoaded = true);

    /// Starts with the sandbox's work folder as the one project, and selects `folder`.
    void startIn(const std::string& folder);

    void commit(const QString& action, std::string_view comment) const;

    /// Opens the update dialog, lets `prepare` set it, and clicks "Update".
    void update(const std::function<void()>& prepare = [] {}) const;

    Lines states() const { return rows("myCVSList", {0, 4}); }
    bool refreshTimerRuns() const { return the<QTimer>("myRefreshTimer").isActive(); }

    /// Lets the periodic refresh come round once.
    void awaitRefresh() const;

    /// What the recording tool has seen since the last call: each argument on a line, followed by
    /// the content of the file that it names. The private folder reads "TMP".
    std::string recorded() const;

    /// The texts of the message boxes since the last call. A question was given `answer`.
    Lines messages() { return std::exchange(messages_, {}); }

    Sandbox box;
    const std::string recorder;
    QMessageBox::StandardButton answer = QMessageBox::No;

private:
    QTimer boxCloser_;
    Lines messages_;
};
