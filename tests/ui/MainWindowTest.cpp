/*
 * Drives the main window over working copies made with the real cvs and compares its tables,
 * enabled actions, refresh timer and column widths with what the disk and the selection call for.
 * The tests share no state of their own: MainWindow is just another name for WindowTest, and what
 * a test needs on disk is put into box before start or startIn runs the program. Files are then
 * changed behind the program's back through shell, and an open list learns of that through a
 * refresh, so awaitRefresh or the refresh command has to come before the next expectation.
 */
#include "tests/ui/WindowTest.h"

using MainWindow = WindowTest;

TEST_F(MainWindow, ShowsTheTrueStateOfEachFileOfARealCheckout)
{
    const std::string folder = box.checkout(
        {{"absent", ""}, {"clash", "one\n"}, {"edited", "one\n"}, {"same", "one\n"}, {".cvsignore", "*.o\n"}});
    // A second working copy commits clash as 1.2, so that the update of "mine" below runs into a
    // conflict.
    shell(box.root, "cvs -d \"$PWD/repo\" co -d other mod && cd other && echo theirs > clash && cvs commit -m theirs");
    // The semicolon after the update lets the other changes go ahead whatever cvs returns for the
    // conflict.
    shell(folder, "echo mine > clash && cvs update clash; rm absent; echo more >> edited; touch new.c new.o");
    // This is 11:33:20 UTC on 9 November 2004. The list shows 17:03:20, so the expected times are
    // 5:30 ahead of UTC. The size of 9 is "one\n" with 4 bytes plus "more\n" with 5.
    setModified(folder + "/edited", 1'100'000'000);
    writeFile(stored(".prf"), box.localProfile().line());
    startIn(folder);

    EXPECT_THAT(rows("myCVSList", {0, 1, 4, 5, 6, 7}),
                ElementsAre(".cvsignore 1.1 Seems actual 05/12/03 15:50:30  4", "absent 1.1 Absent 05/12/03 15:50:30  ",
                            StartsWith("clash 1.2 Conflict Result of merge+"),
                            "edited 1.1 Modified 05/12/03 15:50:30 11/09/04 17:03:20 9",
                            "same 1.1 Seems actual 05/12/03 15:50:30  4"));
    EXPECT_EQ(text("myFolderStatusPanel"), folder);
    EXPECT_EQ(text("myRootStatusPanel"), ":local:" + box.repository + '/');

    // The content stays as it was; a time that differs from the one cvs noted is enough for
    // Modified.
    setModified(folder + "/same", 1);
    awaitRefresh();
    EXPECT_THAT(states(), Contains("same Modified"));
    showPage("myFilesNotebook", 1);
    // new.o falls under the *.o of .cvsignore, while the copy of clash that cvs put aside before
    // the merge is listed.
    EXPECT_THAT(rows("myNonCVSList"), ElementsAre(".#clash.1.1", "new.c"));
}

TEST_F(MainWindow, TheListsFollowTheSelectedFolderAndCarryNothingAlong)
{
    // Both folders hold a file called same, and both get a new, so a selection carried over by
    // name or by row would show up.
    const std::string folder = box.checkout({{"a/same", ""}, {"a/only-a", ""}, {"b/same", ""}});
    shell(folder, "touch a/new a/other b/new");
    startIn(folder + "/a");
    clickRows("myCVSList", {"same"});

    clickFolder(folder + "/b", Qt::RightButton);
    EXPECT_THAT(rows("myCVSList"), ElementsAre("same"));
    EXPECT_THAT(selectedRows("myCVSList"), IsEmpty());

    clickRows("myCVSList", {"same"});
    showPage("myFilesNotebook", 1);
    clickRows("myNonCVSList", {"new"});
    QTest::keyClick(&the("myProjectOutln"), Qt::Key_Up);
    EXPECT_THAT(rows("myNonCVSList"), ElementsAre("new", "other"));
    EXPECT_THAT(selectedRows("myNonCVSList"), IsEmpty());
    EXPECT_THAT(selectedRows("myCVSList"), IsEmpty()) << "a tag would take this hidden selection";

    clickFolder(folder + "/b"); // the folder that the status bar still names
    EXPECT_THAT(rows("myNonCVSList"), ElementsAre("new"));

    choose("myProjectRemoveItem");
    EXPECT_EQ(selectedFolder(), "");
    EXPECT_THAT(rows("myNonCVSList"), IsEmpty());
    EXPECT_FALSE(node(folder + "/b").isValid());
    // The removal takes b out of the tree but leaves the stored project, box.work, as it is.
    EXPECT_EQ(contentOf(stored(".prj")), box.work + "\r\n");
}

TEST_F(MainWindow, ARebuildKeepsTheSelectionByPathAndTheNewComments)
{
    const std::string folder = box.checkout({{"top", ""}, {"m/deep/file", ""}});
    writeFile(stored(".ccm"), "older\r\n");
    startIn(folder + "/m/deep");
    commit("myCVSCommitPrj", "newer");
    clickRows("myCVSList", {"file"});

    // The new folder a comes ahead of m and moves its row down, so a selection remembered by row
    // would end up elsewhere.
    shell(folder, "mkdir -p a/in/front");
    choose("myRefreshMenuItem");
    EXPECT_EQ(selectedFolder(), folder + "/m/deep");
    EXPECT_THAT(selectedRows("myCVSList"), ElementsAre("file"));

    // With m and deep both gone, the selection climbs to the nearest folder that still exists.
    shell(folder, "rm -r m");
    choose("myRefreshMenuItem");
    EXPECT_EQ(selectedFolder(), folder);
    EXPECT_THAT(rows("myCVSList"), ElementsAre("top"));

    auto& tree = the<QTreeView>("myProjectOutln");
    choose("myExpandMenuItem");
    EXPECT_TRUE(tree.isExpanded(node(folder + "/a/in")));
    choose("myCollapseMenuItem");
    EXPECT_FALSE(tree.isExpanded(node(box.work)));

    mainWindow().close();
    // The comment given before the two refreshes must survive them and is written ahead of the one
    // that was loaded.
    EXPECT_EQ(contentOf(stored(".ccm")), "newer\r\nolder\r\n");
}

TEST_F(MainWindow, APeriodicRefreshKeepsScrollPositionFocusAndSelection)
{
    shell(box.work, "touch $(seq 100 400)");
    startIn(box.work);
    showPage("myFilesNotebook", 1);
    // 205 is clicked last and so becomes the current row, although 300 comes after it in the list.
    clickRows("myNonCVSList", {"200", "201", "300", "205"});
    auto& list = the<QTreeView>("myNonCVSList");
    list.verticalScrollBar()->setValue(20);

    // The first change alters a row in place. The second takes away a selected file and one above
    // the view, and adds rows at the top and between 200 and 201, so that row numbers no longer
    // tell which file is meant.
    for (const char* const change : {"echo grown > 200", "rm 300 110; touch 0 2005"}) {
        shell(box.work, change);
        awaitRefresh();
        EXPECT_EQ(list.verticalScrollBar()->value(), 20);
        EXPECT_EQ(list.currentIndex().data().toString(), "205");
    }
    EXPECT_THAT(selectedRows("myNonCVSList"), ElementsAre("200", "201", "205"));

    // The pattern matches 200 to 209, which covers the whole remaining selection, but not 2005
    // with its four characters.
    shell(box.work, "rm 20?");
    awaitRefresh();
    EXPECT_FALSE(enabled("myDeleteLocalFile")) << "with no selection it would take the whole folder";
}

TEST_F(MainWindow, AvailabilityFollowsPageAndSelection)
{
    // Each letter stands for a group of actions that are expected to switch together. The groups c
    // and o belong to the list of the first page and n to that of the second; they stay enabled
    // while their list is out of sight, which is why n is in each expectation for the first page
    // and c and o are in each for the second.
    const std::map<char, QString> groups{
        {'W',
         "myCVSUpdate myCVSCommit myCVSEdit myCVSUnEdit myDeleteBoth myUpdateTbt myCommitTbt myEditTbt myUneditTbt "
         "myCVSUpdatePrj myCVSCommitPrj myCVSEditPrj myCVSUneditPrj"},
        {'O', "myCVSDiff myCVSHistory myDiffTbt myHistoryTbt"},
        {'L', "myDeleteLocal"},
        {'A', "myAddAscii myAddBinary myAddAsciiTbt myAddBinTbt"},
        {'D', "myAddDirectory myAddFolderTbt"},
        {'d', "myAddDirectoryPrj"},
        {'c', "myCVSFileView myCVSFileEdit myCVSUpdateFile myCVSCommitFile myCVSEditFile myCVSUneditFile "
              "myCVSCreateTagBranchFile myCVSDeleteBothFile"},
        {'o', "myCVSDiffFile myCVSHistoryFile"},
        {'n', "myNonCVSFileView myNonCVSFileEdit myDeleteLocalFile myAddAsciiFiles myAddBinaryFiles"},
    };
    // A letter that is missing from the argument requires its whole group to be disabled, so one
    // call checks each action in the map.
    const auto expectOn = [&](std::string_view on) {
        for (const auto& [letter, names] : groups) {
            for (const QString& name : names.split(' '))
                EXPECT_EQ(enabled(name), on.find(letter) != std::string_view::npos)
                    << name.toStdString() << " in " << on;
        }
    };
    const std::string folder = box.checkout({{"a", ""}, {"b", ""}});
    shell(folder, "touch new && mkdir plain");
    writeFile(stored(".prj"), box.work);
    start(box.executable);

    // Without a selected folder all nine groups are enabled, so the loop below can choose each
    // action and show that it has no effect.
    expectOn("WOLADdcon");
    for (const auto& [letter, names] : groups) {
        for (const QString& name : names.split(' '))
            choose(name);
    }
    EXPECT_EQ(log(), "") << "without a folder no command does anything";

    clickFolder(folder);
    expectOn("Wdn");
    choose("myDeleteBoth");
    EXPECT_EQ(log(), "");
    clickRows("myCVSList", {"a", "b"});
    // Diff and history take one file, so O and o are off for two rows and come back for one.
    expectOn("WLdcn");
    choose("myEditTbt"); // which unselects
    expectOn("Wdn");
    clickRows("myCVSList", {"a"});
    expectOn("WOLdcon");
    showPage("myFilesNotebook", 1);
    expectOn("Lco");
    clickRows("myNonCVSList", {"new"});
    expectOn("LAcon");
    clickFolder(folder + "/plain");
    expectOn("LDdco");
}

TEST_F(MainWindow, CommandsPauseTheRefreshAndRestartItOnlyWhenItIsWanted)
{
    configure("RefreshTime=90000");
    startIn(box.checkout({{"a", ""}}));
    const std::map<QString, QString> dialogs{
        {"myCVSUpdate", "updateFrm"},
        {"myCVSCommit", "myCommentFrm"},
        {"myCreateTagBranchPrj", "myTagBranchFrm"},
        {"myProjectCVSCheckout", "myCheckOutFrm"},
        {"myProjectCVSImport", "myImportFrm"},
        {"myProjectCVSRepo", "myRepositoryDirDialog"},
        {"myProjectAddMnuItem", "myChangeDirDialog"},
        {"myCVSHistory", "myHistoryFrm"},
        {"myOptSettings", "profileFrm"},
    };
    // The click on myRefreshChb at the end of the first round switches the refresh off, so the
    // second round shows that no command turns it back on.
    for (const bool wanted : {true, false}) {
        for (const auto& [action, dialog] : dialogs) {
            // Clicked afresh each time, because a command may drop the selection and the history
            // is enabled for just one row.
            clickRows("myCVSList", {"a"});
            choose(action, dialog, [&] { EXPECT_FALSE(refreshTimerRuns()); });
            EXPECT_EQ(refreshTimerRuns(), wanted) << action.toStdString();
        }
        // The about box runs no command, so the timer keeps its state while it is open.
        choose("myHelpAbout", "myAboutFrm", [&] { EXPECT_EQ(refreshTimerRuns(), wanted); });
        choose("myOptSettings", "profileFrm", [&] { click("myRefreshChb"); });
        EXPECT_NE(refreshTimerRuns(), wanted);
    }
    EXPECT_EQ(the<QTimer>("myRefreshTimer").interval(), 10000) << "90 s is beyond the spin box";

    EXPECT_NE(log(), "");
    choose("myClearMenuItem");
    EXPECT_THAT(rows("myLogListBox"), IsEmpty());
}

TEST_F(MainWindow, CopyingFromAListWithoutAFocusedRowDoesNothing)
{
    start(box.executable);
    QGuiApplication::clipboard()->setText("kept");
    // Goes through each tree view of the window, so a list added later is tested as well.
    for (QTreeView* const list : mainWindow().findChildren<QTreeView*>())
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

TEST_F(MainWindow, TheNameColumnFitsTheNamesAndTakesSpareWidthUntilItIsDragged)
{
    const std::string name = "ProjectSettingsDialogController.cpp";
    shell(box.work, "mkdir long short && touch long/" + name + " short/a && cd long && touch $(seq 100)");
    startIn(box.work + "/short");
    showPage("myFilesNotebook", 1);
    auto& list = the<QTreeView>("myNonCVSList");
    // With short names the columns together fill the view exactly, with no gap and no scrolling.
    EXPECT_EQ(list.header()->length(), list.viewport()->width());

    // The narrow window leaves little spare width, so the column has to grow because of the name
    // itself.
    mainWindow().resize(500, 400);
    clickFolder(box.work + "/long");
    EXPECT_GT(list.columnWidth(0), list.fontMetrics().horizontalAdvance(toText(name)));

    // Stands in for a drag by the user. From here on neither a wider window nor another folder may
    // change the 70 pixels.
    list.header()->resizeSection(0, 70);
    mainWindow().resize(700, 400);
    clickFolder(box.work + "/short");
    EXPECT_EQ(list.columnWidth(0), 70);
}

TEST_F(MainWindow, ALongNameFarDownTheTreeCanBeScrolledIntoSight)
{
    // The long name sorts after the 400 numbers and so lies far below the rows first in view.
    const std::string name(80, 'z');
    shell(box.work, "mkdir $(seq 400) " + name);
    startIn(box.work + "/1");
    auto& tree = the<QTreeView>("myProjectOutln");
    // The column must start out as wide as the view, or the check below could pass without the
    // scrolling having done anything.
    waitUntil([&] { return tree.columnWidth(0) == tree.viewport()->width(); }); // the project's path is cut to fit
    tree.scrollToBottom();
    EXPECT_GT(tree.columnWidth(0), tree.fontMetrics().horizontalAdvance(toText(name)));
}
