/*
 * Turns bytes into text that a Qt control can hold, and back again without loss. Valid UTF-8
 * becomes ordinary characters; a byte that is not UTF-8 becomes its Latin-1 letter followed by an
 * invisible mark. The way back looks for that pair to tell the two apart: a lone E9 becomes U+00E9
 * plus the mark, while C3 A9 becomes U+00E9 alone.
 */
#include "ui/Text.h"

namespace {

// An invisible character. After a Latin-1 letter it says that the letter stands for one byte.
constexpr QChar ByteMark(0x034F);
constexpr std::string_view ByteMarkUtf8 = "\xCD\x8F";

} // namespace

QString toText(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    while (!bytes.empty()) {
        const auto lead = static_cast<unsigned char>(bytes[0]);
        const std::size_t length = platform::utf8Length(bytes);
        // Real text can hold such a letter and the mark too. Its bytes are then marked one by one,
        // or C3 A9 CD 8F would come back as E9.
        const bool looksMarked = length == 2 && lead <= 0xC3 && bytes.substr(2).starts_with(ByteMarkUtf8);
        if (length == 0 || looksMarked) {
            text.append(QChar(lead)).append(ByteMark);
            bytes.remove_prefix(1);
            continue;
        }
        for (const char16_t unit : QChar::fromUcs4(platform::utf8Code(bytes.substr(0, length))))
            text.append(QChar(unit));
        bytes.remove_prefix(length);
    }
    return text;
}

std::string toBytes(const QString& text)
{
    std::string bytes;
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= 0x80 && unit <= 0xFF && text[i + 1] == ByteMark) {
            bytes += text.mid(start, i - start).toStdString();
            bytes += static_cast<char>(unit);
            // Skips the letter and its mark, so the next plain stretch starts after both.
            start = i + 2;
        }
    }
    return bytes + text.mid(start).toStdString();
}

QStringList toTexts(const Lines& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts.append(toText(line));
    return texts;
}
