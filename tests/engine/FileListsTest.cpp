/*
 * Checks how the lists of controlled and not controlled files follow the disk. Each refresh reads
 * the folder and merges the result into the rows of the refresh before, so the order of calls
 * within a test matters. The mode decides which rows are kept, added, sorted or given a new
 * revision. A separate test covers the walk through subfolders.
 */
#include "engine/FileLists.h"
#include "tests/engine/EngineTest.h"

using enum RefreshMode;

class FileLists : public EngineTest {
protected:
    // This is 2003-05-12 10:20:30 UTC, the moment that control() writes into CVS/Entries. A file
    // with this time counts as unchanged, and one second more or less makes it Modified.
    static constexpr std::time_t Then = 1'052'734'830;

    /// Makes these the folder's files, all unchanged.
    void control(const Lines& names, const std::string& revision = "1.1")
    {
        std::string entries;
        for (const std::string& name : names) {
            entries.append("/").append(name).append("/").append(revision).append("/Mon May 12 10:20:30 2003//\n");
            writeFile(box.work + '/' + name, "");
            setModified(box.work + '/' + name, Then);
        }
        writeFile(box.work + "/CVS/Entries", entries);
    }

    // `rows` carries over from call to call. `selected` limits which files are confirmed, while
    // `onlyFiles` limits which kept rows take a new revision.
    std::string refresh(RefreshMode mode, const Lines& selected = {}, const Lines& onlyFiles = {})
    {
        rows = refreshedRows(mode, rows, readControlledFiles(engine, box.work, mode, selected), onlyFiles);
        Lines texts;
        for (const CVSListRow& row : rows)
            texts.push_back(row.Name + ' ' + row.Revision + ' ' + cellText(row, 4));
        return platform::join(texts, ", ");
    }

    std::vector<CVSListRow> rows;
};

// "Seems actual" rests on the file time alone, "Actual" on a confirmation by Update. The names end
// in one another, so a match by part of a name would confirm too much: "c" must not confirm "a.c".
TEST_F(FileLists, UpdateConfirmsExactlyTheSelectedFilesAndTheCacheOutlastsAChange)
{
    control({"a.c", "ba.c", "c"});
    EXPECT_EQ(refresh(Update, {"ba.c"}), "a.c 1.1 Seems actual, ba.c 1.1 Actual, c 1.1 Seems actual");
    EXPECT_EQ(refresh(Update, {"c"}), "a.c 1.1 Seems actual, ba.c 1.1 Actual, c 1.1 Actual");

    setModified(box.work + "/a.c", Then + 1);
    setModified(box.work + "/c", Then - 1);
    EXPECT_EQ(refresh(Update), "a.c 1.1 Modified, ba.c 1.1 Actual, c 1.1 Modified");
    // With the old times back, ba.c and c are Actual again without being asked about. a.c was
    // Modified during the last Update, so it has no confirmation to return to.
    control({"a.c", "ba.c", "c"});
    EXPECT_EQ(refresh(Full), "a.c 1.1 Seems actual, ba.c 1.1 Actual, c 1.1 Actual");
}

TEST_F(FileLists, EachModeKeepsTheRowsInStepItsOwnWay)
{
    control({"b.c", "gone", "z"});
    refresh(Full);
    control({"ab.c", "b.c", "z"}, "1.2");
    platform::deleteFile(box.work + "/b.c");

    // Check renews the states only: "gone" keeps its row without an entry, and revisions stay at
    // 1.1.
    EXPECT_EQ(refresh(Check), "b.c 1.1 Absent, gone 1.1 Seems actual, z 1.1 Seems actual");
    // State drops "gone" and puts ab.c at the end, but only z takes its new revision. Update then
    // renews them all in the same order, and Full sorts.
    EXPECT_EQ(refresh(State, {}, {"z"}), "b.c 1.1 Absent, z 1.2 Seems actual, ab.c 1.2 Seems actual");
    EXPECT_EQ(refresh(Update), "b.c 1.2 Absent, z 1.2 Actual, ab.c 1.2 Actual");
    EXPECT_EQ(refresh(Check), "b.c 1.2 Absent, z 1.2 Actual, ab.c 1.2 Actual");
    EXPECT_EQ(refresh(Full), "ab.c 1.2 Actual, b.c 1.2 Absent, z 1.2 Actual");
}

TEST_F(FileLists, NotControlledRowsAreSortedAgainOnlyWhenACheckFindsOtherFiles)
{
    std::vector<NonCVSListRow> shown;
    const auto after = [&](const char* change, RefreshMode mode) {
        shell(box.work, change);
        shown = refreshedRows(mode, shown, readNotControlledFiles(engine, box.work));
        return platform::join(namesOf(shown), " ");
    };

    EXPECT_EQ(after("touch b C d", Full), "b C d");
    EXPECT_EQ(after("rm C; touch ab", State), "b d ab");
    // The names are the same, so the order stays, yet the size is renewed: "123" and its line end
    // make 4 bytes.
    EXPECT_EQ(after("echo 123 > b", Check), "b d ab");
    EXPECT_EQ(cellText(shown[0], 2), "4");
    EXPECT_EQ(after("mv d e", Check), "ab b e");
}

TEST_F(FileLists, TheWalkVisitsEachPlainSubfolderOnce)
{
    // The link would lead back to the top for ever. CVS and .svn are passed over, but "cvs" in
    // small letters is an ordinary folder.
    shell(box.work, "mkdir -p a/b/CVS cvs .svn/x && ln -s .. a/loop");
    Lines visited;
    forEachSubfolder(box.work, [&](const std::string& path) { visited.push_back(path.substr(box.work.size())); });
    EXPECT_THAT(visited, ElementsAre("/a", "/a/b", "/cvs"));
}
