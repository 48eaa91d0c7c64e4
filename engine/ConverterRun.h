#pragma once

#include "ConverterFailure.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// How a run of the converter ended.
struct ProcessEnd
{
    int exitCode = -1;        // the converter's exit status; -1 after a signal or when unknown
    bool statusKnown = true;  // false when the converter could not be waited for
    bool stopSent = false;    // a stop request reached the converter as "q"
    bool terminated = false;  // the stop had to send SIGTERM
    bool killed = false;      // the stop had to send SIGKILL
    bool timedOut = false;    // a probe that did not answer in time
    ConverterFailure failure; // what the converter said went wrong
};

// One run of the converter to its end, polled on the calling thread.
struct ConverterRun
{
    // A probe is given little time to stop and gives up after timeoutMs.
    bool probe = false;
    int timeoutMs = 30000;
    // The file that the run writes, removed should the application have to end at once.
    QString temporaryOutput;
    // With feed, the converter reads its input on descriptor 3 from what feed gives.
    std::function<QByteArray()> feed;
    std::function<void(const QByteArray &line)> onLine;
    // Asked while the converter runs; true passes a stop request on to it.
    std::function<bool()> stopWanted;

    // Runs the converter at program with the arguments; false when it could not start. output
    // is what the converter wrote, left empty when a probe timed out.
    bool run(const QString &program, const QStringList &arguments, QByteArray *output,
             ProcessEnd *end) const;
};

// A path as the converter reads it: a relative path could look like an option or a protocol
// ("-x.VOB", "http:x.VOB"), so it goes through the file protocol.
QString converterFileArgument(const QString &path);
// A name unique within the process for the working and temporary files of owner.
QString uniqueRunName(const void *owner);
// The arguments that probe source: "-i source" with no output.
QStringList probeArguments(const QString &source);
