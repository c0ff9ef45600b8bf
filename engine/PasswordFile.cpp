#include "engine/PasswordFile.h"

#include "engine/Roots.h"
#include "platform/Paths.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <regex>

namespace {

// The client/server protocol's substitution for the codes from 32 on; lower ones stand for
// themselves. Its manual lists a part of ASCII, and the rest is what `cvs login` sends.
constexpr unsigned FirstSubstituted = 32;
constexpr std::array<unsigned char, 256 - FirstSubstituted> Substitutes{
    114, 120, 53,  79,  96,  109, 72,  108, 70,  64,  76,  67,  116, 74,  68,  87,  111, 52,  75,  119, 49,  34,  82,
    81,  95,  65,  112, 86,  118, 110, 122, 105, 41,  57,  83,  43,  46,  102, 40,  89,  38,  103, 45,  50,  42,  123,
    91,  35,  125, 55,  54,  66,  124, 126, 59,  47,  92,  71,  115, 78,  88,  107, 106, 56,  36,  121, 117, 104, 101,
    100, 69,  73,  99,  63,  94,  93,  39,  37,  61,  48,  58,  113, 32,  90,  44,  98,  60,  51,  33,  97,  62,  77,
    84,  80,  85,  223, 225, 216, 187, 166, 229, 189, 222, 188, 141, 249, 148, 200, 184, 136, 248, 190, 199, 170, 181,
    204, 138, 232, 218, 183, 255, 234, 220, 247, 213, 203, 226, 193, 174, 172, 228, 252, 217, 201, 131, 230, 197, 211,
    145, 238, 161, 179, 160, 212, 207, 221, 254, 173, 202, 146, 224, 151, 140, 196, 205, 130, 135, 133, 143, 246, 192,
    159, 244, 239, 185, 168, 215, 144, 139, 165, 180, 157, 147, 186, 214, 176, 227, 231, 219, 169, 175, 156, 206, 198,
    129, 164, 150, 210, 154, 177, 134, 127, 182, 128, 158, 208, 162, 132, 167, 209, 149, 241, 153, 251, 237, 236, 171,
    195, 243, 233, 253, 240, 194, 250, 191, 155, 142, 137, 245, 235, 163, 242, 178, 152,
};

bool isHostName(const std::string& host)
{
    static const std::regex Labels(R"(([a-z0-9]([-a-z0-9]{0,61}[a-z0-9])?(\.|$))+)");
    return host.size() <= 255 && std::regex_match(host, Labels);
}

/// cvs complains of each line that it cannot read, so a half-made or mistyped profile would be in
/// every run's log.
bool fitsInFile(const std::string& root)
{
    const RootParts parts(root);
    return isHostName(parts.host) && !parts.path.empty()
           && platform::parseNumber<std::uint16_t>(parts.port).value_or(0) > 0
           && std::ranges::count(root.substr(0, root.find('/')), '@') == 1
           && std::ranges::none_of(root, [](unsigned char code) { return code <= ' '; });
}

std::string passwordLine(const RepositoryRoot& root)
{
    // A line without the "/1 " version prefix makes cvs bring the root into its normal form itself
    // (default port, case of the host), so that its rules need not be repeated here.
    std::string text = root.Text + " A";
    for (const char c : root.Password) {
        const auto code = static_cast<unsigned char>(c);
        text += code < FirstSubstituted ? c : static_cast<char>(Substitutes.at(code - FirstSubstituted));
    }
    return text + '\n';
}

std::string usersOwnLines()
{
    const std::string named = platform::environment("CVS_PASSFILE");
    return platform::readFile(named.empty() ? platform::joinPath(platform::homeFolder(), ".cvspass") : named).bytes;
}

} // namespace

std::string passwordFileText(const std::vector<RepositoryRoot>& logins)
{
    std::string text;
    for (const RepositoryRoot& login : logins) {
        if (!login.Password.empty() && fitsInFile(login.Text))
            text += passwordLine(login);
    }
    return text.empty() ? text : text + usersOwnLines();
}
