/*
 * Checks what is prepared for CVS from the user's input, namely log comments, update options and
 * module names, and how local files and folders are deleted. The first group compares returned
 * values only; the delete tests work on a real sandbox and also check what is still on disk
 * afterwards.
 */
#include "engine/Requests.h"
#include "engine/LocalDelete.h"
#include "tests/support/Sandbox.h"

TEST(Comment, IsJoinedTrimmedAndNeverCutOrEmpty)
{
    const std::string longLine(300, 'x');
    // A line break becomes one blank, also when it is \r\n, so the empty line leaves two blanks
    // before the long text. Only the outer ends are trimmed.
    EXPECT_EQ(normalComment("\t fix\r\ntidy up\n\n" + longLine + "\n"), "fix tidy up  " + longLine);
    EXPECT_EQ(normalComment(" \n\n"), "*** empty log message ***");
}

TEST(UpdateOptions, HeadBeatsRevisionBeatsDateBeatsMerge)
{
    const auto day = std::chrono::year(2003) / 7 / 5;
    // A minute counts only together with an hour: 09 alone gives 09:00, 30 alone gives the bare
    // day. A date without useDate is ignored, which lets the merge through.
    const std::vector<std::pair<UpdateChoices, Lines>> cases{
        {{.prune = true, .createFolders = true}, {"-P", "-d"}},
        {{.head = true, .revision = "R", .useDate = true, .mergeWith = "M"}, {"-A"}},
        {{.revision = "R", .useDate = true, .mergeWith = "M"}, {"-r", "R"}},
        {{.useDate = true, .mergeWith = "M", .date = day, .hour = "09", .minute = "30"}, {"-D", "2003-07-05 09:30:00"}},
        {{.useDate = true, .date = day, .hour = "09"}, {"-D", "2003-07-05 09:00"}},
        {{.useDate = true, .date = day, .minute = "30"}, {"-D", "2003-07-05"}},
        {{.mergeWith = "M", .date = day, .hour = "09"}, {"-j", "M"}},
    };
    for (const auto& [choices, extra] : cases)
        EXPECT_EQ(updateRequest("/w", {}, choices).value().Extra, extra);
}

TEST(Import, ProposesTheFoldersNameUpToAWholeCharacter)
{
    // The name takes 98 + 2 = 100 bytes, so the last letter is kept whole and the rest falls away.
    const std::string name = std::string(98, 'n') + "\xC3\xA4";
    EXPECT_EQ(proposedModuleName("/src/" + name + "cut"), name);
    EXPECT_EQ(proposedModuleName("/src/"), "");
}

TEST(LocalDelete, RemovesLinksAndLeavesTheirTargetsAlone)
{
    const Sandbox box;
    shell(box.work, "mkdir target holder && echo keep > target/file && chmod 444 target/file && ln -s target/file link"
                    "&& ln -s target folder-link && ln -s ../target holder/link && touch holder/.hidden");

    EXPECT_THAT(deleteLocalFiles(box.work, {"link", "missing"}).lines,
                ElementsAre("Local delete of files and/or directories:", "Delete files:", box.work + "/link -> ok",
                            box.work + "/missing -> failed"));
    // With a trailing slash the system resolves the link and means its target, so the slash has to
    // go before the link can be removed.
    EXPECT_TRUE(deleteLocalFolder(box.work + "/folder-link/").folderRemoved);
    EXPECT_TRUE(deleteLocalFolder(box.work + "/holder").folderRemoved);

    EXPECT_EQ(shell(box.work, "find ."), ".\n./target\n./target/file\n");
    EXPECT_EQ(modeOf(box.work + "/target/file"), 0444);
}

TEST(LocalDelete, AFolderThatCannotGoKeepsAllItsFiles)
{
    const Sandbox box;
    shell(box.work, "mkdir -p copy/CVS locked/plain && touch copy/work.c locked/plain/work.c && chmod 555 locked");
    const Unprivileged user(box);

    // The first folder is refused for its CVS folder, the second because its parent is read-only.
    // Files in locked/plain could still be deleted, so the check has to come before the first file
    // goes.
    for (const std::string& folder : {box.work + "/copy", box.work + "/locked/plain"}) {
        EXPECT_THAT(deleteLocalFolder(folder).lines, ElementsAre(_, "Delete directory:", folder + " -> failed"));
        EXPECT_TRUE(platform::exists(folder + "/work.c"));
    }
}
