// What the commands do when things go wrong, and what they must leave alone.
#include "tests/ui/WindowTest.h"

using platform::exists;

// A fresh module with a, b and sub/c, all committed, for each test. A file that merely looks
// unchanged shows as "Seems actual"; a successful run that covered it turns that into "Actual",
// and the tests watch for that difference.
class Commands : public WindowTest {
protected:
    // Picks the first stored profile, so one has to be stored beforehand.
    void checkOut(const std::string& target, const std::string& tag) const
    {
        choose("myProjectCVSCheckout", "myCheckOutFrm", [&] {
            pick("myProfileCombo", 0);
            type("myModuleEdit", "mod");
            type("myTagEdit", tag);
            type("myTargetFolderEditFilename", target);
            click("myOKBtn");
        });
    }

    const std::string folder = box.checkout({{"a", "one\n"}, {"b", "one\n"}, {"sub/c", "one\n"}});
};

TEST_F(Commands, ARefusedRunConfirmsNothingAndLosesNothing)
{
    // Commits a newer revision of a from a second working folder; the commit from the first one
    // must then fail.
    shell(box.root, "cvs -d \"$PWD/repo\" co -d other mod && cd other && cvs commit -f -m theirs a");
    writeFile(folder + "/a", "mine\n");
    writeFile(stored(".prf"), box.localProfile().line());
    startIn(folder);

    commit("myCommitTbt", "hard-won words");
    EXPECT_THAT(log(), HasSubstr("Up-to-date check failed"));
    // The refused comment is not filled in again, but it can be fetched from the box of earlier
    // ones.
    choose("myCommitTbt", "myCommentFrm", [&] {
        EXPECT_EQ(text("myCommentMemo"), "");
        pick("myCommentComboBox", 0);
        EXPECT_EQ(text("myCommentMemo"), "hard-won words");
    });
    update([&] { type("myRevCmb", "NO_SUCH"); });
    EXPECT_THAT(log(), HasSubstr("no such tag `NO_SUCH'"));
    checkOut(box.work, "NOR_THIS");
    EXPECT_THAT(log(), HasSubstr("no such tag `NOR_THIS'"));

    EXPECT_THAT(states(), ElementsAre("a Modified", "b Seems actual"));
    EXPECT_EQ(contentOf(folder + "/a"), "mine\n");
    EXPECT_TRUE(refreshTimerRuns());
    clickFolder(folder + "/sub");
    EXPECT_THAT(states(), ElementsAre("c Seems actual"));
}

TEST_F(Commands, AnUpdateConfirmsOnlyWhatItCovered)
{
    startIn(folder);
    clickRows("myCVSList", {"b"});
    update();
    // Only b was selected, so nothing has been learnt about a.
    EXPECT_THAT(states(), ElementsAre("a Seems actual", "b Actual"));
    update([&] { click("myNoRecurseChb"); });
    EXPECT_THAT(states(), ElementsAre("a Actual", "b Actual"));
    clickFolder(folder + "/sub");
    EXPECT_THAT(states(), ElementsAre("c Seems actual"));
}

TEST_F(Commands, WhenTheFolderVanishesItsParentIsNotTakenForUpdated)
{
    // Runs cvs with success and then deletes the folder it ran in.
    configure("", "EXEPath=" + box.script("vanishing", "cvs \"$@\" && rm -r \"$PWD\""));
    startIn(folder + "/sub");
    update();
    // The tree falls back to the parent. The run ended well, but for another folder, so the rows
    // of the parent stay unconfirmed.
    EXPECT_EQ(selectedFolder(), folder);
    EXPECT_EQ(text("myFolderStatusPanel"), folder);
    EXPECT_THAT(states(), ElementsAre("a Seems actual", "b Seems actual"));

    shell(box.work, "rm -r mod");
    // The current folder is gone now, so the command has nowhere to run.
    choose("myCVSEdit");
    EXPECT_THAT(log(), HasSubstr("Cannot change to the folder " + folder));
    EXPECT_THAT(states(), IsEmpty());
}

