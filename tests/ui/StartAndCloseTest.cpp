/*
 * Takes the program through start, change and close and compares the six files that it keeps under
 * the path of its executable, each with its own extension. A test usually lays down known
 * contents, starts the program, disturbs the files or the disk, makes changes through the dialogs
 * and then compares snapshots or the messages shown. What was loaded, what was changed and what
 * could not be written decide together which files a close may touch. The last test needs no
 * window: it checks that toText and toBytes carry any bytes through a QString and back.
 */
#include "tests/ui/WindowTest.h"

class StartAndClose : public WindowTest {
protected:
    using Contents = std::map<std::string, std::string>;

    // The map is sorted by extension, and checks that list all six in order rely on it: .ccm,
    // .cfg, .prb, .prf, .pri, .prj.
    Contents storedFiles() const
    {
        Contents contents;
        for (const char* const extension : {".cfg", ".prj", ".ccm", ".prf", ".pri", ".prb"})
            contents[extension] = contentOf(stored(extension));
        return contents;
    }

    // The lines end in \n where the program writes \r\n, so even a rewrite with the same entries
    // shows up in a comparison. The .cfg file is not written here.
    Contents fillStoredFiles() const
    {
        writeFile(stored(".prj"), box.work + '\n');
        writeFile(stored(".ccm"), "an old comment\n");
        writeFile(stored(".prf"), "mine|||/repo|L\n");
        writeFile(stored(".pri"), "*.ignored\n");
        writeFile(stored(".prb"), "*.binary\n");
        return storedFiles();
    }

    /// Changes something in each of the six files.
    void changeEverything() const
    {
        // The commit changes .ccm and needs a selected folder, the options change .cfg and .prf,
        // the two import buttons .pri and .prb, and the added folder .prj.
        clickFolder(box.work);
        commit("myCommitTbt", "new comment");
        choose("myOptSettings", "profileFrm", [&] {
            type("myRefreshSpin", "7");
            type("NameCmb", "renamed");
        });
        choose("myProjectCVSImport", "myImportFrm", [&] {
            type("myFilemaskEdit", "new mask");
            click("myAddIgnoreBtn");
            click("myAddBinBtn");
        });
        chooseFolder("myProjectAddMnuItem", "myChangeDirDialog", box.home);
    }
};

TEST_F(StartAndClose, WhatOneRunSetsUpTheNextFindsAgain)
{
    // Without this file the program has to come up with its defaults: cvs as the command and a
    // refresh every 15 seconds.
    platform::deleteFile(stored(".cfg"));
    shell(box.work, "mkdir sub");
    start(box.executable);
    EXPECT_TRUE(refreshTimerRuns());
    EXPECT_EQ(text("myRootStatusPanel"), "");

    // The slash at the end is dropped before the path is stored.
    chooseFolder("myProjectAddMnuItem", "myChangeDirDialog", box.work + '/');
    EXPECT_EQ(contentOf(stored(".prj")), box.work + "\r\n");
    choose("myOptSettings", "profileFrm", [&] {
        EXPECT_EQ(text("myCVSEditFileName"), "cvs");
        EXPECT_EQ(text("myRefreshSpin"), "15");
        // \xE9 on its own is not valid UTF-8, yet it must reach the file and the next run
        // unchanged.
        type("myDiffEditFileName", "/opt/caf\xE9/diff -u");
        type("myRefreshSpin", "7");
        click("myCheckoutROChb");
        click("myRefreshChb");
        click("OKBtn");
    });
    choose("myProjectQuit");
    EXPECT_FALSE(mainWindow().isVisible());
    EXPECT_THAT(storedFiles(), IsSupersetOf({Pair(".ccm", ""), Pair(".prf", "")}));
    // The dialog counts in seconds and the file in milliseconds, so 7 becomes 7000.
    EXPECT_THAT(contentOf(stored(".cfg")),
                HasSubstr("DiffPath=/opt/caf\xE9/diff -u\r\nRefreshActive=False\r\nRefreshTime=7000\r\n"));

    start(box.executable);
    EXPECT_TRUE(node(box.work + "/sub").isValid());
    EXPECT_EQ(text("myDiffEditFileName"), "/opt/caf\xE9/diff -u");
    EXPECT_TRUE(the<QCheckBox>("myCheckoutROChb").isChecked());
    EXPECT_EQ(the<QTimer>("myRefreshTimer").interval(), 7000);
    EXPECT_FALSE(refreshTimerRuns());
}

