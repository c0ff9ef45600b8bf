// Working copies that plain cvs has made, and goes on using.
#include "engine/CvsLog.h"
#include "engine/FileLists.h"
#include "engine/Requests.h"
#include "engine/Roots.h"
#include "engine/Tools.h"
#include "engine/uUtils.h"
#include "tests/engine/EngineTest.h"

// Each test mixes commands that a user types with requests to the engine. `theirs` is a copy in
// which changes are committed with plain cvs, for the copy under test to receive.
class PlainCvs : public EngineTest {
protected:
    /// Checks "mod" out as a user would in a terminal, and returns the new folder.
    static std::string copyOf(const std::string& root, const std::string& parent, const std::string& name = "mod")
    {
        shell(parent, "cvs -Q -d " + root + " co -d " + name + " mod");
        return parent + '/' + name;
    }

    void commitNewFolder(const std::string& name) const
    {
        // The chmod opens what this commit has created to other accounts, so that it stays usable
        // through a server.
        shell(theirs, "mkdir " + name + " && touch -d 2003-05-12 " + name + "/f && cvs -Q add " + name + ' ' + name
                          + "/f && cvs -Q commit -m new && chmod -R a+rwX " + box.repository);
    }

    // The request is filled by position: the module goes into Files, and the name of the new
    // folder into Comment.
    AssertionResult checksOut(const std::string& root, const std::string& target, const std::string& module,
                              const std::string& as = "", const Lines& options = {})
    {
        return runs({"CheckoutModule", root, target, {module}, options, {}, as});
    }

    // The empty selection asks about every file. A text reads like "a 1.1 Actual".
    Lines statesAfterUpdate(const std::string& folder)
    {
        Lines texts;
        for (const CVSListRow& row : readControlledFiles(engine, folder, RefreshMode::Update, {}))
            texts.push_back(row.Name + ' ' + row.Revision + ' ' + cellText(row, 4));
        return texts;
    }

    const std::string theirs = box.checkout({{"a", "one\n"}, {"b", "one\n"}, {"sub/c", "one\n"}});
};

TEST_F(PlainCvs, EveryNewFolderGetsTheRootTextOfItsParent)
{
    const Pserver server(box, "findable");
    server.logIn();
    engine.profiles.GetProfileList() = {server.profile};
    // Writes down the arguments of each call and then becomes the real cvs. The last check of the
    // test reads this record.
    host.cvs = box.script("spy", "echo \"$@\" >> \"${0%/*}/arguments\"; exec cvs \"$@\"");
    const std::string profileRoot = server.profile.root().Text;

    int round = 0;
    // Three spellings of one repository: as in the profile, with a slash at the end, and with the
    // password inside. New folders must get the copy's spelling, even where it differs from the
    // profile's.
    for (const std::string& root :
         {profileRoot, profileRoot + '/', ":pserver:ann:findable@" + server.profile.Repository}) {
        const std::string n = std::to_string(++round);
        const std::string mine = copyOf(root, box.home, "copy" + n);
        commitNewFolder("updated" + n);
        EXPECT_TRUE(runs({.Operation = "UpdatePatch", .Folder = mine, .Extra = {"-d"}}));
        commitNewFolder("checked-out" + n);
        EXPECT_TRUE(checksOut(profileRoot, box.home, "mod", "copy" + n));
        EXPECT_THAT(output(), Not(HasSubstr(":pserver:"))) << "the login is the chosen one";
        EXPECT_TRUE(checksOut(profileRoot, mine, "mod/sub", "inside"));
        shell(mine, "mkdir added" + n);
        EXPECT_TRUE(runs({.Operation = "AddDir", .Folder = platform::joinPath(mine, "added" + n)}));

        // uniq folds equal neighbours, so a single line means that the copy and its direct
        // subfolders hold the same root text.
        EXPECT_EQ(shell(mine, "cat CVS/Root */CVS/Root | uniq"), root + '\n');
        // Silence means that plain cvs finds no folder it does not know and no work left undone.
        EXPECT_EQ(shell(mine, "cvs -q update -d"), "");
    }
    copyOf(":pserver:ann:findable@" + server.profile.Repository, theirs, "nested");
    EXPECT_FALSE(checksOut(profileRoot, theirs, "mod", "nested")) << "cvs would take the root of the folder around it";

    // With another user's profile, a copy keeps its root and a new folder inside it gets the profile's.
    shell(box.repository, "sed -i 'p;s/^ann/bob/' CVSROOT/passwd");
    // The server's password list now has ann's line a second time under the name bob, so the two
    // logins differ in the user only.
    AccessProfile bob = server.profile;
    bob.User = "bob";
    engine.profiles.GetProfileList().push_back(bob);
    const std::string anns = box.home + "/copy3";
    commitNewFolder("last");
    EXPECT_TRUE(checksOut(bob.root().Text, box.home, "mod", "copy3"));
    // The run names the copy's own root although bob's was requested.
    EXPECT_THAT(cvs.OutputList, Contains(EndsWith(' ' + profileRoot)));
    EXPECT_EQ(storedRoot(anns + "/last"), storedRoot(anns));
    EXPECT_TRUE(checksOut(bob.root().Text, anns, "mod/sub", "bobs"));
    EXPECT_EQ(storedRoot(anns + "/bobs"), bob.root().Text);

    // The roots of the third round hold the password, so they must not be passed to cvs as they
    // stand.
    EXPECT_THAT(contentOf(box.path("arguments")), Not(HasSubstr("findable")));
}

