/*
 * Builds a directory tree for one test, points the environment into it, and runs shell and cvs
 * commands there. The Sandbox comes first: it remembers the variables it changes, and its
 * destructor puts them back and then deletes the tree. Unprivileged and FullDisk change the user
 * id and the file size limit of the whole process until they are destroyed. Pserver needs a
 * repository such as checkout() makes; it starts a listener, learns the port from its log and
 * fills in a profile to connect with.
 */
#include "tests/support/Sandbox.h"

#include "engine/uUtils.h"
#include "platform/Paths.h"
#include "platform/Process.h"

#include <array>
#include <crypt.h>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <regex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

namespace fs = std::filesystem;
using platform::shellQuoted;

namespace {

constexpr uid_t Nobody = 65534;

std::string makeRoot()
{
    std::string path = fs::canonical("/tmp") / "quillex-test-XXXXXX";
    if (!::mkdtemp(path.data()))
        throw std::system_error(platform::lastError());
    setMode(path, 0755); // the server's account has to reach the repository
    return path;
}

void limitFileSize(std::optional<rlim_t> bytes)
{
    // Only the soft limit moves, so that it can be raised again without privileges. No value means
    // up to the hard limit, whatever the soft one was before.
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes.value_or(limit.rlim_max);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

} // namespace

void writeFile(const std::string& path, std::string_view bytes)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // The flush brings a failed write to light here; the destructor would swallow it. ASSERT_TRUE
    // leaves only this function, so the caller goes on.
    ASSERT_TRUE(file << bytes << std::flush) << path;
}

std::string contentOf(const std::string& path)
{
    const auto file = platform::readFile(path);
    return file.error ? "<" + file.error.message() + ">" : file.bytes;
}

void setModified(const std::string& path, std::time_t instant)
{
    // The first entry is the access time, the second the modification time. An instant of 10 is
    // stored as 10.5, which gives 10 when cut and 11 when rounded up.
    const std::array<timespec, 2> times{{{instant, 0}, {instant, 500'000'000}}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times.data(), 0), 0) << path;
}

void setMode(const std::string& path, unsigned mode)
{
    fs::permissions(path, static_cast<fs::perms>(mode));
}

unsigned modeOf(const std::string& path)
{
    return static_cast<unsigned>(fs::status(path).permissions());
}

