/*
 * Checks saving, the choice of the settings folder and private temporary folders against a real
 * file system. Saving must keep either the old or the new text whole, also when the disk is full
 * or the process dies. The tests for sudden death run the code in a child process, and the parent
 * then looks at what was left behind.
 */
#include "platform/Folder.h"
#include "platform/Paths.h"
#include "tests/support/Sandbox.h"

#include <csignal>

using namespace platform;

TEST(SaveFile, KeepsPermissionsAndWritesThroughLinks)
{
    const Sandbox box;
    writeFile(box.path("real"), "old");
    setMode(box.path("real"), 0640);
    // The second link points into a folder that does not exist, so saving has to create that
    // folder as well as the file.
    shell(box.root, "ln -s real link && ln -s new/target dangling");

    EXPECT_FALSE(saveFile(box.path("link"), "new"));
    EXPECT_FALSE(saveFile(box.path("dangling"), "secret", Readers::OwnerOnly));

    EXPECT_TRUE(isLink(box.path("link")));
    EXPECT_EQ(contentOf(box.path("real")), "new");
    EXPECT_EQ(modeOf(box.path("real")), 0640);
    EXPECT_EQ(contentOf(box.path("new/target")), "secret");
    EXPECT_EQ(modeOf(box.path("new/target")), 0600);
}

TEST(SaveFile, FailureLeavesTheOldFileAndNothingElse)
{
    const Sandbox box;
    const std::string file = box.work + "/file";
    writeFile(file, "the old text");
    const Unprivileged user(box);

    // The limit lasts only as long as this lambda, so that the later saves fail for their
    // permissions alone.
    const auto saveOnFullDisk = [&] {
        const FullDisk full;
        return saveFile(file, "the new text");
    };
    EXPECT_TRUE(saveOnFullDisk());
    // Replacing a file by renaming needs only a writable folder, so this refusal must come from
    // the mode of the file itself.
    setMode(file, 0444);
    EXPECT_EQ(saveFile(file, "the new text"), std::errc::permission_denied);
    setMode(file, 0644);
    // Now the file is writable but its folder is not, and saving must fail rather than overwrite
    // the file in place.
    setMode(box.work, 0555);
    EXPECT_EQ(saveFile(file, "the new text"), std::errc::permission_denied);

    EXPECT_EQ(contentOf(file), "the old text");
    EXPECT_EQ(shell(box.work, "ls -A"), "file\n");
}

TEST(SaveFile, DeathInTheMiddleLeavesTheOldFile)
{
    const Sandbox box;
    writeFile(box.path("file"), "the old text");
    const auto dieAfterFourBytes = [&] {
        const FullDisk full;
        // The system sends SIGXFSZ when a write passes the size limit. SIGKILL cannot be caught,
        // so no cleanup code gets to run.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        return saveFile(box.path("file"), "the new text");
    };

    EXPECT_EXIT(dieAfterFourBytes(), KilledBySignal(SIGKILL), "");
    EXPECT_EQ(contentOf(box.path("file")), "the old text");
}

TEST(ProgramFiles, LieBesideTheProgramUnlessItIsInstalled)
{
    const Sandbox box;
    shell(box.root, "mkdir bin locked && chmod 555 locked");
    const Unprivileged user(box);
    const auto settingsOf = [&](const char* program) {
        return ProgramFiles(box.path(program), "quillex").withExtension(".cfg");
    };

    EXPECT_EQ(settingsOf("program.d/quillex"), box.path("program.d/quillex.cfg"));
    // Only the last extension is replaced: q.1.exe becomes q.1.cfg.
    EXPECT_EQ(settingsOf("program.d/q.1.exe"), box.path("program.d/q.1.cfg"));
    // Unlike locked, bin was not closed with chmod, yet its settings go to the home folder too.
    EXPECT_EQ(settingsOf("bin/quillex"), box.home + "/.config/quillex/quillex.cfg");
    EXPECT_EQ(settingsOf("locked/other"), box.home + "/.config/quillex/other.cfg");
}

TEST(PrivateFolder, IsPrivateComesBackWhenCleanedAwayAndGoesAtTheEnd)
{
    const Sandbox box;
    {
        PrivateFolder folder("test");
        const std::string first = folder.path().value_or("");
        EXPECT_THAT(first, StartsWith(box.tmp + "/test-"));
        EXPECT_EQ(modeOf(first), 0700);

        // This plays a cleaner that empties the temporary folder; the next call of path must make
        // a folder again.
        ASSERT_TRUE(removeEmptyFolder(first));
        const std::string second = folder.path().value_or("");
        ASSERT_TRUE(isFolder(second));
        // The file makes the folder non-empty, so the destructor has to delete the contents too.
        writeFile(second + "/left over", "x");
    }
    EXPECT_EQ(shell(box.tmp, "ls -A"), "");
}

TEST(PrivateFolder, GoesAlsoWhenTheProgramIsToldToEnd)
{
    const Sandbox box;
    const auto terminated = [] {
        PrivateFolder folder("test");
        writeFile(folder.path().value_or("") + "/password", "x");
        writeFile(folder.path().value_or("") + "/folder/CVS/Root", "x");
        // SIGTERM runs no destructors by default, so the folder must be removed on the signal
        // itself, and the process must still end by that signal.
        std::raise(SIGTERM);
    };
    EXPECT_EXIT(terminated(), KilledBySignal(SIGTERM), "");
    EXPECT_EQ(shell(box.tmp, "ls -A"), "");
}
