#pragma once

#include "HookRunner.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>

// The watch's hooks: the user's command for each title that ended (--on-title-done) and for each
// disc (source) that ended, but for one that a stop left for later (--on-disc-done). Each gets
// the event as JSON on its standard input and its main facts in the environment: ORVEX_OUTPUT
// (the file, or the disc's output folder), ORVEX_OUTCOME, ORVEX_LABEL, ORVEX_TITLE and
// ORVEX_SECONDS (the file's length, or the disc's files' together). Nothing from the disc is
// ever put into the command's words.
class WatchHooks
{
public:
    // Empty words: no hook for those events.
    WatchHooks(const QStringList &onTitleDone, const QStringList &onDiscDone, HookRunner &runner);

    // Takes one of the run's events (as the JSON events give them), on the thread that told it.
    void take(const QJsonObject &event);

private:
    QStringList m_onTitleDone;
    QStringList m_onDiscDone;
    HookRunner &m_runner;
    QHash<int, double> m_seconds; // by source number: its files' lengths so far
};
