/*
 * Passes each event of a run on to a list of listeners, in the list's order and on the thread that
 * told it. It takes no lock, so a listener must cope by itself with events told from several
 * threads, and a slow one holds up those after it. An event added to RunEvents needs an override
 * here too, or the empty one of the base class swallows it.
 */
#pragma once

#include "RunEvents.h"

#include <QList>

// A run's events told to several listeners in turn: a front end's own and those that follow the
// run beside it.
class RunEventsFanOut final : public RunEvents
{
public:
    explicit RunEventsFanOut(const QList<RunEvents *> &listeners) : m_listeners(listeners) {}

    void sourceBegan(int source, SourceStep step) override
    {
        for (RunEvents *listener : m_listeners)
            listener->sourceBegan(source, step);
    }
    void titleBegan(const TitleRef &title, SourceStep step) override
    {
        for (RunEvents *listener : m_listeners)
            listener->titleBegan(title, step);
    }
    void titleProgress(const TitleRef &title, SourceStep step, double share) override
    {
        for (RunEvents *listener : m_listeners)
            listener->titleProgress(title, step, share);
    }
    void copyChanged(const TitleRef &title, const QString &copy) override
    {
        for (RunEvents *listener : m_listeners)
            listener->copyChanged(title, copy);
    }
    void titleEnded(const TitleRef &title, JobOutcome outcome, const QString &output) override
    {
        for (RunEvents *listener : m_listeners)
            listener->titleEnded(title, outcome, output);
    }
    void sourceRead(int source, bool ejected, const QString &error) override
    {
        for (RunEvents *listener : m_listeners)
            listener->sourceRead(source, ejected, error);
    }
    void sourceEnded(int source, SourceEnd end, const QString &cause) override
    {
        for (RunEvents *listener : m_listeners)
            listener->sourceEnded(source, end, cause);
    }
    void journalNotKept(const QString &error) override
    {
        for (RunEvents *listener : m_listeners)
            listener->journalNotKept(error);
    }
    void runEnded(bool stopped) override
    {
        for (RunEvents *listener : m_listeners)
            listener->runEnded(stopped);
    }

private:
    // Not owned: the pointers must be non-null and outlive this object. The list is a copy, so
    // changes to the caller's list do not reach it.
    QList<RunEvents *> m_listeners;
};
