// The fixture of the engine's tests: an engine in a sandbox, with a host that only records.
#pragma once

#include "engine/uCVS.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/Sandbox.h"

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
