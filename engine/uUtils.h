// The field tokenizer, the month names of cvs's timestamps, and the password scrambler.
#pragma once

#include <string>
#include <string_view>

/// Splits `Text` into the program's one table of 100 slots and returns how many it filled. What
/// follows the last delimiter is always a field, even when empty; other empty fields are stored only
/// with `KeepEmpty`. Slot 100 takes whatever is left, unsplit. The next call overwrites the result.
int Tokenize(std::string_view Text, char Delimiter, bool KeepEmpty);

/// Field `Slot` (from 1) of the last `Tokenize`; empty when there is none.
std::string GetToken(int Slot);

/// 1 to 12 for "Jan" to "Dec" in any case, else 0.
int MonthNumber(std::string_view Text);

/// Keeps a stored password from a passing glance. This is not encryption.
std::string ScramblePassword(std::string_view Clear);
std::string UnscramblePassword(std::string_view Scrambled);
