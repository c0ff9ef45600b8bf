/*
 * Checks how the text of cvs log becomes history rows and a list of tags. Two tests let the real
 * cvs write the log, and one builds it by hand for dates and endings that a sandbox does not
 * produce. The hard part is that comments are free text and may look like the log's own headings
 * and separators.
 */
#include "engine/CvsLog.h"
#include "platform/Process.h"
#include "tests/engine/EngineTest.h"

namespace {

const std::string Dashes(28, '-');

std::string opening(const std::string& revision, const std::string& date = "2003-05-12 10:20:30 +0000")
{
    return Dashes + "\nrevision " + revision + "\ndate: " + date + ";  author: dev;  state: Exp;\n";
}

} // namespace

using CvsLog = EngineTest;

TEST_F(CvsLog, EveryRevisionOfARealLogGivesOneRowWhateverTheCommentsHold)
{
    const std::string folder = box.checkout({});
    // Each comment imitates a piece of log output, such as a heading, a date, a separator or the
    // line that ends a file's log. The last one quotes 1.6 and 1.5, which are real revisions of
    // this file, so a known number alone does not prove a heading real.
    const Lines comments{
        "revision 9.9 was wrong",
        "branches:  1.3.2;",
        "due date: 2001-01-01 00:00:00\n" + Dashes + "\n===========\na | b",
        "see\n" + Dashes,
        std::string(77, '='),
        "as in\n" + opening("1.2") + "old\n" + opening("1.1.4.1") + "older\n" + opening("1.6") + "undo\n"
            + opening("1.5") + "quoted",
    };
    // The description stands in the log before the first real revision, so the heading inside it
    // must not become a row 1.9.
    const std::string description = "about\n" + opening("1.9") + "the file";
    shell(folder, "touch a.c && cvs add -m " + platform::shellQuoted(description)
                      + " a.c && cvs commit -m first && cvs tag update && cvs tag -b side");
    const auto commit = [&](const std::string& comment) {
        // -f makes a new revision although the file is unchanged, so the six comments become 1.2
        // to 1.7.
        shell(folder, "cvs commit -f -m " + platform::shellQuoted(comment) + " a.c");
    };
    std::ranges::for_each(comments, commit);
    shell(folder, "cvs update -r side");
    commit(opening("1.8") + "on the side");

    ASSERT_TRUE(runs({.Operation = "LogHistory", .Folder = folder, .Files = {"a.c"}}));
    // The excluded date is the one in the quoted headings: a row that shows it has taken its data
    // from a comment.
    const auto row = [](const char* revision, const char* branch, const std::string& comment) {
        return FieldsAre(revision, AllOf(MatchesRegex("../../.. ..:..:.."), Ne("05/12/03 10:20:30")), branch, comment);
    };
    // A row shows the last line of its comment, so the third comment gives just "a | b" for 1.4.
    EXPECT_THAT(historyRows(cvs.outputLines()),
                ElementsAre(row("1.7", " ", "quoted"), row("1.6", " ", comments[4]), row("1.5", " ", Dashes),
                            row("1.4", " ", "a | b"), row("1.3", " ", comments[1]), row("1.2", " ", comments[0]),
                            row("1.1", "1.1.2;", "first"), row("1.1.2.1", " ", "on the side")))
        << output();
}

TEST_F(CvsLog, OldAndOddDatesAndATruncatedEnd)
{
    // The lock note must not end up in the revision, a date with slashes reads like one with
    // hyphens, and 30 February is shown as it stands. The heading of 1.1 breaks off before its
    // date and gives no row.
    const Lines log =
        platform::splitLines(opening("1.4\tlocked by: ann;") + "first\nsecond\n" + opening("1.3", "2003/05/12 10:20:30")
                             + "old\n" + opening("1.2", "2003-02-30 noon") + Dashes + "\nrevision 1.1");
    EXPECT_THAT(historyRows(log), ElementsAre(HistoryListRow{"1.4", "05/12/03 10:20:30", " ", "second"},
                                              HistoryListRow{"1.3", "05/12/03 10:20:30", " ", "old"},
                                              FieldsAre("1.2", "2003-02-30 noon", " ", _)));
}

TEST_F(CvsLog, TagsAreListedOnceInTheOrderOfFirstAppearance)
{
    const std::string folder = box.checkout({{"a.c", ""}, {"b.c", ""}, {"sub/c.c", ""}});
    // a.c brings ALL, b.c adds B and sub/c.c adds DEEP. With true the log stays in the folder
    // itself, so DEEP drops out.
    shell(folder, "cvs tag ALL && cvs tag -b B b.c && cvs tag DEEP sub");

    ASSERT_TRUE(cvs.GetTagsLog(folder, false));
    EXPECT_THAT(tagNames(cvs.outputLines()), ElementsAre("ALL", "B", "DEEP"));
    ASSERT_TRUE(cvs.GetTagsLog(folder, true));
    EXPECT_THAT(tagNames(cvs.outputLines()), ElementsAre("ALL", "B"));
}
