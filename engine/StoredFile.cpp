#include "engine/StoredFile.h"

std::optional<std::string> StoredFile::load()
{
    platform::FileContent content = platform::readFile(path_);
    loaded_ = !content.error || content.missing();
    if (!loaded_)
        throw FileError("Cannot read " + path_ + ": " + content.error.message());
    if (content.missing())
        return std::nullopt;
    return std::move(content.bytes);
}

std::optional<Lines> StoredFile::loadLines()
{
    const auto text = load();
    return text ? std::optional(platform::splitLines(*text)) : std::nullopt;
}

void StoredFile::save(std::string_view text) const
{
    if (!loaded_)
        throw FileError("Cannot write " + path_ + ": it has not been read, so it is left as it is");
    if (const auto error = platform::saveFile(path_, text, readers_))
        throw FileError("Cannot write " + path_ + ": " + error.message());
}

void StoredFile::saveLines(const Lines& lines) const
{
    std::string text;
    for (const std::string& line : lines)
        text.append(line).append("\r\n");
    save(text);
}
