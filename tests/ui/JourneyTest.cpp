// From nothing to a merged and pruned working copy, through the real dialogs with the real cvs.
#include "tests/ui/WindowTest.h"

using platform::exists;

// The parameter chooses how the repository is reached: true starts a Pserver and uses its profile,
// false uses the local one. The steps after that are the same for both.
class Journey : public WindowTest, public WithParamInterface<bool> {
protected:
    // Reads the RCS file in the repository, so a check sees what cvs recorded and not what the
    // window claims. A removed file has to be asked for under Attic/.
    std::string archive(const std::string& name) const { return contentOf(box.repository + "/my mod/" + name + ",v"); }

    void addProfile(const AccessProfile& profile) const
    {
        choose("myOptSettings", "profileFrm", [&] {
            showPage("mySettingsNotebook", 1);
            click("NewBtn");
            type("NameCmb", profile.Name);
            type("UserEdit", profile.User);
            type("PassEdit", profile.root().Password);
            type("RepoEdit", profile.Repository);
            pick("AccessCmb", profile.Local ? 0 : 1);
            click("OKBtn");
        });
    }

    // The name field must come up empty on each call, so the second tag also proves that the name
    // of the first was not kept.
    void tag(const QString& action, const std::string& name, bool branch) const
    {
        choose(action, "myTagBranchFrm", [&] {
            EXPECT_EQ(text("myName"), "");
            type("myName", name);
            if (branch)
                click("myBranchRadio");
            click("myOKBtn");
        });
    }

    const std::string folder = box.work + "/my mod";
};

