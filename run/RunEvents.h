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
    Done,    // every title ended; some may have failed
    Failed,  // cause says why it could not go, or that a title failed
    Stopped, // titles are left for later
};

// What a run tells its front end as it goes. Several titles may be under way at once (one read
// while another converts), so each event says which. Told on the thread that does the work:
// the reading thread, or the engine's runner for a title's end.
class RunEvents
{
public:
    virtual ~RunEvents() = default;

    virtual void sourceBegan(int source, SourceStep step) { (void)source, (void)step; }
    virtual void titleBegan(const TitleRef &title, SourceStep step) { (void)title, (void)step; }
    // share of the title done, 0 to 1; the conversion's figures are read from the engine.
    virtual void titleProgress(const TitleRef &title, SourceStep step, double share)
    {
        (void)title, (void)step, (void)share;
    }
    // The title's copy was read to copy, or went (copy empty).
    virtual void copyChanged(const TitleRef &title, const QString &copy)
    {
        (void)title, (void)copy;
    }
    // output is the file made or kept, or the part a stop left.
    virtual void titleEnded(const TitleRef &title, JobOutcome outcome, const QString &output)
    {
        (void)title, (void)outcome, (void)output;
    }
    // The disc of a source read into copies was ejected, or why it could not be (message).
    virtual void sourceRead(int source, bool ejected, const QString &message)
    {
        (void)source, (void)ejected, (void)message;
    }
    virtual void sourceEnded(int source, SourceEnd end, const QString &cause)
    {
        (void)source, (void)end, (void)cause;
    }
    // The journal could not be kept (error says why); the run goes on without it.
    virtual void journalNotKept(const QString &error) { (void)error; }
    virtual void runEnded(bool stopped) { (void)stopped; }
};
