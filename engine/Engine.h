// What outlives a command: the engine's lasting state, and its one way of reaching the windows.
#pragma once

#include "engine/FileState.h"
#include "engine/Profiles.h"
#include "platform/Folder.h"
#include "platform/Paths.h"

class EngineHost {
public:
    virtual ~EngineHost() = default;

    virtual std::string cvsPath() const = 0;

    /// Calls come in pairs, and may nest.
    virtual void showWaitPointer(bool shown) = 0;

    /// Called again and again while a child runs. It must not start a command.
    virtual void whileWaiting() = 0;

    /// Tells what a run is held up by; an empty text takes that away again.
    virtual void showHoldUp(std::string_view text) = 0;

    virtual void ShowInfoMessage(std::string_view text) = 0;
};

struct Engine {
    Engine(EngineHost& engineHost, const std::string& executable)
        : host(engineHost), files(executable, "quillex"), profiles(files.withExtension(".prf"))
    {
    }

    EngineHost& host;
    const platform::ProgramFiles files;
    platform::PrivateFolder temporary{"quillex"};
    ProfileStore profiles;
    StatusCache StatusList;
};
