// One of the files that the program keeps between runs. It is never overwritten unless it was read
// first: what could not be read would be lost.
#pragma once

#include "platform/Files.h"
#include "platform/Text.h"

#include <stdexcept>

/// A stored file could not be read or written. The message is meant for the user.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StoredFile {
public:
    explicit StoredFile(std::string path, platform::Readers readers = platform::Readers::Anyone)
        : path_(std::move(path)), readers_(readers)
    {
    }

    /// Whether the last load succeeded. A file that does not exist counts as loaded.
    bool loaded() const { return loaded_; }

    /// Nothing when the file does not exist. Throws FileError.
    std::optional<std::string> load();
    std::optional<Lines> loadLines();

    /// Throws FileError, and then the file is as it was.
    void save(std::string_view text) const;
    void saveLines(const Lines& lines) const;

private:
    std::string path_;
    platform::Readers readers_;
    bool loaded_ = false;
};
