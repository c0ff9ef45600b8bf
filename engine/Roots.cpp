/*
 * Takes the text of a root apart, so that different spellings of one repository or login can be
 * compared. The parsing and the removal of a password both start from the same view of the part
 * before the path, and use its position within the root.
 */
#include "engine/Roots.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

/// What stands between the method and the path, as a view into `root`.
std::string_view loginAndServer(std::string_view root)
{
    // ":pserver:joe@host:/p" leaves "joe@host:". Without a second colon, npos + 1 is 0 and nothing
    // is removed.
    if (root.starts_with(':'))
        root.remove_prefix(root.find(':', 1) + 1);
    return root.substr(0, root.find('/'));
}

} // namespace

RootParts::RootParts(std::string_view root)
{
    std::string_view server = loginAndServer(root);
    path.assign(server.end(), root.end());
    if (root.starts_with(':'))
        method = platform::lowerAscii(root.substr(1, root.find_first_of(":;", 1) - 1));
    else
        method = server.empty() ? "local" : "ext";
    // The last "@" counts, so a password may contain one. In "joe@host:2402" the first colon comes
    // after it, hence the smaller of the two positions.
    if (const std::size_t at = server.rfind('@'); at != std::string_view::npos) {
        user = server.substr(0, std::min(at, server.find(':')));
        server.remove_prefix(at + 1);
    }
    host = platform::lowerAscii(server.substr(0, server.find(':')));
    // "host:2402" gives "2402"; "host" and "host:" are too short to hold a port.
    port = server.size() > host.size() + 1 ? server.substr(host.size() + 1) : "2401";
}

std::string withoutPassword(std::string_view root)
{
    const std::string_view login = loginAndServer(root);
    const std::size_t colon = login.find(':');
    const std::size_t at = login.rfind('@');
    std::string text(root);
    // With ":pserver:joe:pw@host:/p" the login starts at 9, the colon is at 3 and the "@" at 6
    // within it, so ":pw" goes.
    if (at != std::string_view::npos && colon < at)
        text.erase(static_cast<std::size_t>(login.data() - root.data()) + colon, at - colon);
    return text;
}

bool holdsPassword(std::string_view root)
{
    return withoutPassword(root) != root;
}

bool sameRepository(std::string_view a, std::string_view b)
{
    const RootParts one(a);
    const RootParts other(b);
    if (one.host != other.host || one.port != other.port)
        return false;
    // Only without a host are both paths on this machine, where the files themselves can be
    // compared.
    return platform::normalPath(one.path) == platform::normalPath(other.path)
           || (one.host.empty() && platform::sameFile(one.path, other.path));
}

bool sameLogin(std::string_view a, std::string_view b)
{
    const RootParts one(a);
    const RootParts other(b);
    return one.method == other.method && one.user == other.user;
}

std::string storedRoot(std::string_view folder)
{
    const auto file = platform::readFile(platform::joinPath(folder, "CVS/Root"));
    const auto lines = platform::lineViews(file.bytes);
    return std::string(lines.empty() ? "" : lines.front());
}
