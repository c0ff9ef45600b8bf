#include "engine/uUtils.h"
#include "tests/ui/WindowTest.h"

class Dialogs : public WindowTest {
protected:
    std::vector<AccessProfile> storedProfiles() const { return ProfileStore(stored(".prf")).GetProfileList(); }

    std::string lastCommand() const
    {
        const Lines lines = rows("myLogListBox");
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
        type("PassEdit", "se|cret");
        type("RepoEdit", "host:/r");
        EXPECT_EQ(text("CVSRootContentLbl"), ":pserver:ann:<password>@host:/r");

        click("NewBtn");
        type("RepoEdit", "doomed");
        click("NewBtn");
        type("NameCmb", "first"); // the same name must not lead to the other profile
        QTest::keyClick(&the("NameCmb"), Qt::Key_Home);
        QTest::keyClicks(&the("NameCmb"), "no ");
        type("RepoEdit", "/local");
        pick("AccessCmb", 0);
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
    EXPECT_EQ(lastCommand(), "cvs -r update -P -d -A  ");

    update([&] {
        click("myCleanCopyChb");
        click("myPruneChb");
        click("myNoRecurseChb");
        click("myUseDateTime");
        the<QDateEdit>("myEditDate").setDate({2003, 7, 15});
        pick("myHourCmb", 9);
        type("myMinCmb", "3");
    });
    EXPECT_EQ(lastCommand(), "cvs -r update -C  -d -D \"2003-07-15 09:3:00\"  -l ");

    clickRows("myCVSList", {"a b"});
    choose("myCVSUpdateFile", "updateFrm", [&] { click("myCancelBtn"); });
    update([&] { click("myCreateDirChb"); });
    EXPECT_EQ(lastCommand(), "cvs -r update -C  -j \"M\"  -l a b ");

    choose("myCVSUneditPrj");
    EXPECT_EQ(lastCommand(), "cvs -r unedit ");
}

TEST_F(Dialogs, CheckoutNeedsAChosenProfileAndATarget)
{
    writeFile(stored(".prf"), "same|||/one|L\nsame|||/two|L\n|ann\n");
    start(box.executable);
    choose("myProjectCVSCheckout", "myCheckOutFrm", [&] {
        EXPECT_EQ(the<QComboBox>("myProfileCombo").itemText(2), "ann");
        type("myTargetFolderEditFilename", "/target/");
        type("myModuleEdit", "mod");
        type("myProfileCombo", "sam");
        EXPECT_FALSE(enabled("myOKBtn") || enabled("myCheckoutAsEdit"));
        EXPECT_EQ(text("myCheckoutFolderLbl"), "/target/mod");

        pick("myProfileCombo", 1);
        type("myCheckoutAsEdit", "as");
        EXPECT_TRUE(enabled("myOKBtn"));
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
            EXPECT_TRUE(enabled("myOkBtn"));
            const std::string old = text(edit);
            type(edit, "");
            EXPECT_FALSE(enabled("myOkBtn")) << edit;
            type(edit, old + '2');
        }
        type("myImportEditFileName", box.work);
        type("myImportNameEdit", "typed too");
        click("myOkBtn");
    });
    EXPECT_THAT(log(), StartsWith("Nothing was imported"));
    choose("myProjectCVSImport", "myImportFrm", [&] { EXPECT_EQ(text("myImportNameEdit"), "my work"); });
}

TEST_F(Dialogs, MaskListsAreSavedAtEachChangeButNeverOverAnUnreadFile)
{
    writeFile(stored(".prb"), "*.precious\n");
    const Unprivileged user(box);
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
    EXPECT_EQ(contentOf(stored(".pri")), "*.bak\r\n*.lib\r\n*.~*\r\n.#*.*\r\nobj\r\nmy mask\r\n");

    setMode(stored(".prb"), 0600);
    choose("myProjectCVSImport", "myImportFrm", [&] {
        EXPECT_THAT(rows("myBinaryListbox"), ElementsAre("*.precious"));
        clickRows("myBinaryListbox", {"*.precious"});
        choose("myBinDelMenuItem");
    });
    EXPECT_EQ(contentOf(stored(".prb")), "");
}
