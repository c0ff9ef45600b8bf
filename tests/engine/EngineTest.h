// The fixture of the engine's tests: an engine in a sandbox, with a host that only records.
#pragma once

#include "engine/uCVS.h"
#include "tests/support/Sandbox.h"

struct RecordingHost : EngineHost {
    std::string cvsPath() const override { return cvs; }
    void showWaitPointer(bool shown) override { waitPointers += shown ? 1 : -1; }
    void whileWaiting() override { meanwhile(); }
    void ShowInfoMessage(std::string_view text) override { messages.emplace_back(text); }

    std::string cvs = "cvs";
    std::function<void()> meanwhile = [] {};
    int waitPointers = 0;
    Lines messages;
};

class EngineTest : public Test {
protected:
    AssertionResult runs(const CvsRequest& request)
    {
        const bool succeeded = cvs.RunCVS(request);
        return AssertionResult(succeeded) << output();
    }

    std::string output() const { return platform::join(cvs.OutputList, "\n"); }

    Sandbox box;
    RecordingHost host;
    Engine engine{host, box.executable};
    myCVS cvs{engine};
};

template <typename Item>
Lines namesOf(const std::vector<Item>& items)
{
    Lines names;
    for (const Item& item : items)
        names.push_back(item.Name);
    return names;
}