TEST_F(Commands, AServerThatDiesDuringAnUpdateConfirmsNothing)
{
    const std::string busy = box.repository + "/mod/sub/#cvs.lock"; // makes the server wait half way
    shell(box.root, "mkdir '" + busy + "'");
    Pserver server(box);
    // Points both folders at the server in place of the local repository.
    shell(folder, "echo " + server.profile.root().Text + " | tee CVS/Root > sub/CVS/Root");
    writeFile(stored(".prf"), server.profile.line());
    startIn(folder);

    QTimer killer;
    QObject::connect(&killer, &QTimer::timeout, [&] {
        // Runs from the event loop inside update(): once cvs reports the lock, the server is
        // killed in the middle of the run.
        if (the<QStatusBar>("myStatusBar").currentMessage().contains("lock in"))
            server.stop();
    });
    killer.start(20);
    update();

    EXPECT_THAT(log(), HasSubstr("end of file from server"));
    EXPECT_TRUE(the<QStatusBar>("myStatusBar").currentMessage().isEmpty());
    EXPECT_THAT(states(), ElementsAre("a Seems actual", "b Seems actual"));
    update([&] {
        click("myGetTagsBtn");
        EXPECT_THAT(log(), HasSubstr("Connection refused"));
    });
    EXPECT_TRUE(refreshTimerRuns());
}

TEST_F(Commands, ACheckoutOutsideTheTreeTakesItsTagAndLeavesTheListAlone)
{
    // The tag is on b alone, so the checkout brings b without a.
    shell(folder, "cvs tag ONLY_B b");
    writeFile(stored(".prf"), box.localProfile().line());
    startIn(folder + "/sub");
    checkOut(box.home, "ONLY_B");
    EXPECT_THAT(states(), ElementsAre("c Seems actual"));
    EXPECT_EQ(text("myFolderStatusPanel"), folder + "/sub");

    chooseFolder("myProjectAddMnuItem", "myChangeDirDialog", box.home + "/mod");
    clickFolder(box.home + "/mod");
    EXPECT_THAT(rows("myCVSList", {0, 2, 4}), ElementsAre("b ONLY_B Actual"));
}

TEST_F(Commands, ACheckoutThatDoesNotRecurseConfirmsNoSubfolder)
{
    writeFile(stored(".prf"), box.localProfile().line());
    startIn(folder);
    // The dialog is closed here without a checkout, and the box stays ticked for the next opening.
    choose("myProjectCVSCheckout", "myCheckOutFrm", [&] { click("myNoRecurseChb"); });
    checkOut(box.work, "");
    EXPECT_THAT(states(), ElementsAre("a Actual", "b Actual"));
    clickFolder(folder + "/sub");
    EXPECT_THAT(states(), ElementsAre("c Seems actual"));
}

TEST_F(Commands, ARepositoryIsAnnouncedOnlyWhenCvsHasSucceeded)
{
    // Fails after two lines on stderr, which must reach the log without a word of success.
    configure("", "EXEPath=" + box.script("failing", "echo no >&2; echo way >&2; exit 1"));
    start(box.executable);
    chooseFolder("myProjectCVSRepo", "myRepositoryDirDialog", box.repository);
    EXPECT_THAT(log(), AllOf(HasSubstr("no\nway\n"), Not(HasSubstr("created"))));
}

TEST_F(Commands, TheCommitAfterARemovalCoversOnlyRemovedFiles)
{
    shell(folder, "echo unfinished > b && touch added1 added2 && cvs add added1 added2");
    startIn(folder);

    clickRows("myCVSList", {"added1"});
    // A file that was only added needs no commit once removed, so no comment dialog opens and the
    // helper throws.
    EXPECT_THROW(commit("myDeleteBoth", "must not be asked for"), std::runtime_error);
    clickRows("myCVSList", {"a", "added2"});
    commit("myDeleteBoth", "gone");

    // Names a alone: added2 had no revision yet, and the unfinished b must not slip in.
    EXPECT_THAT(log(), HasSubstr("cvs commit  -m \"gone\" a \n"));
    EXPECT_THAT(rows("myCVSList", {0, 1, 4}), ElementsAre("b 1.1 Modified"));
}

