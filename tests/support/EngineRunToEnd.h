#pragma once

#include "RunDriver.h"
#include "WaitFor.h"

// The engine's run to its end, as a front end without a window waits for it: a driver's engine
// run for tests.
inline RunStop runToEnd(ConvertEng &engine, SourceRun &)
{
    constexpr int kRunMs = 240000;
    if (engine.start())
        waitFor([&engine] { return engine.hasEnded(); }, kRunMs);
    return RunStop::None;
}