std::string shell(const std::string& folder, const std::string& command)
{
    // The exec redirects the shell itself, so that errors of the whole command join the output and
    // nothing can wait for input.
    FILE* const pipe = ::popen(("exec 2>&1 </dev/null; cd " + shellQuoted(folder) + " && " + command).c_str(), "re");
    std::string output;
    for (int c = 0; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    EXPECT_EQ(::pclose(pipe), 0) << command << '\n' << output;
    return output;
}

Sandbox::Sandbox() : root(makeRoot())
{
    for (const std::string& folder : {home, tmp, work, platform::folderPart(executable)})
        fs::create_directories(folder);
    setEnvironment("HOME", home);
    setEnvironment("TMP", tmp);
    setEnvironment("XDG_CONFIG_HOME", home + "/.config");
    // In this notation the sign counts westwards, so -5:30 lies east of UTC.
    setEnvironment("TZ", "TEST-5:30");
    for (const char* const name : {"CVSROOT", "CVSIGNORE", "CVSREAD", "CVSWRAPPERS", "CVS_PASSFILE", "USER_INI"}) {
        // Setting it first records the old value for the destructor; the variable has to end up
        // absent, not empty.
        setEnvironment(name, "");
        ::unsetenv(name);
    }
    ::tzset();
}

Sandbox::~Sandbox()
{
    for (const auto& [name, value] : oldEnvironment_) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    // Folders that a test has made read-only would stop rm.
    shell("/", "chmod -R u+rwX " + shellQuoted(root) + "; rm -rf " + shellQuoted(root));
}

std::string Sandbox::path(std::string_view relative) const
{
    return platform::joinPath(root, relative);
}

void Sandbox::setEnvironment(const std::string& name, const std::string& value)
{
    const char* const old = std::getenv(name.c_str());
    // emplace keeps an earlier entry, so a second change still leads back to the value from before
    // the sandbox.
    oldEnvironment_.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
    ::setenv(name.c_str(), value.c_str(), 1);
}

std::string Sandbox::script(const std::string& name, const std::string& body) const
{
    writeFile(path(name), "#!/bin/sh\n" + body + '\n');
    setMode(path(name), 0755);
    return path(name);
}

std::string Sandbox::checkout(const std::map<std::string, std::string>& files) const
{
    const std::string cvs = "cvs -Q -d " + shellQuoted(":local:" + repository);
    shell(work, cvs + " init && mkdir " + shellQuoted(repository + "/mod") + " && " + cvs + " co mod");

    std::string folder = work + "/mod";
    for (const auto& [name, content] : files) {
        const std::string file = platform::joinPath(folder, name);
        writeFile(file, content);
        setModified(file, 1'052'734'830); // long ago, so that cvs need not wait for the clock
        // cvs adds a file only below folders that it knows. For "x/y/c" this adds "x" and then
        // "x/y", skipping those that have a CVS folder.
        for (std::size_t end = name.find('/'); end != std::string::npos; end = name.find('/', end + 1)) {
            if (!platform::exists(folder + '/' + name.substr(0, end) + "/CVS"))
                shell(folder, "cvs -Q add -- " + shellQuoted(name.substr(0, end)));
        }
        shell(folder, "cvs -Q add -- " + shellQuoted(name));
    }
    shell(folder, "cvs -Q commit -m first");
    return folder;
}

Lines Sandbox::filesContaining(std::string_view text) const
{
    Lines found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (platform::contains(platform::readFile(entry.path()).bytes, text))
            found.push_back(entry.path());
    }
    return found;
}

Unprivileged::Unprivileged(const Sandbox& sandbox) : wasRoot_(::geteuid() == 0)
{
    if (wasRoot_) {
        shell(sandbox.root, "chown -hR " + std::to_string(Nobody) + " .");
        // The saved user id stays 0, which lets the destructor return to root. The chown comes
        // first, as it needs root.
        EXPECT_EQ(::setresuid(Nobody, Nobody, 0), 0);
    }
}

Unprivileged::~Unprivileged()
{
    if (wasRoot_) {
        EXPECT_EQ(::setresuid(0, 0, 0), 0);
    }
}

FullDisk::FullDisk()
{
    // By default the signal would end the process; ignored, it turns a write beyond the limit into
    // an error.
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(4);
}

FullDisk::~FullDisk()
{
    limitFileSize(std::nullopt);
}

Pserver::Pserver(const Sandbox& sandbox, std::string_view password)
{
    // cvs refuses to serve as root.
    const bool asRoot = ::geteuid() == 0;
    const std::string account = ::getpwuid(asRoot ? Nobody : ::geteuid())->pw_name;
    writeFile(sandbox.repository + "/CVSROOT/passwd",
              "ann:"s + ::crypt(std::string(password).c_str(), "$5$quillex$") + ':' + account + '\n');
    if (asRoot)
        shell(sandbox.repository, "chown -R " + account + " .");

    const std::string log = sandbox.path("socat.log");
    const std::string server = sandbox.script("pserver", "exec cvs -f --allow-root=" + sandbox.repository + " pserver");
    // Port 0 lets the system choose, so the port has to be learnt from the log.
    id_ = platform::StartProgram(
              "socat", {"-d", "-d", "-lf", log, "TCP-LISTEN:0,bind=127.0.0.1,fork", "EXEC:" + server + ",nofork"},
              platform::Visibility::Hidden)
              .id;

    // The newline makes sure that the port has been written in full.
    const std::regex listening("listening on .*127.0.0.1:(\\d+)\n");
    for (int tries = 0; id_ != 0 && tries < 3000; ++tries) {
        const std::string text = contentOf(log);
        if (std::smatch port; std::regex_search(text, port, listening)) {
            profile = {"server one", "ann", ScramblePassword(password),
                       "127.0.0.1:" + port.str(1) + sandbox.repository};
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A constructor that throws gets no destructor call.
    stop();
    throw std::runtime_error("socat did not start");
}

void Pserver::logIn() const
{
    const RepositoryRoot root = profile.root();
    // setsid takes away the terminal, from which the password would be read instead of the pipe.
    shell(platform::homeFolder(), "touch .cvspass; printf '%s\\n' " + shellQuoted(root.Password)
                                      + " | setsid -w cvs -d " + root.Text + " login");
}

void Pserver::stop()
{
    if (id_ == 0)
        return;
    ::kill(-id_, SIGKILL);
    // Setting id_ to 0 makes a later call, such as the destructor's, do nothing.
    platform::WaitSession(std::exchange(id_, 0), [] {});
}
