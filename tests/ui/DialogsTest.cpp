/*
 * Works the dialogs by name and checks what comes of it: the stored files, the enabled state of
 * controls, the messages and the cvs command in the log. What a dialog holds on to is checked by
 * opening it again in the same run, and what was saved by starting anew or reading the file. Where
 * only the command line matters, cvs is replaced by the program true, which does nothing and
 * succeeds.
 */
#include "engine/uUtils.h"
#include "tests/ui/WindowTest.h"

class Dialogs : public WindowTest {
protected:
    // Reads the file afresh, so this is what was saved and not what the program has in memory.
    std::vector<AccessProfile> storedProfiles() const { return ProfileStore(stored(".prf")).GetProfileList(); }

    /// Tabs from the check box through the three fields, typing into each.
    void typeDate(const QStringList& fields) const
    {
        QWidget& dialog = the("updateFrm");
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        the("myUseDateTime").setFocus();
        for (const QString& text : fields) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
            // Tab selects the text of the field it enters, so one Backspace clears it.
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Backspace);
            QTest::keyClicks(dialog.focusWidget(), text);
        }
    }

    std::string lastCommand() const
    {
        const Lines lines = rows("myLogListBox");
        // Going backwards, one step on is the line above: for "cvs edit a", "---> begin", "--->
        // done" it is the first. The log must hold a run.
        return *(std::find(lines.rbegin(), lines.rend(), "---> begin") + 1);
    }
};

TEST_F(Dialogs, TheProfilePageEditsExactlyTheProfileShown)
{
    start(box.executable);
    choose("myOptSettings", "profileFrm", [&] {
        showPage("mySettingsNotebook", 1);
        EXPECT_FALSE(enabled("NameCmb") || enabled("RepoEdit") || enabled("AccessCmb"));
        click("DelBtn");
        click("NewBtn");
        EXPECT_EQ(text("CVSRootContentLbl"), ":pserver::<password>@");
        type("NameCmb", "first");
        type("UserEdit", "ann");
        // The bar separates the fields in the profile file, so it must not get there as typed.
        type("PassEdit", "se|cret");
        type("RepoEdit", "host:/r");
        EXPECT_EQ(text("CVSRootContentLbl"), ":pserver:ann:<password>@host:/r");

        // A new profile starts with the user and password of the one shown, as the expected list
        // below tells.
        click("NewBtn");
        type("RepoEdit", "doomed");
        click("NewBtn");
        type("NameCmb", "first"); // the same name must not lead to the other profile
        // Puts "no " in front, which makes the name "no first".
        QTest::keyClick(&the("NameCmb"), Qt::Key_Home);
        QTest::keyClicks(&the("NameCmb"), "no ");
        type("RepoEdit", "/local");
        pick("AccessCmb", 0);
        // The two fields are only disabled; their values are still saved with the local profile.
        EXPECT_FALSE(enabled("UserEdit") || enabled("PassEdit"));

        pick("NameCmb", 1);
        EXPECT_EQ(text("RepoEdit"), "doomed");
        EXPECT_TRUE(enabled("PassEdit"));
        click("DelBtn");
        EXPECT_EQ(text("CVSRootContentLbl"), ":local:/local");
    });
    const std::string password = ScramblePassword("se|cret");
    const std::vector<AccessProfile> expected{{"first", "ann", password, "host:/r"},
                                              {"no first", "ann", password, "/local", true}};
    EXPECT_EQ(storedProfiles(), expected);

    start(box.executable);
    choose("myOptSettings", "profileFrm", [&] {
        EXPECT_EQ(text("PassEdit"), "se|cret");
        // Merely looking at the profiles must not change them.
        pick("NameCmb", 1);
        pick("NameCmb", 0);
    });
    EXPECT_EQ(storedProfiles(), expected);
}

TEST_F(Dialogs, UpdatePassesItsOptionsAndResetsOnlySomeOfThem)
{
    configure("", "ReadOnly=True\nEXEPath=true");
    startIn(box.checkout({{"a b", ""}}));

    update([&] {
        type("myMergeRevCmb", "M");
        type("myRevCmb", "R");
        click("myUseDateTime");
        click("myHeadChb");
    });
    // Head overrules the rest: neither M, R nor the date reaches the command.
    EXPECT_EQ(lastCommand(), "cvs -r update -P -d -A  ");

    update([&] {
        click("myCleanCopyChb");
        click("myPruneChb");
        click("myNoRecurseChb");
        // The date was switched off again after the first run, so this click switches it on.
        click("myUseDateTime");
        typeDate({"15", "07", "2003"});
        pick("myHourCmb", 9);
        // The minute is passed as typed, the hour as the text of its entry, which gives 09:3:00.
        type("myMinCmb", "3");
    });
    EXPECT_EQ(lastCommand(), "cvs -r update -C  -d -D \"2003-07-15 09:3:00\"  -l ");

    clickRows("myCVSList", {"a b"});
    choose("myCVSUpdateFile", "updateFrm", [&] { click("myCancelBtn"); });
    update([&] { click("myCreateDirChb"); });
    // -C, -l and the merge revision M from two runs ago have been kept, and the date has not. The
    // cancelled dialog in between changed nothing.
    EXPECT_EQ(lastCommand(), "cvs -r update -C  -j \"M\"  -l a b ");

    choose("myCVSUneditPrj");
    EXPECT_EQ(lastCommand(), "cvs -r unedit ");
}

