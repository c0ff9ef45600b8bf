// With nothing selected a command takes the whole folder, so what is selected must be what the user sees.
#include "tests/ui/WindowTest.h"

class Selection : public WindowTest {
protected:
    // The member folder is initialised before this body runs, so the checkout is already there. x
    // and y stay unknown to cvs.
    Selection() { shell(folder, "touch x y"); }

    // A widget gets the focus only in an active window, so the window is activated and awaited
    // first. A failed ASSERT leaves just this helper, and the calling test goes on.
    void focus(QWidget& control) const
    {
        mainWindow().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow()));
        control.setFocus(Qt::TabFocusReason);
    }

    void clickArrow(const std::string& path, Qt::MouseButton button) const
    {
        auto& tree = the<QTreeView>("myProjectOutln");
        // The rectangle of the row begins to the right of its arrow, so half an indentation
        // further left hits it: with a left edge of 40 and an indentation of 20, the click lands
        // at 30.
        const QRect row = tree.visualRect(node(path));
        QTest::mouseClick(tree.viewport(), button, {}, {row.left() - tree.indentation() / 2, row.center().y()});
    }

    const std::string folder = box.checkout({{"a", ""}, {"b", ""}, {"sub/deep/c", ""}});
};

TEST_F(Selection, TheFocusMarkIsAnOutlineWithoutAFill)
{
    startIn(folder);
    choose("myEditTbt"); // for some lines in the log
    // Tells the style that the focus moves by keyboard, since a style may leave out the focus mark
    // otherwise.
    mainWindow().setAttribute(Qt::WA_KeyboardFocusChange);

    for (const char* const name : {"myCVSList", "myLogListBox", "myProjectOutln"}) {
        auto& list = the<QTreeView>(name);
        const QModelIndex row = list.model()->index(0, 0);
        // Makes the row current without selecting it, so that no selection colour mixes with the
        // focus mark.
        list.selectionModel()->setCurrentIndex(row, QItemSelectionModel::Clear);
        focus(the("myFilesNotebook"));
        const QImage plain = list.viewport()->grab(list.visualRect(row)).toImage();
        focus(list);
        const QImage marked = list.viewport()->grab(list.visualRect(row)).toImage();

        EXPECT_TRUE(marked != plain) << name;
        // A point near the right edge at half height lies inside the outline. It must look the
        // same with and without focus, whereas the check above makes sure that there is a mark at
        // all.
        const QPoint inside(plain.width() - 5, plain.height() / 2);
        EXPECT_EQ(marked.pixel(inside), plain.pixel(inside)) << name;
    }
}

