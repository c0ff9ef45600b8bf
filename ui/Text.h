// Between the engine's bytes and Qt's text. The round trip is exact, so a name or a comment that is
// not UTF-8 can stand in a control and still reach cvs as it was.
#pragma once

#include "platform/Text.h"

#include <QStringList>

/// Decodes UTF-8, and shows any other byte as Latin-1.
QString toText(std::string_view bytes);
std::string toBytes(const QString& text);

QStringList toTexts(const Lines& lines);