TEST_F(Dialogs, UpdateRunsWithTheDateAsTypedOrNotAtAll)
{
    configure("", "EXEPath=true");
    startIn(box.checkout({}));
    update([&] {
        click("myUseDateTime");
        // In turn: a whole date in the day field, no day, a two-digit year, and a day that June
        // does not have.
        for (const QStringList& fields : std::vector<QStringList>{
                 {"15.07.2003", "7", "2003"}, {"", "7", "2003"}, {"1", "7", "03"}, {"31", "6", "2003"}}) {
            typeDate(fields);
            click("myOkBtn");
            EXPECT_THAT(messages(), ElementsAre(StartsWith("The date is not valid")));
            EXPECT_TRUE(the("updateFrm").isVisible());
        }
        EXPECT_EQ(log(), "");
        // Hour and minute are untouched, so the date goes out without a time.
        typeDate({"31", "07", "2003"});
    });
    EXPECT_THAT(lastCommand(), HasSubstr("-D \"2003-07-31\""));
}

TEST_F(Dialogs, CheckoutNeedsAChosenProfileAndATarget)
{
    // Two profiles share a name, so only the position tells them apart, and the third has no name,
    // only a user.
    writeFile(stored(".prf"), "same|||/one|L\nsame|||/two|L\n|ann\n");
    start(box.executable);
    choose("myProjectCVSCheckout", "myCheckOutFrm", [&] {
        EXPECT_EQ(the<QComboBox>("myProfileCombo").itemText(2), "ann");
        type("myTargetFolderEditFilename", "/target/");
        type("myModuleEdit", "mod");
        // The start of a name does not choose a profile.
        type("myProfileCombo", "sam");
        EXPECT_FALSE(enabled("myOKBtn") || enabled("myCheckoutAsEdit"));
        EXPECT_EQ(text("myCheckoutFolderLbl"), "/target/mod");

        pick("myProfileCombo", 1);
        type("myCheckoutAsEdit", "as");
        EXPECT_TRUE(enabled("myOKBtn"));
        // The name given for the checkout takes the place of the module's.
        EXPECT_EQ(text("myCheckoutFolderLbl"), "/target/as");
        type("myTargetFolderEditFilename", "");
        EXPECT_FALSE(enabled("myOKBtn"));
    });
    choose("myProjectCVSCheckout", "myCheckOutFrm", [&] {
        EXPECT_EQ(text("myProfileCombo"), "");
        EXPECT_EQ(text("myModuleEdit"), "mod");
    });
}

TEST_F(Dialogs, ImportNeedsFiveTextsAndAChosenProfile)
{
    writeFile(stored(".prf"), box.localProfile().line());
    startIn(box.work);
    choose("myProjectCVSImport", "myImportFrm", [&] {
        EXPECT_EQ(text("myImportNameEdit"), "my work");
        EXPECT_FALSE(enabled("myOkBtn"));
        type("myProfileCombo", "typed");
        for (const char* const edit : {"myVendorEdit", "myReleaseEdit", "myImportEditFileName", "myImportNameEdit"}) {
            // Also proves that refilling the field of the round before has enabled the button
            // again.
            EXPECT_TRUE(enabled("myOkBtn"));
            const std::string old = text(edit);
            type(edit, "");
            EXPECT_FALSE(enabled("myOkBtn")) << edit;
            type(edit, old + '2');
        }
        type("myImportEditFileName", box.work);
        type("myImportNameEdit", "typed too");
        // The button accepts a typed profile name, but the import needs one picked from the list.
        click("myOkBtn");
    });
    EXPECT_THAT(log(), StartsWith("Nothing was imported"));

    choose("myClearMenuItem");
    choose("myProjectCVSImport", "myImportFrm", [&] {
        EXPECT_EQ(text("myImportNameEdit"), "my work");
        pick("myProfileCombo", 0);
        // Typing after the pick undoes it.
        type("myProfileCombo", "typed over it");
        click("myOkBtn");
    });
    EXPECT_THAT(log(), StartsWith("Nothing was imported"));
}

