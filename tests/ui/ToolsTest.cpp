/*
 * Drives the whole program against a CVS sandbox and checks which arguments and file contents the
 * diff, edit and view tools receive. The fixture gives one file three committed revisions plus an
 * uncommitted text, so that each version can be told apart by its content. A test chooses a
 * command, then compares what the recorder saw with the log, the message boxes and the copies left
 * in the temporary folder. Reading the record or the messages uses them up, so each check belongs
 * to the commands since the previous one.
 */
#include "tests/ui/WindowTest.h"

#include <sys/wait.h>

class Tools : public WindowTest {
protected:
    Tools()
    {
        // The checkout holds "one" as revision 1.1, the loop commits "two" as 1.2 and "three" as
        // 1.3, and "working" stays uncommitted. `folder` is declared further down, but members are
        // initialised before this body runs.
        shell(folder, "for n in two three; do echo $n > 'a b.c'; cvs commit -m \"make it\n$n | so\"; done; echo "
                      "working > 'a b.c'");
    }

    void startWithFile()
    {
        startIn(folder);
        clickRows("myCVSList", {"a b.c"});
    }

    std::string copiesLeft() const { return shell(box.tmp, "find . -name '*#*'"); }

    const std::string folder = box.checkout({{"a b.c", "one\n"}, {"other", "other\n"}});
    const std::string working = "[" + folder + "/a b.c]\nworking\n";
};

TEST_F(Tools, DiffViewAndEditGetEachPathAsOneArgument)
{
    startWithFile();
    choose("myDiffTbt");
    EXPECT_EQ(recorded(), "[diff]\n[-b]\n[TMP/a b.c#1.3]\nthree\n" + working);
    EXPECT_EQ(copiesLeft(), "");
    EXPECT_EQ(log(), "\ncvs update -p -r 1.3 a b.c \n---> begin\n---> done\n");

    clickRows("myCVSList", {"other", "a b.c"});
    setModified(folder + "/other", 1);
    // Qt matches a key press against shortcuts only in the active window.
    mainWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
    QTest::keyClick(&the("myCVSList"), Qt::Key_F4);
    // The rows were clicked in the opposite order; the tool gets the paths in the order of the
    // list.
    EXPECT_EQ(recorded(), "[edit]\n" + working + '[' + folder + "/other]\nother\n");
    EXPECT_THAT(states(), Contains("other Modified"));

    writeFile(folder + "/new one", "new\n");
    showPage("myFilesNotebook", 1);
    clickRows("myNonCVSList", {"new one"});
    QTest::keyClick(&the("myNonCVSList"), Qt::Key_F3);
    // WNOHANG gives 0 while a child is still running, and WNOWAIT leaves a finished one to be
    // reaped by its owner, so the result turns negative only when no child remains.
    waitUntil([] {
        siginfo_t child{};
        return ::waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) < 0; // not even a zombie
    });
    EXPECT_EQ(recorded(), "[view]\n[" + folder + "/new one]\nnew\n");
}

TEST_F(Tools, DiffTakesTheRevisionThatTheFileHasNow)
{
    startWithFile();
    shell(folder, "cvs update -C -r 1.2 'a b.c'");
    awaitRefresh();
    choose("myDiffTbt");
    EXPECT_THAT(recorded(), HasSubstr("[TMP/a b.c#1.2]\ntwo\n"));
    EXPECT_THAT(rows("myCVSList", {0, 1}), Contains("a b.c 1.2"));

    clickRows("myCVSList", {"other"});
    // The removal is scheduled but not yet committed: the working file is gone, while revision 1.1
    // can still be fetched.
    shell(folder, "cvs remove -f other");
    choose("myDiffTbt");
    EXPECT_THAT(recorded(), HasSubstr("[TMP/other#1.1]\nother\n"));

    // No refresh is awaited after this commit, so the command must cope with a selected row whose
    // file has meanwhile left CVS control.
    shell(folder, "cvs commit -m gone other");
    choose("myDiffTbt");
    EXPECT_EQ(recorded(), "");
    EXPECT_THAT(log(), EndsWith("other is no longer among the controlled files."));
}