TEST_F(StartAndClose, ClosingBeforeOrDuringTheStartTickChangesNoFileThatWasNotLoaded)
{
    Contents before = fillStoredFiles();
    start(box.executable, false);
    // Stopping this timer holds the program in the state before anything is loaded. The empty
    // project list of that moment must not replace the stored one.
    the<QTimer>("myStartTimer").stop();
    choose("myProjectRemoveItem");
    EXPECT_FALSE(refreshTimerRuns()) << "start-up has not finished";
    EXPECT_TRUE(mainWindow().close());
    EXPECT_EQ(storedFiles(), before);

    start(box.executable, false);
    QTimer closer;
    // Polls until the status bar shows that the tree is being loaded, and so closes in the middle
    // of the start-up.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (text("myRootStatusPanel") == "Loading project tree...")
            mainWindow().close();
    });
    closer.start(0);
    awaitStartUp();
    EXPECT_FALSE(mainWindow().isVisible());
    // The settings are exempt from the comparison, since they may already have been loaded and
    // written again by then.
    before[".cfg"] = contentOf(stored(".cfg"));
    EXPECT_EQ(storedFiles(), before);
}

TEST_F(StartAndClose, AfterALoadHasFailedTheFilesAreLeftAsTheyAre)
{
    Contents before = fillStoredFiles();
    // File modes do not hold back root, so the test gives up its rights first.
    const Unprivileged user(box);
    // The file can be written but not read, so a careless save would succeed and destroy the
    // settings that were never loaded.
    setMode(stored(".cfg"), 0200);
    start(box.executable);
    EXPECT_THAT(messages(),
                ElementsAre("Cannot read " + stored(".cfg") + ": Permission denied\n\nTerminate program ?"));

    choose("myOptSettings", "profileFrm", [&] { EXPECT_EQ(text("NameCmb"), "mine"); });
    chooseFolder("myProjectAddMnuItem", "myChangeDirDialog", box.home);
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("Cannot write " + stored(".prj"))));
    before[".prf"] = "mine|||/repo|L\r\n";
    EXPECT_FALSE(mainWindow().close());
    EXPECT_THAT(messages(), ElementsAre(AllOf(HasSubstr(".prj"), Not(HasSubstr(".cfg")))));
    // Makes the file readable again for the comparison.
    setMode(stored(".cfg"), 0600);
    EXPECT_EQ(storedFiles(), before);
}

TEST_F(StartAndClose, OnAFullDiskEverySaveIsReportedAndEveryFileStaysWhole)
{
    const Contents before = fillStoredFiles();
    start(box.executable);
    {
        // The disk is full just for this block, so the comparison below works under normal
        // conditions.
        const FullDisk full;
        choose("myOptSettings", "profileFrm", [] {});
        choose("myProjectCVSImport", "myImportFrm", [&] {
            click("myAddIgnoreBtn");
            click("myAddBinBtn");
        });
        mainWindow().close();
    }
    // The messages follow the steps: the options, the two import buttons, then the close.
    EXPECT_THAT(messages(), ElementsAre(HasSubstr(".prf"), HasSubstr(".pri"), HasSubstr(".prb"), HasSubstr(".prj")));
    EXPECT_EQ(storedFiles(), before);
    EXPECT_TRUE(mainWindow().isVisible()) << "the answer was No";

    const Unprivileged user(box);
    setMode(stored(".cfg"), 0444);
    answer = QMessageBox::Yes;
    // Queued, so that the close happens inside exec and its exit code can be checked.
    QTimer::singleShot(0, &mainWindow(), &QWidget::close);
    EXPECT_EQ(QApplication::exec(), EXIT_FAILURE);
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("Cannot write " + stored(".cfg"))));
}

