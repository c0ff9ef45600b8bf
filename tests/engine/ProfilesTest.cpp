/*
 * Checks how access profiles pass through the .prf file and how a CVS root finds its profile. The
 * file tests change the list that GetProfileList returns by reference, save it, and compare the
 * bytes or a second reading. The last test starts from a stored CVS/Root text and ends at the
 * login that fits it.
 */
#include "engine/uUtils.h"
#include "tests/engine/EngineTest.h"

class Profiles : public EngineTest {
protected:
    const std::string file = engine.files.withExtension(".prf");
};

TEST_F(Profiles, PlainLinesReadAsTheyStand)
{
    // A capital L in the fifth field sets the flag, while the l of c reads as false and is saved
    // as P. The sixth field is dropped, and %41 stays as written instead of becoming A.
    writeFile(file, "a%41|ann|p\\w|/r%7C|L|more\r\nb|bob\nc||||l\n");
    EXPECT_THAT(engine.profiles.GetProfileList(), ElementsAre(AccessProfile{"a%41", "ann", "p\\w", "/r%7C", true},
                                                              AccessProfile{"b", "bob"}, AccessProfile{"c"}));
    engine.profiles.save();
    EXPECT_EQ(contentOf(file), "a%41|ann|p\\w|/r%7C|L\r\nb|bob|||P\r\nc||||P\r\n");
}

TEST_F(Profiles, AnyFieldSurvivesTheFile)
{
    auto& list = engine.profiles.GetProfileList();
    for (int code = 0; code < 256; ++code)
        list.push_back({"name", "user", std::string(2, static_cast<char>(code)), "host:/repo"});
    // A real separator next to the literal text %7C must not come back as two separators.
    list.push_back({"a|b%7C", "|", "", std::string(300, 'r') + '|', true});
    engine.profiles.save();

    EXPECT_EQ(ProfileStore(file).GetProfileList(), list);
    EXPECT_EQ(modeOf(file), 0600);
}

TEST_F(Profiles, AFileThatCouldNotBeReadIsNotReplaced)
{
    writeFile(file, "precious|ann||/repo|L\r\n");
    const Unprivileged user(box);
    setMode(file, 0200);

    EXPECT_THROW(engine.profiles.load(), FileError);
    // With an unchanged list save returns quietly; the added profile makes it throw rather than
    // replace a line that was never loaded.
    engine.profiles.save();
    engine.profiles.GetProfileList().push_back({"new"});
    EXPECT_THROW(engine.profiles.save(), FileError);

    setMode(file, 0600);
    EXPECT_EQ(contentOf(file), "precious|ann||/repo|L\r\n");
}

TEST_F(Profiles, OnlyMethodAndHostMatchInAnyCase)
{
    engine.profiles.GetProfileList() = {
        {"", "", "", "/srv/Repo", true},
        {"", "ann", ScramblePassword("p@ss"), "Host:/srv/repo/"},
        {"", "ann", ScramblePassword("second"), "Host:/srv/repo"},
    };
    const std::string server = ":pserver:ann@Host:/srv/repo/";
    // The last two profiles both fit the server cases, and the first of them wins. In
    // ann:p@ss@host the host starts after the last @.
    const std::vector<std::pair<std::string, std::string>> cases{
        {":LOCAL:/srv/Repo\r\nsecond line", ":local:/srv/Repo/"},
        {":local:/srv/repo", ""},
        {":local:/srv/Repo ", ""},
        {"/srv/Repo", ""},
        {":PServer:ann@hOST:/srv/repo", server},
        {":pserver:ann:p@ss@host:/srv/repo/", server},
        {":pserver:Ann@Host:/srv/repo", ""},
        {":pserver:ann@Host:/srv/Repo", ""},
        {"", ""},
    };
    for (const auto& [stored, expected] : cases) {
        writeFile(box.work + "/CVS/Root", stored);
        EXPECT_EQ(cvs.FindProfileRoot(myCVS::ReadRoot(box.work), true).Text, expected) << stored;
    }
    EXPECT_EQ(cvs.FindProfileRoot(server, true).Password, "p@ss");
    EXPECT_EQ(cvs.FindProfileRoot(server, false).Password, "");
}
