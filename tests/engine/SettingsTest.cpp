/*
 * Checks how settings and project lists are loaded from and saved to files next to the engine's
 * other files. The fixture puts raw text into the .cfg file and loads it through store, so a test
 * sees defaults, fallbacks and the preserved layout of a hand-edited file. Program defaults also
 * depend on PATH and USER_INI, which the first test sets before loading.
 */
#include "engine/uSettings.h"
#include "tests/engine/EngineTest.h"

class SettingsFiles : public EngineTest {
protected:
    Settings loadFrom(const std::string& text)
    {
        writeFile(file, text);
        return store.LoadSettings();
    }

    const std::string file = engine.files.withExtension(".cfg");
    mySettings store{engine.files};
};

TEST_F(SettingsFiles, DefaultsAreTheFirstProgramsThatExist)
{
    box.setEnvironment("PATH", box.path("tools"));
    box.setEnvironment("USER_INI", box.path("os/user.ini"));
    // No tool exists yet, so this first save shows the defaults for an empty PATH.
    store.SaveSettings(store.LoadSettings(), false);
    EXPECT_EQ(contentOf(file), "[CVS]\r\n\r\nEXEPath=" + box.path("program.d/cvs.exe")
                                   + "\r\nReadOnly=False\r\n\r\n[Global]\r\n\r\n"
                                     "ViewerPath="
                                   + box.path("os/e.exe") + "\r\nEditorPath=" + box.path("os/e.exe")
                                   + "\r\nDiffPath=pmdiff.exe\r\nRefreshActive=True\r\nRefreshTime=15000\r\n\r\n");

    for (const char* const tool : {"tools/cvs", "tools/kate", "tools/gedit", "tools/xxdiff", "tools/pmdiff.exe"})
        box.script(tool, "");
    // The empty text wipes the defaults saved above, which would otherwise win over the new tools.
    // Both editors exist now, and gedit is taken before kate.
    EXPECT_EQ(loadFrom(""), (Settings{"cvs", false, "gedit --standalone", "gedit --standalone", "pmdiff.exe"}));
}

TEST_F(SettingsFiles, OddValuesGiveTheirFallbacks)
{
    // Numbers below 2000 become 10000, while text that is no number or does not fit an int becomes
    // the default 15000. A dollar sign marks hexadecimal: $1000 is 4096.
    const std::map<std::string, int> times{{"2000", 2000},  {"1999", 10000}, {"-5", 10000},     {"+600000", 600000},
                                           {"$1000", 4096}, {"abc", 15000},  {"--7000", 15000}, {"99999999999", 15000}};
    for (const auto& [text, expected] : times)
        EXPECT_EQ(loadFrom("[Global]\nRefreshTime=" + text).RefreshTime, expected) << text;

    // The unclosed [CVS still opens its section, so EXEPath without a value is empty instead of
    // the default. Of two equal keys the first counts.
    const Settings settings = loadFrom("[CVS\nEXEPath\nReadOnly=1\n[Global]\nRefreshActive=FALSE\nRefreshActive=True");
    EXPECT_EQ(settings.EXEPath, "");
    EXPECT_FALSE(settings.ReadOnly);
    EXPECT_FALSE(settings.RefreshActive);
}

TEST_F(SettingsFiles, AHandEditedFileKeepsItsOrderAndItsStrangers)
{
    EXPECT_EQ(loadFrom("top=1\n; note\n[global]\n diffpath = my diff \n [indented]\nmine=a=b\n[Other]\nx=y\n").DiffPath,
              "my diff");
    const Settings changed{std::string(300, 'c'), true, "v", "e", "d", false, 3000};
    store.SaveSettings(changed, true);

    // Doubled commas stand for empty lines. The indented bracket line is kept as a key, missing
    // keys go to the end of their section, and the missing CVS section goes to the end of the
    // file.
    EXPECT_EQ(platform::join(platform::splitLines(contentOf(file)), ","),
              "top=1,,[global],,diffpath=d, [indented]=,mine=a=b,ViewerPath=v,EditorPath=e,RefreshActive=False,"
              "RefreshTime=3000,,[Other],,x=y,,[CVS],,EXEPath="
                  + changed.EXEPath + ",ReadOnly=True,");
    EXPECT_EQ(store.LoadSettings(), changed);
}

TEST_F(SettingsFiles, ProjectLinesThatNameNoFolderAreSkipped)
{
    writeFile(engine.files.withExtension(".prj"), "/a\r\n\r\n/\0junk\n/a\n/b"s);
    // Blank lines and the line with a NUL are skipped; the repeated /a stays twice.
    EXPECT_THAT(store.LoadProjects(), ElementsAre("/a", "/a", "/b"));
}