TEST_F(StartAndClose, WhatCouldNotBeSavedOutlastsARereadAndIsSavedAtClose)
{
    fillStoredFiles();
    const Unprivileged user(box);
    start(box.executable);
    // Opens the import dialog once while its files can still be read.
    choose("myProjectCVSImport", "myImportFrm", [] {});
    const auto setModes = [&](unsigned mode) {
        // Only the extensions are used here, so it does not matter what a snapshot of unreadable
        // files contains.
        for (const auto& [extension, content] : storedFiles())
            setMode(box.executable + extension, mode);
    };

    setModes(0);
    choose("myRefreshMenuItem");
    changeEverything();
    // Discards the messages so far, so that the next check sees just the one from the close.
    messages();
    EXPECT_FALSE(mainWindow().close());
    EXPECT_THAT(messages(), ElementsAre(AllOf(HasSubstr(".cfg"), HasSubstr(".prj"), HasSubstr(".ccm"),
                                              HasSubstr(".prf"), HasSubstr(".pri"), HasSubstr(".prb"))));

    setModes(0600);
    // Now the files can be read again, but the reread must not replace the changes that still wait
    // to be saved.
    choose("myRefreshMenuItem");
    choose("myProjectCVSImport", "myImportFrm", [] {});
    EXPECT_TRUE(mainWindow().close());
    EXPECT_THAT(storedFiles(),
                ElementsAre(Pair(".ccm", "new comment\r\nan old comment\r\n"), Pair(".cfg", HasSubstr("Time=7000")),
                            Pair(".prb", "*.binary\r\nnew mask\r\n"), Pair(".prf", StartsWith("renamed|")),
                            Pair(".pri", "*.ignored\r\nnew mask\r\n"), Pair(".prj", HasSubstr(box.home))));
}

TEST_F(StartAndClose, WhatAnotherInstanceHasSavedGivesWayOnlyToAChange)
{
    const auto anotherInstanceSaves = [&] {
        // The extra line marks each file, so a write that overlooks the other instance would lose
        // it.
        for (const auto& [extension, content] : storedFiles())
            writeFile(box.executable + extension, content + "theirs=1\r\n");
        return storedFiles();
    };
    fillStoredFiles();
    writeFile(stored(".prj"), "\n" + box.work + '\n'); // neither of these two is as the program would write it
    writeFile(stored(".prf"), "mine|ann");

    start(box.executable);
    const Contents theirs = anotherInstanceSaves();
    // Opening a dialog without changing anything is no reason to write over what the other
    // instance saved.
    choose("myOptSettings", "profileFrm", [] {});
    EXPECT_TRUE(mainWindow().close());
    EXPECT_EQ(storedFiles(), theirs);

    start(box.executable);
    anotherInstanceSaves();
    changeEverything();
    EXPECT_TRUE(mainWindow().close());
    EXPECT_THAT(contentOf(stored(".cfg")), HasSubstr("RefreshTime=7000"));
    // The new comment goes in front of what the file holds now, including the line added after the
    // start.
    EXPECT_EQ(contentOf(stored(".ccm")), "new comment\r\nan old comment\r\ntheirs=1\r\n");
}

TEST_F(StartAndClose, BinaryFilesDoNotStopTheStart)
{
    std::string junk;
    for (unsigned i = 0; i < 5000; ++i)
        junk += static_cast<char>(i * i * 2654435761U >> 13U);
    for (const char* const extension : {".cfg", ".prj", ".ccm", ".prf"})
        writeFile(stored(extension), junk);

    start(box.executable);
    choose("myOptSettings", "profileFrm", [&] { EXPECT_GT(the<QComboBox>("NameCmb").count(), 0); });
    EXPECT_TRUE(mainWindow().close());
    // Compared by lines, because the line ends may have been rewritten.
    EXPECT_EQ(platform::splitLines(contentOf(stored(".ccm"))), platform::splitLines(junk));
}

TEST(Text, AnyBytesComeBackExactly)
{
    EXPECT_EQ(toText("a\xC3\xA4\xF0\x9F\x98\x80"), QString::fromUtf16(u"aä\U0001F600"));
    // A lone \xE9 is shown as é, as in Latin-1. Comparing just the start leaves room for something
    // that tells it from a real é.
    EXPECT_TRUE(toText("caf\xE9").startsWith(u"café"));
    // The cases are a stray byte beside a proper é, both kinds followed by U+034F, a byte order
    // mark, an encoded surrogate, and an overlong form with a sequence that is cut off.
    for (const std::string& bytes : Lines{"caf\xE9 \xC3\xA9", "\xC3\xA9\xCD\x8F", "\xE9\xCD\x8F", "\xEF\xBB\xBF!",
                                          "\xED\xA0\x80", "\xC0\xAF\xE2\x82"})
        EXPECT_EQ(toBytes(toText(bytes)), bytes);
}
