#pragma once

#include "ConvertEng.h"

// Puts an engine into a state or a job under way without a runner, for tests of how it reads
// status lines and takes stop requests.
class ConvertEngTestAccess
{
public:
    static void setState(ConvertEng &engine, EngineState state) { engine.m_state = state; }

    static void setCurrent(ConvertEng &engine, int index, int duration)
    {
        std::lock_guard lock(engine.m_hLock);
        engine.m_current = index;
        engine.m_jobs.at(index)->duration = duration;
    }
};
