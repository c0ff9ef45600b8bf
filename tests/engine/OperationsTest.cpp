// All sixteen operations against the real cvs.
#include "tests/engine/EngineTest.h"

#include "engine/uUtils.h"

#include <csignal>

using platform::exists;

// The parameter chooses the way to the repository: true goes through a password server, false
// straight to the local folder.
class Operations : public EngineTest, public WithParamInterface<bool> {
protected:
    std::string archive(const std::string& name) const { return contentOf(box.repository + "/my mod/" + name + ",v"); }

    // Gives an empty entry for a name that is not listed, so a check of its fields fails instead
    // of reading something invalid.
    EntryLine entry(const std::string& name)
    {
        for (const EntryLine& line : cvs.ReadEntries(folder)) {
            if (line.Name == name)
                return line;
        }
        return {};
    }

    // The name starts like an option and holds a blank and a shell variable, so it must reach cvs
    // as one untouched argument. The folder exists only after the first checkout below.
    const std::string folder = box.work + "/-copy $1";
};

// One long chain: each step works on what the earlier ones have left in the repository and the
// working folder. That is why most operations are asserted, as the later checks would mean nothing
// after a failure.
TEST_P(Operations, TakeARepositoryThroughItsLife)
{
    ASSERT_TRUE(runs({.Operation = "Init", .Folder = box.repository}));
    // Held outside the condition so that the server lives until the end of the test.
    std::optional<Pserver> server;
    const AccessProfile profile = GetParam() ? server.emplace(box).profile : box.localProfile();
    engine.profiles.GetProfileList() = {profile};
    const RepositoryRoot root = profile.root();
    // If a shell expanded this text, a file named "pwned" would appear, which is looked for at the
    // end. The byte E9 is not valid UTF-8 here, and the 400 letters make the text longer than the
    // shown line may be.
    const std::string comment = "-m \"it's\" $(touch pwned) `x` > y \\ * \xE9 " + std::string(400, 'c');

    const std::string source = box.path("source");
    for (const char* const name : {"main.c", "other.c", "skip me.tmp", "logo.bin"})
        writeFile(source + '/' + name, "one\n");
    // For an import, Folder is the repository root, Target the folder to read and Files the
    // options with the masks. Extra holds the module, the vendor tag and the release tag.
    ASSERT_TRUE(runs({.Operation = "Import",
                      .Folder = root.Text,
                      .Target = source,
                      .Files = {"-I", "skip*", "-W", "*.bin -k 'b'"},
                      .Options = {"-r"},
                      .Extra = {"my mod", "VENDOR", "START"},
                      .Comment = comment,
                      .Password = root.Password}));
    EXPECT_THAT(archive("main.c"), HasSubstr(comment));
    EXPECT_FALSE(exists(box.repository + "/my mod/skip me.tmp,v"));

    ASSERT_TRUE(runs({.Operation = "CheckoutModule",
                      .Folder = root.Text,
                      .Target = box.work,
                      .Files = {"my mod"},
                      .Options = {"-r"},
                      .Comment = "-copy $1"}));
    // Nobody gave this option at checkout: it was stored by the "*.bin" mask of the import.
    EXPECT_EQ(entry("logo.bin").Option, "-kb");
    // 0200 is the owner's write bit. "-r" checks files out read-only, Edit sets the bit and UnEdit
    // clears it again, as the next steps show.
    EXPECT_EQ(modeOf(folder + "/main.c") & 0200U, 0);

    ASSERT_TRUE(runs({.Operation = "Edit", .Folder = folder, .Files = {"main.c", "other.c"}}));
    ASSERT_TRUE(runs({.Operation = "UnEdit", .Folder = folder, .Files = {"other.c"}, .Options = {"-r"}}));
    EXPECT_NE(modeOf(folder + "/main.c") & 0200U, 0);
    EXPECT_EQ(modeOf(folder + "/other.c") & 0200U, 0);

    writeFile(folder + "/-sub dir/inner", "inner\n");
    ASSERT_TRUE(runs({.Operation = "AddDir", .Folder = folder + "/-sub dir"}));
    EXPECT_TRUE(platform::isFolder(box.repository + "/my mod/-sub dir"));

    writeFile(folder + "/main.c", "two\n");
    // The names include "*", "-l" and "a > b", which later steps use one by one.
    for (const std::string& name : AwkwardNames)
        writeFile(folder + '/' + name, "text of " + name);
    ASSERT_TRUE(runs({.Operation = "AddFiles", .Folder = folder, .Files = AwkwardNames, .Extra = {"-kb"}}));
    ASSERT_TRUE(runs({.Operation = "Commit", .Folder = folder, .Files = AwkwardNames, .Comment = comment}));
    // The shown command line is cut to 255 characters, while the archives below must hold the
    // comment in full.
    EXPECT_THAT(cvs.OutputList.front(), SizeIs(255));
    for (const std::string& name : AwkwardNames)
        EXPECT_THAT(archive(name), AllOf(HasSubstr("text of " + name), HasSubstr(comment)));
    // main.c was changed above but not named in this commit, so it still has the revision that the
    // import gave it.
    EXPECT_EQ(entry("main.c").Revision, "1.1.1.1") << "it was not among the files";
    ASSERT_TRUE(runs({.Operation = "Commit", .Folder = folder, .Comment = "the rest"}));

    // "*" has to mean the one file of that name. If it were expanded, main.c would get the tag
    // STAR as well.
    ASSERT_TRUE(runs({.Operation = "CreateTag", .Folder = folder, .Files = {"*"}, .Comment = "STAR"}));
    ASSERT_TRUE(runs({.Operation = "CreateBranch", .Folder = folder, .Options = {"-l"}, .Comment = "SIDE"}));
    EXPECT_THAT(archive("*"), HasSubstr("STAR:1.1"));
    EXPECT_THAT(archive("main.c"), AllOf(HasSubstr("SIDE:1.2.0.2"), Not(HasSubstr("STAR:"))));
    // An empty tag name must not vanish from the arguments, or main.c would be taken for the tag.
    // "-d" must arrive as a name too, since as an option it would delete a tag.
    for (const char* const badName : {"", "-d"}) {
        EXPECT_FALSE(runs({.Operation = "CreateTag", .Folder = folder, .Files = {"main.c"}, .Comment = badName}));
        EXPECT_THAT(output(), HasSubstr("must start with a letter"));
    }

    ASSERT_TRUE(cvs.GetTagsLog(folder, true));
    EXPECT_THAT(cvs.OutputList, AllOf(Contains("\tSIDE: 1.2.0.2"), Not(Contains("---> begin"))));
    ASSERT_TRUE(runs({.Operation = "LogHistory", .Folder = folder, .Files = {"-l"}}));
    EXPECT_THAT(cvs.OutputList, IsSupersetOf({"Working file: -l"s, comment}));

    // The revision is given twice: the options tell cvs what to fetch, and Extra supplies the end
    // of the target's name, as in "a > b#1.1".
    const auto fetch = [&](const std::string& revision) {
        return runs({.Operation = "CheckoutDiff",
                     .Folder = folder,
                     .Target = box.tmp,
                     .Files = {"a > b"},
                     .Options = {"-p", "-r", revision},
                     .Extra = {revision}});
    };
    ASSERT_TRUE(fetch("1.1"));
    // The text of the file goes to the target only and does not show up between the two marks.
    EXPECT_THAT(cvs.OutputList, ElementsAre("cvs update -p -r 1.1 a > b ", "---> begin", "---> done", ""));
    EXPECT_EQ(contentOf(box.tmp + "/a > b#1.1"), "text of a > b");
    EXPECT_FALSE(fetch("1.9"));
    EXPECT_THAT(output(), HasSubstr("no text for this revision"));

    ASSERT_TRUE(runs({.Operation = "UpdatePatch", .Folder = folder, .Files = {"main.c"}, .Extra = {"-r", "START"}}));
    EXPECT_EQ(contentOf(folder + "/main.c"), "one\n");
    EXPECT_EQ(entry("main.c").Tag, "START");
    writeFile(folder + "/a > b", "a mistake");
    ASSERT_TRUE(runs({.Operation = "UpdateReplace", .Folder = folder, .Files = {"a > b"}}));
    EXPECT_EQ(contentOf(folder + "/a > b"), "text of a > b");

    // The file is deleted and its entry marked as removed. main.c shows once more that "*" was not
    // expanded.
    ASSERT_TRUE(runs({.Operation = "Remove", .Folder = folder, .Files = {"*"}, .Extra = {"-f"}}));
    EXPECT_TRUE(entry("*").isRemoved());
    EXPECT_FALSE(exists(folder + "/*"));
    EXPECT_TRUE(exists(folder + "/main.c"));

    ASSERT_TRUE(runs({.Operation = "CheckoutModule",
                      .Folder = root.Text,
                      .Target = box.work,
                      .Files = {"my mod"},
                      .Extra = {"START"}}));
    EXPECT_EQ(contentOf(box.work + "/my mod/main.c"), "one\n");

    EXPECT_EQ(shell(box.root, "find . -name pwned"), "");
    EXPECT_THAT(box.filesContaining(Pserver::Password), IsEmpty());
    // Only the two logs remain in the temporary folder, and no file that a login may have needed.
    EXPECT_EQ(shell(box.tmp, "ls quillex-*"), "CVSERR.LOG\nCVSOUT.LOG\n");
    EXPECT_THAT(host.messages, IsEmpty());
    EXPECT_EQ(host.waitPointers, 0);
}

