// The access profiles, their file, and the repository roots that they stand for.
#pragma once

#include "engine/StoredFile.h"

/// A root as cvs takes it after -d. The password travels beside it, never inside: cvs would copy it
/// into every CVS/Root that it writes.
struct RepositoryRoot {
    std::string Text = {};
    std::string Password = {};
};

struct AccessProfile {
    std::string Name = {};
    std::string User = {};
    std::string Password = {}; ///< Scrambled.
    std::string Repository = {};
    bool Local = false;

    /// From and to a line of the profile file.
    static AccessProfile fromLine(std::string_view line);
    std::string line() const;

    /// The root with the repository as it was typed, and for pserver the clear password.
    RepositoryRoot root() const;

    /// Whether `rootText`, which ends with a slash, names this profile's repository and user.
    bool matches(std::string_view rootText) const;

    /// The root as the settings dialog shows it.
    std::string preview() const;

    /// What a list to choose from shows: the name, or failing that something else to know it by.
    std::string label() const;

    bool operator==(const AccessProfile&) const = default;
};

class ProfileStore {
public:
    explicit ProfileStore(std::string path);

    /// The list, loaded on first use. A file that cannot be read gives an empty list here.
    std::vector<AccessProfile>& GetProfileList();

    /// These throw FileError.
    void load();
    void save();
    void saveIfOwed() { ProfileFile.saveIfOwed(); }

private:
    StoredLines ProfileFile;
    std::vector<AccessProfile> ProfileList;
    bool loadTried_ = false;
};