TEST_F(Tools, TheHistoryWindowRunsThemOnCopiesOfTheSelectedRevisions)
{
    startWithFile();
    const auto items = [&] {
        return std::vector{enabled("myViewMenuItem"), enabled("myEditMenuItem"), enabled("myDiffWorkingMenuItem"),
                           enabled("myDiffSelectedMenuItem")};
    };
    choose("myCVSHistoryFile", "myHistoryFrm", [&] {
        EXPECT_EQ(the("myHistoryFrm").windowTitle(), "History: a b.c");
        EXPECT_THAT(rows("myHistoryList", {0, 3}), ElementsAre("1.3 three | so", "1.2 two | so", "1.1 first"));
        choose("myViewMenuItem");
        EXPECT_EQ(recorded(), "") << "nothing is selected";

        clickRows("myHistoryList", {"1.2"});
        EXPECT_THAT(items(), ElementsAre(true, true, true, false));
        EXPECT_EQ(text("myCommentMemo"), "two | so");
        choose("myDiffWorkingMenuItem");
        EXPECT_EQ(recorded(), "[diff]\n[-b]\n[TMP/a b.c#1.2]\ntwo\n" + working);
        choose("myEditMenuItem");
        EXPECT_EQ(recorded(), "[edit]\n[TMP/a b.c#1.2]\ntwo\n");

        // Clicked oldest first, but the tool is expected to get them in list order, so 1.2 comes
        // before 1.1.
        clickRows("myHistoryList", {"1.1", "1.2"});
        EXPECT_THAT(items(), ElementsAre(true, true, false, true));
        choose("myDiffSelectedMenuItem");
        EXPECT_EQ(recorded(), "[diff]\n[-b]\n[TMP/a b.c#1.2]\ntwo\n[TMP/a b.c#1.1]\none\n");

        // With three rows selected both comparisons are disabled, and the viewer gets just the
        // first and last of them, 1.3 and 1.1.
        clickRows("myHistoryList", {"1.1", "1.2", "1.3"});
        EXPECT_THAT(items(), ElementsAre(true, true, false, false));
        choose("myViewMenuItem");
        EXPECT_EQ(recorded(), "[view]\n[TMP/a b.c#1.3]\nthree\n[TMP/a b.c#1.1]\none\n");
        EXPECT_EQ(copiesLeft(), "");
    });
    // Unlike the diff from the main window, the fetches made in the history window leave no cvs
    // command in the log.
    EXPECT_EQ(log(), "\nHistory: a b.c ");
    EXPECT_EQ(contentOf(folder + "/a b.c"), "working\n");

    clickRows("myCVSList", {"other"});
    // The same window is shown a second time, so no current row or comment may remain from the
    // first file.
    choose("myHistoryTbt", "myHistoryFrm", [&] {
        EXPECT_THAT(rows("myHistoryList"), ElementsAre("1.1"));
        EXPECT_FALSE(the<QTreeView>("myHistoryList").currentIndex().isValid());
        EXPECT_EQ(text("myCommentMemo"), "");
    });
}

TEST_F(Tools, AFailedFetchStartsNoToolAndSaysWhy)
{
    shell(folder, "touch added && cvs add added");
    startIn(folder);
    clickRows("myCVSList", {"added"});
    choose("myCVSDiff");
    EXPECT_THAT(log(), HasSubstr("no text for this revision"));
    choose("myCVSHistory", "myHistoryFrm", [&] { EXPECT_THAT(rows("myHistoryList"), IsEmpty()); });
    EXPECT_THAT(log(), EndsWith("added has been added, but not committed"));

    clickRows("myCVSList", {"a b.c"});
    choose("myCVSHistory", "myHistoryFrm", [&] {
        // The revisions are already listed when the repository disappears, so it is the fetching
        // of their texts that fails.
        shell(box.root, "mv repo gone");
        clickRows("myHistoryList", {"1.1", "1.2"});
        choose("myDiffSelectedMenuItem");
    });
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("non-existent repository")));
    EXPECT_EQ(recorded(), "");
    EXPECT_EQ(copiesLeft(), "");
}

TEST_F(Tools, ABadToolLeavesTheProgramRunningAndNoCopyBehind)
{
    // One setting for each way to fail: a refused file type, in mixed case, a blank command, a
    // missing program, and a tool that starts but is killed, which is expected to raise no
    // message.
    const std::vector<std::pair<std::string, Lines>> cases{
        {recorder + " x.Bat", {"Batchfiles are not allowed here !"}},
        {" ", {"No program is set for this command. Enter one under Options, Settings."}},
        {"no-such-tool -x", {"Cannot start no-such-tool: No such file or directory"}},
        {box.script("crashes", "kill -9 $$"), {}},
    };
    startWithFile();
    for (const auto& [setting, expected] : cases) {
        choose("myOptSettings", "profileFrm", [&, &tool = setting] { type("myDiffEditFileName", tool); });
        choose("myCVSDiffFile");
        EXPECT_EQ(messages(), expected);
        EXPECT_EQ(copiesLeft(), "");
        EXPECT_TRUE(refreshTimerRuns());
    }
    EXPECT_EQ(recorded(), "");
}