INSTANTIATE_TEST_SUITE_P(Over, Operations, Bool(), [](const auto& test) { return test.param ? "pserver" : "local"; });

class Runner : public EngineTest {
protected:
    // Must stay above `update`, whose initializer reads it: members are initialized in the order
    // of their declaration.
    const std::string folder = box.checkout({{"a.c", "one\n"}, {"empty", ""}});
    const CvsRequest update{.Operation = "UpdatePatch", .Folder = folder};
};

TEST_F(Runner, FramesErrorLinesBeforeOutputLinesAndCutsNeither)
{
    const std::string longLine(1000, 'x');
    // The output mixes line ends: CR LF counts as one end, a lone CR as another, and the final "c"
    // has none at all. It therefore gives three lines, the first of them 1000 characters long.
    host.cvs = box.script("my cvs", "printf '" + longLine + "\\r\\nb\\rc'; echo oops >&2");
    EXPECT_TRUE(runs({.Operation = "Edit", .Folder = folder}));
    EXPECT_THAT(cvs.OutputList, ElementsAre("cvs edit ", "---> begin", "oops", longLine, "b", "c", "---> done", ""));
}

TEST_F(Runner, NeverRunsOutsideAWorkingFolder)
{
    writeFile(folder + "/a.c", "changed\n");
    // Names the real repository, so a cvs that fell back on the environment would succeed and give
    // itself away.
    box.setEnvironment("CVSROOT", box.repository);
    const auto commitIn = [&](const std::string& where) {
        return runs({.Operation = "Commit", .Folder = where, .Comment = "second"});
    };

    EXPECT_FALSE(commitIn(box.work));
    EXPECT_THAT(output(), HasSubstr("is no working folder"));
    // A Root file with nothing but a line end counts like no Root file.
    writeFile(box.work + "/CVS/Root", "\n");
    EXPECT_FALSE(commitIn(box.work));
    EXPECT_THAT(output(), HasSubstr("is no working folder"));
    EXPECT_FALSE(commitIn(folder + "/gone"));
    EXPECT_THAT(output(), HasSubstr("gone: No such file or directory"));
    EXPECT_FALSE(
        runs({.Operation = "Import", .Folder = box.repository, .Extra = {"m", "V", "R"}, .Comment = "second"}));
    // A program argument ends at its first zero byte, so cvs would see the name "a" instead of the
    // one requested.
    EXPECT_FALSE(runs({.Operation = "Commit", .Folder = folder, .Files = {"a\0.c"s}, .Comment = "second"}));
    EXPECT_THAT(contentOf(box.repository + "/mod/a.c,v"), Not(HasSubstr("second")));

    EXPECT_TRUE(commitIn(folder)) << "no profile matches, so cvs uses CVS/Root";
    EXPECT_THAT(contentOf(box.repository + "/mod/a.c,v"), HasSubstr("second"));
    EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(Runner, AMissingRepositoryIsNotReplacedByTheOneInTheEnvironment)
{
    shell(box.root, "mv repo backup");
    // The moved repository is complete and would accept the commit, so a failure shows that
    // CVSROOT was not used in place of CVS/Root.
    box.setEnvironment("CVSROOT", box.path("backup"));
    writeFile(folder + "/a.c", "changed\n");
    EXPECT_FALSE(runs({.Operation = "Commit", .Folder = folder, .Comment = "second"}));
}

TEST_F(Runner, AWorkingCopyInsideAnotherIsCommittedToItsOwnRepository)
{
    engine.profiles.GetProfileList() = {box.localProfile()};
    shell(box.root, "cp -a repo second");
    // The entry line makes cvs descend from the outer copy into lib, whose own Root names the
    // second repository. One root forced upon the whole run would send the nested change to the
    // wrong place.
    shell(folder, "cvs -d " + box.path("second") + " co -d lib mod && echo D/lib//// >> CVS/Entries");
    writeFile(folder + "/lib/a.c", "nested change\n");

    EXPECT_TRUE(runs({.Operation = "Commit", .Folder = folder, .Comment = "all"}));
    EXPECT_THAT(contentOf(box.path("second/mod/a.c,v")), HasSubstr("nested change"));
    EXPECT_THAT(contentOf(box.repository + "/mod/a.c,v"), Not(HasSubstr("nested change")));
}

TEST_F(Runner, AFolderThatCvsPassesOverIsAFailure)
{
    shell(box.repository, "mv mod renamed");
    EXPECT_FALSE(runs(update));
    EXPECT_THAT(output(), HasSubstr("skipping directory"));
}

// cvs accepts a removal only when the file is gone, so a failure after that point has to bring
// back the content, mode and time.
TEST_F(Runner, ARefusedRemovalLeavesTheFilesAsTheyWere)
{
    Pserver server(box);
    server.stop();
    engine.profiles.GetProfileList() = {server.profile};
    writeFile(folder + "/CVS/Root", server.profile.root().Text);
    writeFile(folder + "/a.c", "a day's work\n");
    // An unusual mode, so that a file made anew with the default mode would show in the listing.
    setMode(folder + "/a.c", 0500);
    const std::string before = shell(folder, "ls -l --full-time a.c empty");

    EXPECT_FALSE(runs({.Operation = "Remove", .Folder = folder, .Files = {"a.c", "empty"}, .Extra = {"-f"}}));
    EXPECT_THAT(output(), AllOf(HasSubstr("Connection refused"), HasSubstr("a.c was not removed")));
    EXPECT_EQ(contentOf(folder + "/a.c"), "a day's work\n");
    EXPECT_EQ(shell(folder, "ls -l --full-time a.c empty"), before);
}

// cvs did run or was looked for in these cases, so the reason belongs in the output and the host
// gets no message.
TEST_F(Runner, ACvsThatIsMissingKilledOrSilentIsAFailureWithAReason)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {box.path("cvs.exe"), "not found"},
        {box.script("killed", "kill -9 $$"), "signal 9"},
        {box.script("silent", "exit 3"), "exit code 3"},
    };
    for (const auto& [program, reason] : cases) {
        host.cvs = program;
        EXPECT_FALSE(runs(update));
        EXPECT_THAT(output(), HasSubstr(reason));
    }
    EXPECT_THAT(host.messages, IsEmpty());
}

