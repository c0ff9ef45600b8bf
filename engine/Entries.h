// The records that describe a working folder's files.
#pragma once

#include "engine/FileState.h"
#include "platform/Folder.h"

/// The fields of one line of CVS/Entries, as views into that line.
struct EntryRec {
    std::string_view EntryName;
    std::string_view Revision;
    std::string_view StickyTag; ///< Without its type letter.
    std::string_view Option;
    FileState Status = FileState::SeemsActual;
    std::string_view Timestamp;
};

/// The time of an entry: an instant, or a remark of cvs's such as "Result of merge".
class EntryTime {
public:
    EntryTime() = default;
    explicit EntryTime(std::string_view timestamp);

    bool is(std::time_t instant) const { return instant_ == instant; }
    bool marksConflict() const;

    /// Local date and time, or the remark.
    std::string text() const;

private:
    std::optional<std::time_t> instant_;
    std::string remark_;
};

/// A controlled file.
struct EntryLine {
    std::string Name;
    std::string Revision;
    std::string Tag;
    std::string Option;
    FileState State = FileState::SeemsActual;
    EntryTime LastUpdate;

    /// Whether the file is new, and its first commit is still to come.
    bool isAdded() const { return Revision == "0"; }

    /// Whether `cvs remove` has marked the file, and the commit is still to come.
    bool isRemoved() const { return Revision.starts_with('-'); }
};

/// A file on disk.
struct DiskFileLine {
    std::string Name;
    platform::FileFacts Facts;
};

/// File lists are ordered as if each name were followed by this, so "a.c" comes before "a".
constexpr std::string_view FileOrderSuffix = "|";