TEST_P(Journey, FromAnEmptyMachineToAMergedBranch)
{
    const std::string source = box.path("my mod");
    // old.bak and junk must not reach the checkout: cvs ignores *.bak by default, and junk is
    // named in the .cvsignore below.
    for (const char* const name : {"main.c", "logo.png", "old.bak", "junk", "doc/read me"})
        writeFile(source + '/' + name, "one\n");
    writeFile(source + "/.cvsignore", "junk\n");
    shell(box.root, "mkdir repo");
    start(box.executable);

    chooseFolder("myProjectCVSRepo", "myRepositoryDirDialog", box.repository);
    EXPECT_EQ(log(), "cvs -d " + box.repository + " init\n---> begin\nCVS repository created.\n---> done");
    // Declared outside the choice because the server has to live until the end of the test. In the
    // local run it stays empty.
    std::optional<Pserver> server;
    addProfile(GetParam() ? server.emplace(box).profile : box.localProfile());

    choose("myProjectCVSImport", "myImportFrm", [&] {
        type("myImportEditFileName", source);
        pick("myProfileCombo", 0);
        type("myImportCommentMemo", "in the\nbeginning");
        click("myOkBtn");
    });
    // The line break in the comment reaches the archive as a blank. All later steps need the
    // import, hence ASSERT.
    ASSERT_THAT(archive("main.c"), HasSubstr("in the beginning")) << log();

    chooseFolder("myProjectAddMnuItem", "myChangeDirDialog", box.work);
    clickFolder(box.work);
    choose("myProjectCVSCheckout", "myCheckOutFrm", [&] {
        pick("myProfileCombo", 0);
        type("myModuleEdit", "my mod");
        click("myOKBtn");
    });
    ASSERT_EQ(selectedFolder(), folder) << log();
    // Name, keyword option and state are joined by blanks, so a text file without an option shows
    // two blanks in a row.
    EXPECT_THAT(rows("myCVSList", {0, 3, 4}),
                ElementsAre(".cvsignore  Actual", "logo.png -kb Actual", "main.c  Actual"));
    EXPECT_FALSE(exists(folder + "/junk"));
    clickFolder(folder + "/doc");
    EXPECT_THAT(states(), ElementsAre("read me Actual"));

    clickFolder(folder);
    clickRows("myCVSList", {"main.c", "logo.png"});
    choose("myCVSEditFile");
    clickRows("myCVSList", {"logo.png"});
    choose("myUneditTbt");
    EXPECT_EQ(shell(folder, "ls CVS/Base"), "main.c\n");
    writeFile(folder + "/main.c", "two\n");

    // A leading dash could pass for an option, \xE9 alone is not valid UTF-8, a shell takes the
    // bar for a pipe, and extra is a folder that cvs does not know yet.
    for (const std::string& name : Lines{"-n caf\xE9", "data|1", "extra/inner"})
        writeFile(folder + '/' + name, "new\n");
    showPage("myFilesNotebook", 1);
    clickRows("myNonCVSList", {"-n caf\xE9"});
    choose("myAddAsciiTbt");
    clickRows("myNonCVSList", {"data|1"});
    choose("myAddBinaryFiles");
    EXPECT_THAT(rows("myNonCVSList"), IsEmpty());
    choose("myRefreshMenuItem");
    clickFolder(folder + "/extra");
    choose("myAddFolderTbt");
    EXPECT_TRUE(exists(folder + "/extra/CVS/Root")) << log();
    clickFolder(folder);
    showPage("myFilesNotebook", 0);

    const std::string longLine(300, 'w');
    commit("myCommitTbt", "say \"$HOME\" > x\n" + longLine);
    EXPECT_THAT(rows("myCVSList", {0, 1, 3, 4}),
                IsSupersetOf({"-n caf\xE9 1.1  Actual", "data|1 1.1 -kb Actual", "main.c 1.2  Actual"}));
    EXPECT_THAT(archive("main.c"), HasSubstr("say \"$HOME\" > x " + longLine));

    tag("myCVSCreateTagBranch", "SIDE", true);
    clickRows("myCVSList", {"main.c"});
    tag("myCVSCreateTagBranchFile", "V1", false);
    EXPECT_THAT(archive("main.c"), HasSubstr("V1:1.2\n\tSIDE:1.2.0.2"));
    EXPECT_THAT(archive("logo.png"), Not(HasSubstr("V1:")));

    update([&] {
        click("myGetTagsBtn");
        // A second fetch must replace the entries of the first, not add to them.
        click("myGetTagsBtn");
        EXPECT_EQ(the<QComboBox>("myRevCmb").count(), 4);
        pick("myRevCmb", the<QComboBox>("myRevCmb").findText("SIDE"));
    });
    EXPECT_THAT(rows("myCVSList", {2}), Each("SIDE"));
    writeFile(folder + "/main.c", "on the side\n");
    clickRows("myCVSList", {"main.c"});
    commit("myCVSCommitFile", "");

    update([&] { click("myHeadChb"); });
    // The commit on SIDE must have left the trunk alone.
    EXPECT_EQ(contentOf(folder + "/main.c"), "two\n");
    update([&] {
        click("myMergeGetTagsBtn");
        pick("myMergeRevCmb", the<QComboBox>("myMergeRevCmb").findText("SIDE"));
    });
    EXPECT_EQ(contentOf(folder + "/main.c"), "on the side\n");
    // A merge changes the working file but commits nothing, so main.c counts as modified until the
    // next commit.
    EXPECT_THAT(states(), Contains("main.c Modified"));
    commit("myCVSCommit", "merged");

    clickFolder(folder + "/doc");
    clickRows("myCVSList", {"read me"});
    commit("myCVSDeleteBothFile", "unread");
    EXPECT_THAT(rows("myCVSList"), IsEmpty());
    EXPECT_THAT(archive("doc/Attic/read me"), HasSubstr("unread"));
    clickFolder(folder);
    // Clears the merge revision so that this update does not merge SIDE once more.
    update([&] { type("myMergeRevCmb", ""); });
    EXPECT_FALSE(node(folder + "/doc").isValid()) << "it was pruned";
    EXPECT_THAT(rows("myCVSList", {4}), Each("Actual"));

    EXPECT_THAT(log(), Not(HasSubstr("exit code")));
    EXPECT_EQ(the<QTreeView>("myLogListBox").currentIndex().row() + 1, std::ssize(rows("myLogListBox")));
    choose("myProjectQuit");
    // Newest first and one line for each comment: the two-line one was joined. The comment of the
    // import is not kept here.
    EXPECT_THAT(platform::splitLines(contentOf(stored(".ccm"))),
                ElementsAre("unread", "merged", "*** empty log message ***", EndsWith(longLine)));
    EXPECT_THAT(log(), Not(HasSubstr(Pserver::Password)));
    EXPECT_THAT(box.filesContaining(Pserver::Password), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Over, Journey, Bool(), [](const auto& test) { return test.param ? "pserver" : "local"; });