TEST_F(Runner, ASuccessIsOneAlsoWhenTheProgramInheritsSigchldIgnored)
{
    // While SIGCHLD is ignored, the system discards the exit status of children, and waiting for
    // one reports an error. The default is set again below because the setting is shared by the
    // whole process.
    std::signal(SIGCHLD, SIG_IGN);
    EXPECT_TRUE(runs(update));
    std::signal(SIGCHLD, SIG_DFL);
}

TEST_F(Runner, NotStartingIsAStartProblemAndShowsNoOldLog)
{
    host.cvs = box.script("marks", "echo ran; touch ../mark");
    // This run succeeds and leaves "ran" in the log. Its mark is deleted so that a later one can
    // only come from a run that should not have started.
    ASSERT_TRUE(runs(update));
    ASSERT_TRUE(platform::deleteFile(box.work + "/mark"));

    // The disk is full only within this call: `full` is destroyed after the result has been worked
    // out.
    const auto runOnFullDisk = [&] {
        const FullDisk full;
        return runs(update);
    };
    EXPECT_FALSE(runOnFullDisk());
    EXPECT_THAT(cvs.OutputList, Not(Contains("ran")));

    box.setEnvironment("TMP", box.path("missing"));
    // A new engine is built after the change of TMP, so that it works with the missing folder.
    Engine withoutTmp(host, box.executable);
    EXPECT_FALSE(myCVS(withoutTmp).RunCVS(update));

    EXPECT_FALSE(exists(box.work + "/mark"));
    EXPECT_THAT(host.messages, ElementsAre(StartProblemMsg, StartProblemMsg));
}

