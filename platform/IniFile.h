// The text of an ini file. It keeps the order and the spelling of what it was given, and the
// sections and keys that nobody asks for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TAsciiIniFile {
public:
    explicit TAsciiIniFile(std::string_view text = {});

    // Names match ignoring case, and the first match wins. A value that is missing, or is not of
    // the kind asked for, gives the fallback.
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;
    int readInteger(std::string_view section, std::string_view key, int fallback) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    void writeInteger(std::string_view section, std::string_view key, int value);

    /// The whole file, without its comments.
    std::string text() const;

private:
    struct Key {
        std::string name;
        std::string value;
    };
    struct Section {
        std::string name;
        std::vector<Key> keys;
        bool hasHeader = true;
    };

    std::vector<Section> sections_;
};

} // namespace platform
