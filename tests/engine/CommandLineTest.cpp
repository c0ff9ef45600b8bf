/*
 * Compares the command lines built for a table of requests with the expected ones. A single call
 * per row yields both the arguments for cvs and the line shown to the user. The two are checked
 * apart because they follow different rules: the shown line may hold doubled blanks, puts quotes
 * around a comment and often leaves out the "--".
 */
#include "engine/CommandLine.h"
#include "tests/support/Sandbox.h"

TEST(CommandLine, ArgumentsAndDisplayLineOfEveryOperation)
{
    struct Case {
        CvsRequest request;
        // The comma keeps the bounds visible: "a b" and "c" give "a b,c". An empty argument leaves
        // two commas in a row, as in the CreateTag row, whose request has no tag name.
        std::string arguments; // joined by ","
        std::string shown;
    };
    const Lines files{"a b", "c"};
    // The request fields are filled by position: Operation, Folder, Target, Files, Options, Extra,
    // Comment. The last row spells its operation with a small letter and expects empty texts, so
    // the names of operations are matched exactly.
    const std::vector<Case> cases{
        {{"AddDir", "/w/new/"}, "add,--,new", "cvs add /w/new/"},
        {{"AddFiles", "/w", "", files, {}, {"-kb"}}, "add,-kb,--,a b,c", "cvs add -kb  a b c "},
        {{"CheckoutDiff", "/w", "/t", {"a b"}, {"-p", "-r", "1.3"}, {"1.3"}},
         "update,-p,-r,1.3,--,a b",
         "cvs update -p -r 1.3 a b "},
        {{"CheckoutModule", ":local:/r", "/w"}, "co,-P,--,.", "cvs co -P  -- ."},
        {{"CheckoutModule", ":local:/r", "/w", {"m 1"}, {"-r", "-l"}, {"T"}, "as"},
         "-r,co,-P,-l,-r,T,-d,as,--,m 1",
         "cvs -r co -P  -l -r T -d as -- m 1"},
        {{"Commit", "/w", "", files, {}, {}, "x > y"}, "commit,-m,x > y,--,a b,c", "cvs commit  -m \"x > y\" a b c "},
        {{"CreateBranch", "/w", "", {}, {"-l"}, {}, "B"}, "tag,-c,-b,-l,--,B", "cvs tag -c -b  -l B "},
        {{"CreateTag", "/w", "", files}, "tag,-c,--,,a b,c", "cvs tag -c    a b c "},
        {{"Edit", "/w", "", files}, "edit,--,a b,c", "cvs edit a b c "},
        {{"Import", ":local:/r", "/w", {"-I", "*.o"}, {"-r"}, {"m 1", "V", "R"}, "hi"},
         "-r,import,-I,*.o,-m,hi,--,m 1,V,R",
         "cvs -r import -m \"hi\" m 1 V R"},
        {{"Init", "/r"}, "init", "cvs -d /r init"},
        {{"LogHistory", "/w", "", {"c"}}, "log,--,c", "cvs log c "},
        {{"LogTags", "/w", "", {}, {"-l"}}, "log,-h,-l", "cvs log -h -l"},
        {{"Remove", "/w", "", files, {}, {"-f"}}, "remove,-f,--,a b,c", "cvs remove -f  a b c "},
        {{"UnEdit", "/w", "", files, {"-r"}}, "-r,unedit,--,a b,c", "cvs -r unedit a b c "},
        {{"UpdatePatch", "/w", "", files, {"-r", "-l"}, {"-P", "-d", "-r", "-j"}},
         "-r,update,-P,-d,-r,-j,-l,--,a b,c",
         "cvs -r update -P -d -r \"-j\"  -l a b c "},
        {{"UpdateReplace", "/w", "", {}, {}, {"-A"}}, "update,-C,-A", "cvs update -C  -A  "},
        {{"commit", "/w"}, "", ""},
    };
    for (const auto& [request, arguments, shown] : cases) {
        const CommandLine line = buildCommandLine(request);
        EXPECT_EQ(platform::join(line.ArgText, ","), arguments);
        EXPECT_EQ(line.DisplayLine, shown);
    }
}