TEST_F(Runner, ASecondInstanceStartsNothingWhileTheFirstWaits)
{
    RecordingHost otherHost;
    Engine otherEngine(otherHost, box.executable);
    myCVS other(otherEngine);
    // Runs while the first engine waits for its cvs. The last line shows that the refusal ends
    // with that wait.
    host.meanwhile = [&] { EXPECT_FALSE(other.RunCVS(update)); };

    EXPECT_TRUE(runs(update));
    EXPECT_THAT(otherHost.messages, Contains(StartProblemMsg));
    EXPECT_TRUE(other.RunCVS(update));
}

// Both fetches yield no text, so the size of the result cannot tell them apart. The file "empty"
// has a revision 1.1, whereas "added" has not been committed and has no revision to fetch. The
// single error line must then come from the caller of cvs.
TEST_F(Runner, AnEmptyRevisionIsFetchedButAMissingOneIsNot)
{
    const auto fetch = [&](const std::string& name, const std::string& revision) {
        return runs({"CheckoutDiff", folder, box.tmp, {name}, {"-p", "-r", revision}, {revision}});
    };
    shell(folder, "echo new > added && cvs add added");

    EXPECT_TRUE(fetch("empty", "1.1"));
    EXPECT_FALSE(fetch("added", "0")) << "cvs says nothing at all here";
    EXPECT_THAT(cvs.errorLines(), SizeIs(1));
}

