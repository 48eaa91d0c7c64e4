#pragma once

#include "ConvertJob.h"

#include <QString>

// A title of a run: the source (its place in the run's request, or the id its front end gave
// it) and its entry among the source's titles or title files.
struct TitleRef
{
    int source = 0;
    int entry = -1;
};

enum class SourceStep
{
    Checking, // its source, titles and output folder are checked
    Reading,  // its titles are read into copies
    Converting,
};

enum class SourceEnd
{
    Done,         // every title ended well or was skipped
    TitlesFailed, // every title ended; one at least could not be converted
    Failed,       // the source could not go: the cause says why
    NothingLeft,  // none of its titles is left to convert
    Stopped,      // titles are left for later
};

// What a run tells its front end as it goes. Several titles may be under way at once (one read
// while another converts), so each event says which. Told on the thread that does the work:
// the front end's or the reading thread, or the engine's runner for a title's end. Each does
// nothing unless the front end wants it.
class RunEvents
{
public:
    virtual ~RunEvents() = default;

    virtual void sourceBegan(int /*source*/, SourceStep /*step*/) {}
    virtual void titleBegan(const TitleRef & /*title*/, SourceStep /*step*/) {}
    // The share of the title read into its copy, 0 to 1; a conversion's figures are read from
    // the engine on the front end's timer.
    virtual void titleProgress(const TitleRef & /*title*/, SourceStep /*step*/, double /*share*/) {}
    // The title's copy was read to copy, or went (copy empty).
    virtual void copyChanged(const TitleRef & /*title*/, const QString & /*copy*/) {}
    // output is the file made or kept, or the part a stop left.
    virtual void titleEnded(const TitleRef & /*title*/, JobOutcome /*outcome*/,
                            const QString & /*output*/)
    {
    }
    // The source's titles are read into copies: its disc was ejected, or error says why not
    // (empty when it was not to be ejected).
    virtual void sourceRead(int /*source*/, bool /*ejected*/, const QString & /*error*/) {}
    // cause is set with SourceEnd::Failed.
    virtual void sourceEnded(int /*source*/, SourceEnd /*end*/, const QString & /*cause*/) {}
    // The journal could not be kept (error says why); the run goes on without it.
    virtual void journalNotKept(const QString & /*error*/) {}
    virtual void runEnded(bool /*stopped*/) {}
};