TEST_F(Commands, DeleteLocalTakesTheSelectionOrAFolderWithoutSubfolders)
{
    shell(folder, "touch x y sub/z && mkdir tmp && touch tmp/scrap");
    startIn(folder);
    clickRows("myCVSList", {"a"});
    choose("myDeleteLocal");
    EXPECT_THAT(states(), ElementsAre("a Absent", "b Seems actual"));

    clickRows("myCVSList", {"b"});
    showPage("myFilesNotebook", 1);
    clickRows("myNonCVSList", {"x"});
    choose("myDeleteLocalFile");
    EXPECT_THAT(rows("myNonCVSList"), ElementsAre("y"));
    // Nothing is selected on this page any more, so the command takes the folder, and fails as
    // that has subfolders. The selection of b on the other page does not count.
    choose("myDeleteLocal");
    EXPECT_THAT(log(), EndsWith("Delete directory:\n" + folder + " -> failed"));
    EXPECT_TRUE(exists(folder + "/b") && exists(folder + "/y"));

    clickFolder(folder + "/tmp");
    choose("myDeleteLocal");
    EXPECT_THAT(log(), EndsWith("/tmp -> ok"));
    EXPECT_FALSE(node(folder + "/tmp").isValid());
    // With its folder gone, the selection moves to a neighbour in the tree.
    EXPECT_EQ(selectedFolder(), folder + "/sub");
    EXPECT_THAT(rows("myNonCVSList"), ElementsAre("z"));
}

TEST_F(Commands, AnotherFolderChosenDuringTheWalkKeepsItsOwnRows)
{
    startIn(folder);
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        // Waits until the commit has walked on into sub, then moves to another folder in the
        // middle of it.
        if (text("myFolderStatusPanel") != folder + "/sub")
            return;
        user.stop();
        clickFolder(box.work);
        choose("myRefreshMenuItem");
        choose("myCVSEdit");
        EXPECT_FALSE(refreshTimerRuns()) << "the commit is still at work";
    });
    user.start(0);
    commit("myCommitTbt", "nothing");

    // Shows that the user did step in; without that the checks below would prove nothing.
    ASSERT_FALSE(user.isActive());
    EXPECT_THAT(states(), IsEmpty());
    EXPECT_EQ(text("myFolderStatusPanel"), box.work);
    EXPECT_TRUE(refreshTimerRuns());
}

TEST_F(Commands, InputDuringAWaitIsDroppedButTheWindowRepaints)
{
    const std::string slow =
        box.script("slow", "cd \"${0%/*}\"; touch waiting; while [ -e waiting ]; do sleep 0.01; done");
    configure("EditorPath=" + slow, "EXEPath=" + slow);
    startIn(folder);

    struct PaintCounter : QObject {
        bool eventFilter(QObject* /*receiver*/, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
        int paints = 0;
    } counter;
    QWidget* const list = the<QTreeView>("myCVSList").viewport();
    list->installEventFilter(&counter);

    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!exists(box.path("waiting")))
            return;
        // Sent to the window and not to a widget, the events enter Qt where real input does.
        QWindow* const window = mainWindow().windowHandle();
        QTest::mouseClick(window, Qt::LeftButton, {}, list->mapTo(&mainWindow(), QPoint(10, 200)));
        QTest::keyClick(window, Qt::Key_F3);
        choose("myDiffTbt");
        QCloseEvent request;
        QCoreApplication::sendEvent(window, &request);
        EXPECT_THAT(selectedRows("myCVSList"), ElementsAre("a"));

        // Counting afresh makes sure that the paint comes during the wait.
        counter.paints = 0;
        list->update();
        waitUntil([&] { return counter.paints > 0; });
        platform::deleteFile(box.path("waiting"));
    });
    user.start(5);

    for (const char* const command : {"myCVSFileEdit", "myEditTbt"}) {
        clickRows("myCVSList", {"a"});
        choose(command);
        // Input that was only put off would take effect here, and the close request would hide the
        // window.
        QCoreApplication::processEvents();
        EXPECT_TRUE(mainWindow().isVisible());
    }
    EXPECT_EQ(log(), "cvs edit a \n---> begin\n---> done\n");
    EXPECT_EQ(recorded(), "");
}