TEST_F(PlainCvs, EachFolderLogsInWithItsOwnProfileOrTheUsersLogin)
{
    const Pserver outer(box, "outer");
    const std::string mine = copyOf(":pserver:ann:outer@" + outer.profile.Repository, box.home);
    const Sandbox elsewhere; // its HOME is the one in force from here on
    elsewhere.checkout({{"inner", "one\n"}});
    const Pserver inner(elsewhere, "inner");
    copyOf(":pserver:ann:inner@" + inner.profile.Repository, mine, "lib");
    // Takes the passwords out of the Root files, so that each folder's login has to come from a
    // profile or from the user's own login.
    shell(mine, "find . -name Root | xargs sed -i 's/ann:[a-z]*@/ann@/'");

    const auto withPassword = [](AccessProfile profile, const char* password) {
        profile.Password = ScramblePassword(password);
        return profile;
    };
    // The first five cannot serve either repository and must not spoil the login of the others.
    // The last one repeats the inner repository with a wrong password: the first match counts.
    engine.profiles.GetProfileList() = {{"half made", "ann", ScramblePassword("x"), "host"},
                                        {"whole root", "ann", ScramblePassword("x"), ":pserver:ann@h:/x"},
                                        {"mail address", "ann@example.org", ScramblePassword("x"), "h:/x"},
                                        {"comma", "ann", ScramblePassword("x"), "cvs.example,org:/x"},
                                        {"long port", "ann", ScramblePassword("x"), "h:240101/x"},
                                        outer.profile,
                                        inner.profile,
                                        withPassword(inner.profile, "later")};
    shell(mine, "echo two | tee a > lib/inner");
    EXPECT_TRUE(runs({.Operation = "Commit", .Folder = mine, .Comment = "both"}));
    EXPECT_THAT(output(), Not(HasSubstr("password file")));
    EXPECT_THAT(contentOf(box.repository + "/mod/a,v"), HasSubstr("both"));
    EXPECT_THAT(contentOf(elsewhere.repository + "/mod/inner,v"), HasSubstr("both"));

    inner.logIn();
    // The first match for the inner repository now has no password, which means the user's own
    // login. The search must not go on to the wrong password behind it.
    engine.profiles.GetProfileList() = {outer.profile, withPassword(inner.profile, ""),
                                        withPassword(inner.profile, "later")};
    EXPECT_TRUE(runs({.Operation = "UpdatePatch", .Folder = mine}));

    // Makes the outer file out of date, so that its commit is refused while the one in lib could
    // still go through. Such a half must be reported as a failure.
    shell(theirs, "cvs -Q update && cvs -Q commit -f -m theirs a");
    shell(mine, "echo three | tee a > lib/inner");
    EXPECT_FALSE(runs({.Operation = "Commit", .Folder = mine, .Comment = "half"})) << "cvs exits with 0 here";
}