TEST_F(Selection, NoPeriodicRefreshChangesAListUnderAnOpenMenu)
{
    startIn(folder);
    showPage("myFilesNotebook", 1);
    clickRows("myNonCVSList", {"x"});
    focus(the("myNonCVSList"));
    // Shift+F10 opens the context menu from the keyboard.
    QTest::keyClick(&the("myNonCVSList"), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(the("myPopupMenuNonCVS").isVisible());

    shell(folder, "rm x");
    awaitRefresh();
    // x is gone from the disk but has to stay listed and selected until the menu is closed, since
    // the menu acts on it.
    EXPECT_THAT(selectedRows("myNonCVSList"), ElementsAre("x"));

    the("myPopupMenuNonCVS").close();
    awaitRefresh();
    EXPECT_THAT(rows("myNonCVSList"), ElementsAre("y"));
}

TEST_F(Selection, ACollapseMovesItToTheNearestFolderInSight)
{
    startIn(folder + "/sub/deep");
    clickArrow(folder, Qt::LeftButton);
    EXPECT_EQ(selectedFolder(), folder);
    EXPECT_THAT(rows("myCVSList"), ElementsAre("a", "b"));

    clickFolder(folder + "/sub/deep");
    // Collapsing all leaves the project folder as the nearest one in sight. It holds no files
    // under cvs, so the list is empty.
    choose("myCollapseMenuItem");
    EXPECT_EQ(selectedFolder(), box.work);
    EXPECT_THAT(rows("myCVSList"), IsEmpty());
}

TEST_F(Selection, AFullExpandKeepsItInSight)
{
    // Expanding all adds a hundred rows, enough to move the selected folder out of view unless the
    // tree scrolls to it.
    shell(box.work, "mkdir early && cd early && mkdir $(seq 100)");
    startIn(folder);
    choose("myExpandMenuItem");
    const auto& tree = the<QTreeView>("myProjectOutln");
    EXPECT_TRUE(tree.viewport()->rect().contains(tree.visualRect(node(folder)).topLeft()));
}

TEST_F(Selection, ARightClickAnywhereInARowSelectsItUnlessItIsSelected)
{
    // Adds a third row, so that b has a neighbour on both sides for the range check below.
    shell(folder, "touch c && cvs -Q add c");
    startIn(folder + "/sub/deep");
    clickArrow(folder, Qt::RightButton);
    EXPECT_EQ(selectedFolder(), folder);
    clickFolder(box.work);
    clickArrow(folder + "/sub", Qt::RightButton);
    EXPECT_EQ(selectedFolder(), folder + "/sub");

    clickFolder(folder);
    auto& list = the<QTreeView>("myCVSList");
    const auto afterRightClickOnB = [&](const Lines& selected, Qt::KeyboardModifiers keys) {
        clickRows("myCVSList", selected);
        // Row 1 is b, and column 2 puts the click well away from the name.
        QTest::mouseClick(list.viewport(), Qt::RightButton, keys, list.visualRect(list.model()->index(1, 2)).center());
        return selectedRows("myCVSList");
    };
    EXPECT_THAT(afterRightClickOnB({"a"}, Qt::ControlModifier), ElementsAre("b"));
    EXPECT_THAT(afterRightClickOnB({"a", "b"}, {}), ElementsAre("a", "b"));

    for (const Qt::KeyboardModifier keys : {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier}) {
        EXPECT_THAT(afterRightClickOnB({"a"}, keys), ElementsAre("b"));
        // Had the range still started at a, this key would not give b and c.
        QTest::keyClick(&list, Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_THAT(selectedRows("myCVSList"), ElementsAre("b", "c")) << "a range starts at the clicked row";
        EXPECT_THAT(afterRightClickOnB({"b", "a"}, keys), ElementsAre("a", "b"));
    }
}

TEST_F(Selection, WhatIsSelectedDuringTheWalkStaysSelected)
{
    startIn(folder);
    QTimer user;
    // With an interval of 0 it fires whenever the commit lets events through, and acts once the
    // status bar shows that the walk has reached sub. It stops itself before the click so that the
    // user acts a single time.
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (text("myFolderStatusPanel") == folder + "/sub") {
            user.stop();
            clickRows("myCVSList", {"b"});
        }
    });
    user.start(0);
    commit("myCommitTbt", "nothing");

    EXPECT_THAT(selectedRows("myCVSList"), ElementsAre("b"));
    EXPECT_THAT(states(), ElementsAre("a Actual", "b Actual"));
    EXPECT_EQ(text("myFolderStatusPanel"), folder);
}

TEST_F(Selection, ADoubleClickOnAButtonDoesNotGoOnToTheWholeFolder)
{
    startIn(folder);
    clickRows("myCVSList", {"a"});
    const QWidget* const button = the<QToolBar>("myMainToolbar").widgetForAction(&the<QAction>("myEditTbt"));
    // Sent to the window, not to the button, so that it takes the same way as a real click. The
    // edit command drops the selection, so a second run would take the whole folder and leave b in
    // CVS/Base too.
    QTest::mouseDClick(mainWindow().windowHandle(), Qt::LeftButton, {}, button->mapTo(&mainWindow(), QPoint(8, 8)));
    EXPECT_EQ(shell(folder, "ls CVS/Base"), "a\n");
}