class Login : public Runner {
protected:
    // Replaces all profiles by this one and asks for the tags, which makes cvs log in to the
    // server.
    bool logsIn(AccessProfile profile)
    {
        writeFile(folder + "/CVS/Root", profile.root().Text);
        engine.profiles.GetProfileList() = {std::move(profile)};
        return cvs.GetTagsLog(folder, true);
    }
};

TEST_F(Login, EveryPasswordByteReachesTheServerAndNoArgumentOrFile)
{
    // 8 letters to search for, then the 224 byte values from 32 to 255, among them quotes, blanks
    // and bytes outside ASCII.
    std::string password = "findable";
    for (int code = ' '; code < 256; ++code)
        password += static_cast<char>(code);
    const Pserver server(box, password);
    // Records what others could see of the run: arguments, environment and the files beside the
    // password file. The mode is written last, so the record must end in 600, which gives access
    // to the owner alone. Then the real cvs takes over.
    host.cvs = box.script(
        "spy", "{ echo \"$@\"; env; cat \"${CVS_PASSFILE%/*}\"/*; stat -c %a \"$CVS_PASSFILE\"; } > ../seen\n"
               "exec cvs \"$@\"");

    EXPECT_TRUE(logsIn(server.profile)) << output();
    EXPECT_THAT(contentOf(box.work + "/seen"), EndsWith("\n600\n"));
    EXPECT_THAT(box.filesContaining("findable"), IsEmpty());
}

TEST_F(Login, AnEmptyPasswordLeavesTheUsersOwnLoginInForce)
{
    Pserver server(box, "right");
    AccessProfile profile = server.profile;
    server.logIn();

    profile.Password.clear();
    EXPECT_TRUE(logsIn(profile)) << output();

    // The user's own login would still work, so the failure proves that a password in the profile
    // goes before it.
    profile.Password = ScramblePassword("wrong");
    EXPECT_FALSE(logsIn(profile));
    EXPECT_THAT(output(), HasSubstr("authorization failed"));

    // With the right password and no server, the reason must name the connection and not the
    // login.
    server.stop();
    EXPECT_FALSE(logsIn(server.profile));
    EXPECT_THAT(output(), HasSubstr("Connection refused"));
}