TEST_F(PlainCvs, NoCheckoutGoesOverAnotherRepositorysWorkingFolder)
{
    const std::string other = box.path("other");
    shell(box.root, "cp -a repo other && ln -s other link");
    // The copied repository gets another text for a and loses b, so a checkout over `theirs` would
    // change or delete files there.
    shell(copyOf(other, box.root, "editing"), "echo other > a && cvs -Q remove -f b && cvs -Q commit -m other");
    writeFile(theirs + "/a", "uncommitted\n");
    const std::string before = shell(box.work, "find . -type f | xargs cksum");

    // Five ways to reach the same folder: by the module's name, by the whole repository, by a
    // single file, by a chosen name and by a full path.
    for (const auto& [module, as] : std::vector<std::pair<std::string, std::string>>{
             {"mod", ""}, {"", ""}, {"mod/a", ""}, {"mod/sub", "mod"}, {"mod", theirs}}) {
        EXPECT_FALSE(checksOut(other, box.work, module, as)) << module;
        // One error line is expected, which names the folder in the way and the repository it
        // belongs to.
        EXPECT_THAT(cvs.errorLines(), ElementsAre(AllOf(HasSubstr(theirs), EndsWith(":local:" + box.repository))));
    }
    EXPECT_EQ(shell(box.work, "find . -type f | xargs cksum"), before);

    // A new folder inside the copy is fine. The second checkout reaches the same repository
    // through a link and a slash at the end, so it is no stranger to lib.
    EXPECT_TRUE(checksOut(other, theirs, "mod", "lib"));
    EXPECT_TRUE(checksOut(":local:" + box.path("link/"), theirs, "mod", "lib"));
    EXPECT_FALSE(checksOut(box.repository, box.work, "mod")) << "cvs would go on into lib";
    // With "-l" cvs does not go down into lib, so the reason for the refusal above no longer
    // holds.
    EXPECT_TRUE(checksOut(box.repository, box.work, "mod", "", {"-l"}));
    EXPECT_EQ(contentOf(theirs + "/lib/a"), "other\n");
}

TEST_F(PlainCvs, ARevisionIsDeliveredWhateverTheStateOfTheWorkingFile)
{
    shell(theirs, "echo '$Revision$' > b && cvs -Q commit -m keyword");
    const Pserver server(box);
    server.logIn();
    // Both copies are made before the next commit, so they start from revision 1.1 of a.
    const Lines copies{copyOf(box.repository, box.home, "local"), copyOf(server.profile.root().Text, box.home)};
    shell(theirs, "echo theirs > a && cvs -Q commit -m theirs");

    for (const std::string& mine : copies) {
        // Leaves a with a local change merged into 1.2, and b with "-kk", which keeps the keyword
        // without its value.
        shell(mine, "echo mine > a && cvs -Q update -kk b && cvs -Q update a");
        const std::string everyFile = "find . -type f -printf '%p %s %T@\\n'";
        const std::string before = shell(mine, everyFile);
        const auto textOf = [&](const char* file, const char* revision) {
            // Returns the output of cvs if the fetch fails, so that a failed comparison shows the
            // reason.
            const RevisionCopy copy(engine, mine, file, revision);
            return copy.fetched() ? contentOf(copy.path()) : platform::join(copy.run().OutputList, "\n");
        };
        EXPECT_EQ(textOf("a", "1.2"), "theirs\n");
        EXPECT_EQ(textOf("a", "1.1"), "one\n");
        // The copy must be written with the working file's keyword mode. Otherwise b would differ
        // in "$Revision$" alone.
        EXPECT_EQ(textOf("b", "1.2"), contentOf(mine + "/b"));
        // Sizes and times are compared for all files, those in CVS folders included, so a fetch
        // may not even rewrite an entry.
        EXPECT_EQ(shell(mine, everyFile), before);
    }
}

TEST_F(PlainCvs, WhatAnAbortedUpdateHasDoneIsShown)
{
    const std::string mine = copyOf(box.repository, box.home);
    shell(theirs, "echo theirs | tee a b > new && cvs -Q add new && cvs -Q commit -m theirs");
    commitNewFolder("blocked");
    // A plain file stands where the update has to create the folder "blocked", which makes cvs
    // give up halfway.
    shell(mine, "echo mine > a && touch blocked");

    EXPECT_FALSE(runs({.Operation = "UpdatePatch", .Folder = mine, .Extra = {"-d"}}));
    // An aborted run can leave its changes in Entries.Log, not yet merged into Entries. The lists
    // must take in both files and alter neither.
    const std::string before = shell(mine, "cat CVS/Entries CVS/Entries.Log");
    EXPECT_THAT(statesAfterUpdate(mine), ElementsAre("a 1.2 Conflict", "b 1.2 Actual", "new 1.1 Actual"));
    // ".#a.1.1" is the copy that cvs keeps of a locally changed file before it merges.
    EXPECT_THAT(namesOf(readNotControlledFiles(engine, mine)), ElementsAre(".#a.1.1", "blocked"));
    EXPECT_EQ(shell(mine, "cat CVS/Entries CVS/Entries.Log"), before);
}

