/*
 * Loads and saves whole files while remembering the content last seen, and on top of that keeps
 * lists of lines with a note of unsaved changes. A save is refused until a load has succeeded, and
 * a failed one leaves the change owed for saveIfOwed.
 */
#include "engine/StoredFile.h"

void tryEverySave(std::initializer_list<std::function<void()>> saves)
{
    Lines failures;
    for (const auto& save : saves) {
        try {
            save();
        } catch (const FileError& error) {
            failures.emplace_back(error.what());
        }
    }
    if (!failures.empty())
        throw FileError(platform::join(failures, "\n"));
}

bool StoredFile::untouched() const
{
    const platform::FileContent content = platform::readFile(path_);
    // An empty lastSeen_ stands for a file that did not exist, so one that has appeared since
    // counts as touched.
    return loaded_ && (content.missing() ? !lastSeen_ : !content.error && content.bytes == lastSeen_);
}

std::optional<std::string> StoredFile::read() const
{
    platform::FileContent content = platform::readFile(path_);
    if (content.missing())
        return std::nullopt;
    if (content.error)
        throw FileError("Cannot read " + path_ + ": " + content.error.message());
    return std::move(content.bytes);
}

std::optional<std::string> StoredFile::load()
{
    lastSeen_ = read();
    loaded_ = true;
    return lastSeen_;
}

void StoredFile::save(std::string text)
{
    if (!loaded_)
        throw FileError("Cannot write " + path_ + ": it has not been read, so it is left as it is");
    if (const auto error = platform::saveFile(path_, text, readers_))
        throw FileError("Cannot write " + path_ + ": " + error.message());
    lastSeen_ = std::move(text);
}

const Lines& StoredLines::load(const Lines& whenMissing)
{
    // Reading the file now would throw the unsaved change away.
    if (owed_ && file_.loaded())
        return lines_;

    const auto text = file_.load();
    lines_ = text ? platform::splitLines(*text) : whenMissing;
    owed_ = false;
    if (tidy_)
        tidy_(lines_);
    return lines_;
}

void StoredLines::save(const Lines& lines)
{
    // Noted before the write and cleared after it, so that an exception leaves the debt standing.
    owed_ = owed_ || lines != lines_;
    lines_ = lines;
    // With no change to save, a file that differs from what was last seen is left alone. An
    // untouched one is still written, which creates a missing file.
    if (!owed_ && !file_.untouched())
        return;

    std::string text;
    for (const std::string& line : lines)
        text.append(line).append("\r\n");
    file_.save(std::move(text));
    owed_ = false;
}

void StoredLines::saveIfOwed()
{
    if (owed_)
        save(lines_);
}