TEST_F(Dialogs, MaskListsAreSavedAtEachChangeButNeverOverAnUnreadFile)
{
    writeFile(stored(".prb"), "*.precious\n");
    // Root could read the file in spite of its mode.
    const Unprivileged user(box);
    // Writable but not readable: a write would succeed, so only the program's own refusal can keep
    // the content.
    setMode(stored(".prb"), 0200);
    start(box.executable);

    choose("myProjectCVSImport", "myImportFrm", [&] {
        EXPECT_THAT(messages(), ElementsAre(HasSubstr("Cannot read")));
        type("myFilemaskEdit", "my mask");
        click("myAddIgnoreBtn");
        clickRows("myIgnoreListbox", {"*.exe", "*.obj", "moc"});
        choose("myIgnoreDelMenuItem");
        click("myAddBinBtn");
        EXPECT_THAT(messages(), ElementsAre(HasSubstr("Cannot write")));
    });
    // OK was not pressed, so the changes were saved as they were made.
    EXPECT_EQ(contentOf(stored(".pri")), "*.bak\r\n*.lib\r\n*.~*\r\n.#*.*\r\nobj\r\nmy mask\r\n");

    setMode(stored(".prb"), 0600);
    // The file is read again now that it can be, and its old line is intact.
    choose("myProjectCVSImport", "myImportFrm", [&] {
        EXPECT_THAT(rows("myBinaryListbox"), ElementsAre("*.precious"));
        clickRows("myBinaryListbox", {"*.precious"});
        choose("myBinDelMenuItem");
    });
    EXPECT_EQ(contentOf(stored(".prb")), "");
}

TEST_F(Dialogs, TabVisitsTheControlsInOrder)
{
    // One round of the Tab key, with the names stripped of their "my".
    const auto round = [](QWidget& window) {
        window.activateWindow();
        waitUntil([&] { return QApplication::activeWindow() == &window && window.focusWidget(); });
        const QWidget* const first = window.focusWidget();
        QStringList names;
        // The limit of 50 names ends the round if the focus does not come back to the first
        // control.
        do {
            QObject* control = window.focusWidget();
            if (const auto* const button = qobject_cast<QToolButton*>(control); button && button->defaultAction())
                control = button->defaultAction();
            // Climbs from an inner part, such as the line edit of a combo box, to the control with
            // a name.
            while (control->objectName().isEmpty() || control->objectName().startsWith("qt_"))
                control = control->parent();
            names << control->objectName().remove(QRegularExpression("^my"));
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        } while (window.focusWidget() != first && names.size() < 50);
        // A control with several focus stops counts once, at its first.
        names.removeDuplicates();
        return names.join(' ').toStdString();
    };
    const auto expectRound = [&](const QString& action, const QString& dialog, const std::string& expected) {
        choose(action, dialog, [&] { EXPECT_EQ(round(the(dialog)), expected); });
    };
    writeFile(stored(".prf"), "one|ann");
    writeFile(stored(".prj"), box.work);
    start(box.executable);
    EXPECT_EQ(round(mainWindow()),
              "ProjectOutln FilesNotebook CVSList LogListBox UpdateTbt CommitTbt HistoryTbt DiffTbt EditTbt "
              "UneditTbt AddAsciiTbt AddBinTbt AddFolderTbt");
    clickFolder(box.work);

    expectRound("myOptSettings", "profileFrm",
                "SettingsNotebook RefreshSpin CVSEditFileName CheckoutROChb DiffEditFileName "
                "ViewerEditFileName EditorEditFileName RefreshChb OKBtn");
    // The dialog is closed, but as a child of the main window it is still found, and the page
    // stays turned for the next round.
    showPage("mySettingsNotebook", 1);
    expectRound("myOptSettings", "profileFrm",
                "SettingsNotebook NameCmb NewBtn DelBtn UserEdit PassEdit RepoEdit AccessCmb OKBtn");
    expectRound("myCVSCommit", "myCommentFrm", "CommentMemo CommentComboBox OkBtn CancelBtn");
    expectRound("myCVSUpdate", "updateFrm",
                "CreateDirChb PruneChb CleanCopyChb NoRecurseChb HeadChb RevCmb GetTagsBtn UseDateTime "
                "EditDate HourCmb MinCmb OkBtn CancelBtn MergeRevCmb MergeGetTagsBtn");
    expectRound("myProjectCVSCheckout", "myCheckOutFrm",
                "ProfileCombo ModuleEdit TagEdit TargetFolderEditFilename NoRecurseChb CancelBtn");
    expectRound("myProjectCVSImport", "myImportFrm",
                "ImportEditFileName ImportNameEdit ProfileCombo ImportCommentMemo FilemaskEdit "
                "AddIgnoreBtn AddBinBtn IgnoreListbox BinaryListbox VendorEdit ReleaseEdit CancelBtn");
    choose("myCVSCreateTagBranch", "myTagBranchFrm", [&] {
        round(the("myTagBranchFrm"));
        // Tab stops only at the checked button of a group, so the next round shows that the choice
        // falls back to the tag.
        the("myBranchRadio").setFocus();
        click("myBranchRadio");
    });
    expectRound("myCVSCreateTagBranch", "myTagBranchFrm", "NoRecurseChb TagRadio Name OKBtn CancelBtn");
}
