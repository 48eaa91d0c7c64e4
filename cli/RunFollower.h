#pragma once

#include "RunEvents.h"
#include "RunRequest.h"

class ConvertEng;
class SourceRun;

// Follows a console run beside what the console shows of it (JSON events, the watch's hooks):
// told the run's events, and handed each engine while it converts a source, so that it can
// read the engine's progress and its jobs' facts.
class RunFollower : public RunEvents
{
public:
    // The sources the run's events name by their place in request.
    virtual void runBegins(const RunRequest & /*request*/) {}
    // Called on the front end's thread; the engine lives until engineEnds.
    virtual void engineBegins(ConvertEng & /*engine*/, const SourceRun & /*source*/) {}
    virtual void engineEnds() {}
};
