/*
 * Checks the text helpers and the starting of programs. Tokenize splits a text and keeps the
 * fields for GetToken, which reads them by slot, counted from 1, until the next split. ExecProgram
 * and ExecCmd likewise leave their error in ExecLastError beside the returned code.
 */
#include "engine/uExec.h"
#include "engine/uUtils.h"
#include "tests/support/Sandbox.h"

namespace {

Lines fields(std::string_view text, bool keepEmpty)
{
    Lines result;
    for (int slot = 1, count = Tokenize(text, ' ', keepEmpty); slot <= count; ++slot)
        result.push_back(GetToken(slot));
    return result;
}

} // namespace

TEST(Tokenize, DropsEmptyFieldsExceptTheLastUnlessAsked)
{
    // The empty field behind the last blank survives even when empty fields are dropped.
    EXPECT_EQ(fields(" a  b ", false), (Lines{"a", "b", ""}));
    EXPECT_EQ(fields(" a  b ", true), (Lines{"", "a", "", "b", ""}));
    EXPECT_EQ(fields("", false), Lines{""});
    for (const int slot : {0, 2, 101})
        EXPECT_EQ(GetToken(slot), "");
}

TEST(Tokenize, TheHundredthSlotTakesTheRest)
{
    // Ninety-nine slots take one word each, and the hundredth takes the three that remain of 102.
    const Lines result = fields(platform::join(Lines(102, "w"), " "), false);
    EXPECT_THAT(result, SizeIs(100));
    EXPECT_EQ(result.back(), "w w w");
}

TEST(MonthNumber, KnowsOnlyTheAbbreviations)
{
    for (const auto& [text, number] :
         std::map<std::string, int>{{"Jan", 1}, {"mAY", 5}, {"DEC", 12}, {"June", 0}, {"", 0}})
        EXPECT_EQ(MonthNumber(text), number) << text;
}

TEST(Scrambler, IsReversibleAndNeverChanges)
{
    std::string everyByte;
    // The cast wraps at 256, so each byte value occurs twice, at different places in the text.
    for (int code = 0; code < 512; ++code)
        everyByte += static_cast<char>(code);
    EXPECT_EQ(UnscramblePassword(ScramblePassword(everyByte)), everyByte);

    // Stored profiles depend on this. The text is long enough for the key to be reset.
    EXPECT_EQ(ScramblePassword("a rather long pass phrase"),
              "\x45\x41\xAE\x78\x46\xF5\xAB\x95\x9E\x25\xC9\x8D\x4B\x05\xF0\xBC\x83\x40\x4A\x75\x38\xED\xB5\x80\x27");
}

TEST(Exec, ReturnsTheExitCodeOrWhyNothingStarted)
{
    const Sandbox box;
    EXPECT_EQ(ExecProgram("no-such-program", {}, "HIDE", [] {}), ExecStartFailed);
    EXPECT_EQ(ExecLastError, ENOENT);

    // The read would hang if the child had an input to wait for.
    EXPECT_EQ(ExecCmd(box.script("asks", "read answer || exit 7"), "HIDE", [] {}), 7);
    // The child's 7 is its own exit code, not a failed start, so the error is back to 0 after the
    // earlier ENOENT.
    EXPECT_EQ(ExecLastError, 0);
}
