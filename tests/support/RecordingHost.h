// Stands in for the windows where the engine runs alone.
#pragma once

#include "engine/Engine.h"

#include <functional>

struct RecordingHost : EngineHost {
    std::string cvsPath() const override { return cvs; }
    void showWaitPointer(bool shown) override { waitPointers += shown ? 1 : -1; }
    void whileWaiting() override { meanwhile(); }
    void showHoldUp(std::string_view /*text*/) override {}
    void ShowInfoMessage(std::string_view text) override { messages.emplace_back(text); }

    std::string cvs = "cvs";
    std::function<void()> meanwhile = [] {};
    int waitPointers = 0;
    Lines messages;
};
