// The texts that name a repository. cvs compares them letter by letter, although one repository has
// many spellings.
#pragma once

#include <string>
#include <string_view>

/// The parts of "[:method:][[user[:password]@]host:[port]]/path".
struct RootParts {
    explicit RootParts(std::string_view root);

    std::string method; ///< In small letters and without its options; the implied one when the root names none.
    std::string user;
    std::string host; ///< In small letters; empty for a local repository.
    std::string port; ///< The pserver's usual one when the root names none.
    std::string path;
};

std::string withoutPassword(std::string_view root);
bool holdsPassword(std::string_view root);

/// Whatever the method and the user.
bool sameRepository(std::string_view a, std::string_view b);

/// The same method and user, whatever the repository.
bool sameLogin(std::string_view a, std::string_view b);

/// The first line of the folder's CVS/Root as it stands; empty when there is none.
std::string storedRoot(std::string_view folder);
