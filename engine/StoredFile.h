// The files that the program keeps between runs. None is overwritten unless it was read first, since
// what could not be read would be lost, and none for no reason when another instance has changed it.
#pragma once

#include "platform/Files.h"
#include "platform/Text.h"

#include <functional>
#include <stdexcept>

/// A stored file could not be read or written. The message is meant for the user.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Tries every save, and then throws one FileError for all that have failed.
void tryEverySave(std::initializer_list<std::function<void()>> saves);

/// Reading and saving throw FileError, and then the file is as it was.
class StoredFile {
public:
    explicit StoredFile(std::string path, platform::Readers readers = platform::Readers::Anyone)
        : path_(std::move(path)), readers_(readers)
    {
    }

    /// Whether a load has ever succeeded. A file that does not exist counts as loaded.
    bool loaded() const { return loaded_; }

    /// Whether the file still holds what was last loaded or saved.
    bool untouched() const;

    /// Nothing when the file does not exist. Only `load` counts as having taken the content over.
    std::optional<std::string> read() const;
    std::optional<std::string> load();

    void save(std::string text);

private:
    std::string path_;
    platform::Readers readers_;
    bool loaded_ = false;
    std::optional<std::string> lastSeen_;
};

/// A stored file that is a list of lines. A change that could not be saved stays owed until it is.
class StoredLines {
public:
    /// Brings loaded lines into the form in which they would be saved, so that this is not taken for a change.
    using Tidy = void (*)(Lines&);

    explicit StoredLines(StoredFile file, Tidy tidy = nullptr) : file_(std::move(file)), tidy_(tidy) {}

    /// The file's lines, or those that are owed to it.
    const Lines& load(const Lines& whenMissing = {});

    void save(const Lines& lines);
    void saveIfOwed();

private:
    StoredFile file_;
    Tidy tidy_;
    Lines lines_;
    bool owed_ = false;
};
