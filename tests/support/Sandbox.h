// A scratch world for one test: its own HOME, TMP, program folder and cvs repository.
#pragma once

#include "engine/Profiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using namespace std::string_literals;
using namespace testing;

/// File names that a careless command line would split, expand, redirect or take for options.
inline const Lines AwkwardNames{
    "-l", "$(touch pwned)", "`touch pwned`", "*", "a > b", "caf\xE9", "it's \"q\"", "pipe|name", "two  blanks ",
};

void writeFile(const std::string& path, std::string_view bytes);
std::string contentOf(const std::string& path);
void setModified(const std::string& path, std::time_t instant);
void setMode(const std::string& path, unsigned mode);
unsigned modeOf(const std::string& path);

/// Runs a shell command that must succeed, and returns what it printed.
std::string shell(const std::string& folder, const std::string& command);

class Sandbox {
public:
    /// The time zone is 5 h 30 min east of UTC, so that a mix-up of the two cannot pass.
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    std::string path(std::string_view relative) const;

    /// Sets a variable until the sandbox ends.
    void setEnvironment(const std::string& name, const std::string& value);

    /// Writes a shell script and returns its path.
    std::string script(const std::string& name, const std::string& body) const;

    /// Makes a repository with a module "mod" of these files, at revision 1.1, and returns the
    /// working folder.
    std::string checkout(const std::map<std::string, std::string>& files) const;

    AccessProfile localProfile() const { return {"local one", "", "", repository, true}; }

    /// Every file in the sandbox that holds `text`.
    Lines filesContaining(std::string_view text) const;

    const std::string root;
    const std::string home = path("home");
    const std::string tmp = path("tmp dir");
    const std::string executable = path("program.d/quillex");
    const std::string repository = path("repo");
    const std::string work = path("my work");

private:
    std::map<std::string, std::optional<std::string>> oldEnvironment_;
};

/// Within its scope file permissions apply, also when the tests run as root.
class Unprivileged {
public:
    explicit Unprivileged(const Sandbox& sandbox);
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;
    ~Unprivileged();

private:
    bool wasRoot_;
};

/// Within its scope no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();
};

/// A real cvs pserver on 127.0.0.1 for the sandbox's repository, which must exist.
class Pserver {
public:
    static constexpr std::string_view Password = "s3cr@t:|' $x \xC3\xA4#~";

    explicit Pserver(const Sandbox& sandbox, std::string_view password = Password);
    Pserver(const Pserver&) = delete;
    Pserver& operator=(const Pserver&) = delete;
    ~Pserver() { stop(); }

    /// Ends the server and the connections that it is serving.
    void stop();

    /// Does what `cvs login` does in a terminal.
    void logIn() const;

    AccessProfile profile;

private:
    pid_t id_ = 0;
};
