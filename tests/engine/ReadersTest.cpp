/*
 * Checks how the CVS control files of a working folder become file rows. The fixture writes
 * Entries, loads the ignore patterns and reads the entries; GetDirFiles then splits the files on
 * disk by what that reading left in cvs. Further tests cover timestamps, pattern matching, the
 * entries log and damaged or endless files.
 */
#include "engine/Ignore.h"
#include "tests/engine/EngineTest.h"

class Readers : public EngineTest {
protected:
    // The ignore list must be loaded before ReadEntries, which leaves out entries that match it.
    std::vector<EntryLine> read(const std::string& entries)
    {
        writeFile(box.work + "/CVS/Entries", entries);
        cvs.LoadIgnoreList(box.work);
        return cvs.ReadEntries(box.work);
    }
};

TEST_F(Readers, EntriesGiveTheirFieldsWholeAndInLocalTime)
{
    const std::string longName(250, 'n');
    // The tag ends after 39 + 2 = 41 bytes, with the two-byte letter whole and the text behind it
    // dropped. The file name of 250 bytes is not shortened.
    const std::string longTag = std::string(39, 't') + "\xC3\xA4";
    const auto lines =
        read("/" + longName + "/1.2.2.1/Mon May 12 22:20:30 2003/-kb/T" + longTag + "cut\r\nD/sub////\nD\n");

    ASSERT_THAT(namesOf(lines), ElementsAre(longName));
    EXPECT_EQ(lines[0].Revision, "1.2.2.1");
    EXPECT_EQ(lines[0].Option, "-kb");
    EXPECT_EQ(lines[0].Tag, longTag);
    // Entries holds UTC, and the expected local time is 5:30 ahead: 22:20:30 becomes 03:50:30 on
    // the next day.
    EXPECT_EQ(lines[0].LastUpdate.text(), "05/13/03 03:50:30");
    EXPECT_TRUE(lines[0].LastUpdate.is(1'052'778'030));
}

TEST_F(Readers, TimestampsThatAreNoDateStandAsTheyAre)
{
    EXPECT_EQ(EntryTime("Thu May  1 00:00:00 2003").text(), "05/01/03 05:30:00");
    // An impossible day or hour, an unknown month, a trailing space or a third day digit makes the
    // whole text stand unchanged.
    for (const char* const text :
         {"Result of merge", "Mon Apr 31 10:20:30 2003", "Mon Foo 12 10:20:30 2003", "Mon May 12 25:20:30 2003",
          "Mon May 12 10:20:30 2003 ", "Mon May 257 10:20:30 2003"})
        EXPECT_EQ(EntryTime(text).text(), text);
}

TEST_F(Readers, FilesAreSortedAndSplitByExactName)
{
    shell(box.work, "touch b Makefile makefile a a.c B2 listed-not .cvsignore .CVSIGNORE .hidden && mkdir sub folder"
                    "&& ln -s nowhere dangling && ln -s sub to-folder");
    const auto lines = read("/makefile/1.1///\n/b/1.1///\n/Makefile/1.1///\n/a/1.1///\n/a.c/1.1///\n/b2/1.1///\n"
                            "/listed-not-quite/1.1///\n/.cvsignore/1.1///\n/folder/1.1///\n");

    EXPECT_THAT(namesOf(lines),
                ElementsAre(".cvsignore", "a.c", "a", "b2", "b", "folder", "listed-not-quite", "Makefile", "makefile"));
    // Names must agree exactly to count as controlled: the entry b2 does not claim the file B2,
    // nor does listed-not-quite claim listed-not. The entry folder is missing here because a
    // directory has that name on disk.
    EXPECT_THAT(namesOf(cvs.GetDirFiles(box.work, false)),
                ElementsAre(".cvsignore", "a.c", "a", "b", "Makefile", "makefile"));
    EXPECT_THAT(namesOf(cvs.GetDirFiles(box.work, true)), ElementsAre(".hidden", "B2", "dangling", "listed-not"));

    read("");
    // Empty entries turn b into an unknown file, but an uncontrolled .cvsignore is still left out.
    EXPECT_THAT(namesOf(cvs.GetDirFiles(box.work, true)), AllOf(Contains("b"), Not(Contains(".cvsignore"))));
}

TEST_F(Readers, IgnorePatternsComeFromThreePlacesAndHideFilesEverywhere)
{
    box.setEnvironment("CVSIGNORE", "*.o  core");
    writeFile(box.home + "/.cvsignore", "*.bak\r\n");
    writeFile(box.work + "/.cvsignore", "two words\n\n");
    shell(box.work, "touch kept.o x.BAK two 'two words'");

    EXPECT_THAT(read("/kept.o/1.1///\n"), IsEmpty());
    // The variable is split at blanks and its double blank adds nothing, whereas a file gives one
    // pattern per line, so "two words" is a single pattern and the empty line stays in the list.
    EXPECT_THAT(cvs.IgnoreList, ElementsAre("*.o", "core", "*.bak", "two words", ""));
    EXPECT_THAT(cvs.GetDirFiles(box.work, false), IsEmpty());
    EXPECT_THAT(namesOf(cvs.GetDirFiles(box.work, true)), ElementsAre("two"));
}

TEST(IgnorePattern, NeverGoesBack)
{
    // A star stops at the first character that fits what follows it and does not try a later one.
    // For *.bak on a.c.bak it stops at the first dot, then b meets c and the match fails.
    const std::vector<std::tuple<const char*, const char*, bool>> cases{
        {"*", "any", true},       {"", "a", false},         {"*.bak", "A.BAK", true}, {"*.bak", "a.c.bak", false},
        {"*.xl?", "a.xls", true}, {"*.xl?", "a.xl", false}, {"?", "ab", false},       {"*a", "banana", false},
        {"*?", "abc", true},      {"a*", "a", true},        {"a*b", "a", false},      {".#*.*", ".#a.c.1.1", true},
    };
    for (const auto& [pattern, name, matches] : cases)
        EXPECT_EQ(matchesPattern(pattern, name), matches) << pattern << " on " << name;
}

TEST_F(Readers, TheEntriesLogIsAppliedInOrder)
{
    // Removing back and then adding it leaves revision 1.2; the other order would lose the file.
    // Folder lines, the unknown X, the bare A and the unfinished R /kept change nothing.
    writeFile(box.work + "/CVS/Entries.Log", "R /gone/1.1///\nR /back/1.1///\nA /back/1.2///\nA /brief/0///\n"
                                             "R /brief/0///\nA D/sub////\nA /../1.1///\nX /odd/1.1///\nA\nR /kept");
    const auto lines = read("/kept/1.1///\n/gone/1.1///\n/back/1.1///\n");
    ASSERT_THAT(namesOf(lines), ElementsAre("back", "kept"));
    EXPECT_EQ(lines[0].Revision, "1.2");
}

TEST_F(Readers, DamagedFilesGiveWhatCanBeRead)
{
    // The s suffix keeps the text behind the embedded NUL bytes. Of two lines for one name the
    // later wins, and the cut-off last line still gives its name.
    const auto lines = read("\n\xFF\0\1\n//1.1///\n/../1.1///\n/a\0b/1.1///\n/twice/1.1///\n/twice/1.2///\n/cut/1."s);
    ASSERT_THAT(namesOf(lines), ElementsAre("cut", "twice"));
    EXPECT_EQ(lines[1].Revision, "1.2");

    // Opening a pipe without a writer would block, and /dev/zero has no end, so the readers must
    // give up on both and return nothing.
    shell(box.work, "rm CVS/Entries && mkfifo CVS/Entries .cvsignore && ln -s /dev/zero CVS/Root");
    cvs.LoadIgnoreList(box.work);
    EXPECT_THAT(cvs.ReadEntries(box.work), IsEmpty());
    EXPECT_EQ(myCVS::ReadRoot(box.work), "");
}