TEST_F(PlainCvs, AFileThatAwaitsItsCommitIsNeverActual)
{
    const std::string mine = copyOf(box.repository, box.home);
    shell(theirs,
          "cvs -Q tag -b SIDE && cvs -Q update -r SIDE && touch new && cvs -Q add new && cvs -Q commit -m side");
    // The merge schedules "new" for addition, shown as revision 0. b is scheduled for removal,
    // shown as -1.1, and its unchanged file is put back, so a look at the file alone would call it
    // Actual.
    shell(mine, "cvs -Q update -j SIDE && mv b away && cvs -Q remove b && mv away b");
    EXPECT_THAT(statesAfterUpdate(mine), ElementsAre("a 1.1 Actual", "b -1.1 Modified", "new 0 Modified"));
}

TEST_F(PlainCvs, ADescriptionWithoutALineEndCostsNoRevision)
{
    shell(theirs, "cvs -Q commit -f -m second a");
    // Replaces the line after "desc" in the archive. cvs then prints the separator right behind
    // the description, as "no line end-----", so the first heading has no separator line of its
    // own.
    shell(box.repository, "sed -i '/^desc$/{n;s/.*/@no line end@/}' mod/a,v");
    ASSERT_TRUE(runs({.Operation = "LogHistory", .Folder = theirs, .Files = {"a"}}));
    ASSERT_THAT(output(), HasSubstr("no line end-----"));
    EXPECT_THAT(historyRows(cvs.outputLines()),
                ElementsAre(FieldsAre("1.2", _, _, "second"), FieldsAre("1.1", _, _, "first")));
}

TEST_F(PlainCvs, BinaryMasksMatchInAnyCaseAndIgnoreMasksDoNot)
{
    const Pserver server(box);
    server.logIn();
    shell(box.home, "mkdir source && cd source && touch IMG.JPG img.Jpg X.XLS B1.Dat d1.dat text.c KEPT.TMP gone.tmp");
    // The ignore mask must leave KEPT.TMP alone, while the binary masks take IMG.JPG as well as
    // img.Jpg. The range covers B1.Dat but not d1.dat.
    const Lines options = importMaskOptions({}, {"*.tmp"}, {"*.jpg", "*.xl?", "[a-c][[:digit:]].DAT"});

    for (const auto& [module, root] : {std::pair("remote"s, server.profile.root().Text), {"local"s, box.repository}}) {
        ASSERT_TRUE(runs({"Import", root, box.home + "/source", options, {}, {module, "V", "R"}, "first"}));
        // First the archives marked as binary are listed, then the names with a T after a dot:
        // KEPT.TMP is there and gone.tmp is not.
        EXPECT_EQ(shell(box.repository + '/' + module, "LC_ALL=C; grep -l 'expand.*@b@' *; ls *.[tT]*"),
                  "B1.Dat,v\nIMG.JPG,v\nX.XLS,v\nimg.Jpg,v\nKEPT.TMP,v\n");
    }
}

TEST(Roots, NameOneRepositoryWhateverTheirSpelling)
{
    // Access method, user, password, the host's letter case and surplus slashes do not count, and
    // a missing port equals 2401.
    for (const char* const root : {":pserver:ann:a:b@HOST:2401/srv//cvs/", ":ext:bob@host/srv/cvs", "host:/srv/cvs"})
        EXPECT_TRUE(sameRepository(root, ":pserver:ann@host:/srv/cvs")) << root;
    for (const char* const root : {":pserver:ann@host:2402/srv/cvs", ":pserver:ann@host2:/srv/cvs",
                                   ":pserver:ann@host:/srv/CVS", "/srv/cvs", ":", ""})
        EXPECT_FALSE(sameRepository(root, ":pserver:ann@host:/srv/cvs")) << root;

    // Without a host, the "@" is part of the path and does not mark a user.
    EXPECT_TRUE(sameLogin("/a@b", ":local:/a@b/"));
    // The method's letter case, its options and the password do not count, but the user's letter
    // case does, as the next loop shows.
    EXPECT_TRUE(sameLogin(":PSERVER;proxy=p:ann:a:b@host:/x", ":pserver:ann@host:/x"));
    for (const char* const root : {":pserver:Ann@host:/x", ":pserver:host:/x", ":ext:ann@host:/x", "ann@host:/x"})
        EXPECT_FALSE(sameLogin(root, ":pserver:ann@host:/x")) << root;

    // The password may itself hold "@" and ":". It reaches from the colon after the user to the
    // last "@" before the path, so "p@s:s" goes as a whole, while the port and the path's ":b@c"
    // stay.
    EXPECT_EQ(withoutPassword(":pserver:ann:p@s:s@host:1/a:b@c"), ":pserver:ann@host:1/a:b@c");
    EXPECT_EQ(withoutPassword(":local:/a:b@c"), ":local:/a:b@c");
}
