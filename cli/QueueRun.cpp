/*
 * Runs the waiting sources of a queue through a RunDriver and turns what happens into console text
 * and an exit status. convertOnConsole hands the driver its callbacks: one reads copies on a
 * second thread, one converts with a single engine, one converts titles side by side.
 * ConsoleEvents and the followers hear the run's events through one fan-out. Signals caught on the
 * way become a RunStop, which decides at the end whether the copies and the journal stay for a
 * later resume or are removed. resumeQueue enters the same path with a queue rebuilt from its
 * journal.
 */
#include "QueueRun.h"

#include "ConsoleRun.h"
#include "ConsoleTitles.h"
#include "DiscEjector.h"
#include "QueueEvents.h"
#include "RunDriver.h"
#include "RunEventsFanOut.h"
#include "RunFollower.h"
#include "SignalWatcher.h"
#include "TitleCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>

#include <atomic>
#include <thread>

#include <signal.h>

namespace {

constexpr int kPollMs = 200;

// The queue kept up to date, and what the console shows of the run beside the engine's progress:
// each source as it begins, the reading of copies, the disc ejected, a source that cannot go.
class ConsoleEvents final : public QueueEvents
{
public:
    // queued: a queue of sources, each named as it begins; resumed: taken up again.
    ConsoleEvents(ConversionQueue &queue, const QList<int> &ids, bool queued, bool resumed,
                  Console &console)
        : QueueEvents(queue, ids), m_queued(queued), m_resumed(resumed), m_console(console)
    {
    }

    // Told on the reading thread; shown by the console's loop.
    void titleProgress(const TitleRef &title, SourceStep step, double share) override
    {
        if (step != SourceStep::Reading)
            return;
        // Entries count from 0, the titles shown from 1. The share is cut to whole tenths, so 0.37
        // is kept as 3 and shown as 30%, and showReading finds something new only when a tenth has
        // been passed.
        m_readTitle = title.entry + 1;
        m_readTenth = int(share * 10);
    }
    void sourceBegan(int source, SourceStep step) override
    {
        // The base class is told before the early return, so the queue hears of steps and runs
        // that print nothing here.
        QueueEvents::sourceBegan(source, step);
        if (step != SourceStep::Checking || !m_queued)
            return;
        const RunJournal run = queue().entry(entryId(source))->run;
        m_console.out << QCoreApplication::translate("QueueRun", "Source %1 of %2: %3 (%4)")
                             .arg(QString::number(source + 1), QString::number(queue().size()),
                                  QDir::toNativeSeparators(run.sourcePath), run.label)
                      << "\n";
        m_console.out.flush();
    }
    void sourceRead(int source, bool ejected, const QString &error) override
    {
        const QString path = queue().entry(entryId(source))->run.sourcePath;
        // An error is shown only when the disc was not ejected; with neither, nothing is printed.
        if (ejected)
            m_console.err << QCoreApplication::translate(
                                 "QueueRun", "Ejected %1: you can insert the next disc.")
                                 .arg(QDir::toNativeSeparators(path))
                          << "\n";
        else if (!error.isEmpty())
            m_console.err << "orvex-dvd2mp4: " << error << "\n";
        m_console.err.flush();
    }
    void sourceEnded(int source, SourceEnd end, const QString &cause) override
    {
        QueueEvents::sourceEnded(source, end, cause);
        if (end != SourceEnd::Failed && end != SourceEnd::NothingLeft)
            return;
        const QString why = end == SourceEnd::Failed ? cause : nothingLeftText();
        m_failed = true;
        // The failure of a lone source is the failure of the command and goes through
        // console.fail. In a queue it is one line among the others, since more sources may follow.
        // Either way m_failed raises the exit status at the end of convertOnConsole.
        if (!m_queued) {
            m_console.fail(
                kExitTitleFailed,
                m_resumed
                    ? QCoreApplication::translate("QueueRun", "%1; the journal is kept").arg(why)
                    : why);
        } else {
            m_console.out << QCoreApplication::translate("QueueRun", "failed: %1").arg(why) << "\n";
            m_console.out.flush();
        }
    }
    void journalNotKept(const QString &error) override
    {
        m_console.err
            << "orvex-dvd2mp4: "
            << QCoreApplication::translate("QueueRun", "%1 The run goes on without it.").arg(error)
            << "\n";
        m_console.err.flush();
    }

    // Prints a line at each tenth of a title read until the reading has ended.
    void showReading(const std::atomic<bool> &ended, QEventLoop &loop)
    {
        // Runs at each tick of the timer in readCopiesOnConsole. Several tenths passed between two
        // ticks give one line with the latest of them, and no change gives none.
        if (m_readTitle != m_shownTitle || m_readTenth != m_shownTenth) {
            m_shownTitle = m_readTitle;
            m_shownTenth = m_readTenth;
            m_console.err << QCoreApplication::translate("QueueRun",
                                                         "Reading title %1 from the source: %2%")
                                 .arg(m_shownTitle)
                                 .arg(QLocale().toString(m_shownTenth * 10))
                          << "\n";
            m_console.err.flush();
        }
        // Comes after the printing, so that the tick which ends the loop still shows a tenth it
        // found new.
        if (ended)
            loop.quit();
    }
    bool sourceFailed() const { return m_failed; }

private:
    const bool m_queued;
    const bool m_resumed;
    Console &m_console;
    // Written by the reading thread and read by the console's loop, hence atomic. The shown values
    // below are touched by the console's thread alone and need no such care.
    std::atomic<int> m_readTitle{0};
    std::atomic<int> m_readTenth{0};
    int m_shownTitle = 0;
    int m_shownTenth = -1;
    bool m_failed = false;
};

// Ctrl+C is the user's own stop; SIGTERM and SIGHUP (a shutdown, a logout) cut the run short.
RunStop stopOf(int signalNumber)
{
    // 0 means that no signal came.
    return signalNumber == 0        ? RunStop::None
           : signalNumber == SIGINT ? RunStop::ByUser
                                    : RunStop::BySignal;
}

// Reads the source's copies on a thread of their own while the console shows how far they got;
// a signal stops the reading.
RunStop readCopiesOnConsole(SourceRun &source, ConsoleEvents &events, QString *cause,
                            bool everyStopCutsShort)
{
    // The reader and the handlers hold these locals by reference, so they must outlive the thread;
    // the join before the return sees to it.
    std::atomic<bool> stop{false};
    std::atomic<bool> ended{false};
    int signalNumber = 0;
    std::thread reader([&] {
        source.readCopies(&stop, cause);
        // Set last, when readCopies has returned and is done with cause.
        ended = true;
    });
    SignalWatcher watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &SignalWatcher::received, &loop, [&](int received) {
        noteStopSignal(received);
        signalNumber = received;
        // This only asks the reader to stop. The loop goes on until ended is set, so the console
        // stays responsive while readCopies winds up.
        stop = true;
    });
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] { events.showReading(ended, loop); });
    // The timer is what ends the loop: the first tick after the reader has finished sees ended and
    // quits, so the wait is about 200 ms at most.
    timer.start(kPollMs);
    loop.exec();
    reader.join();
    // With everyStopCutsShort, Ctrl+C too gives BySignal instead of ByUser, and convertOnConsole
    // then keeps the journal and the copies.
    return everyStopCutsShort && signalNumber != 0 ? RunStop::BySignal : stopOf(signalNumber);
}

void removeCopies(const ConversionQueue &queue)
{
    for (const QueueEntry &entry : queue.entries()) {
        for (const QString &copy : entry.copies)
            removeCopy(copy);
    }
}

} // namespace

int convertOnConsole(ConversionQueue &queue, const ConsoleJournal &journal, DiscEjector *ejector,
                     Console &console, const QList<RunFollower *> &followers, int titlesAtOnce)
{
    QString error;
    // A journal that cannot be kept costs only the chance to resume; the run itself goes on.
    if (journal.queue && !queue.keepJournal(*journal.queue, &error))
        console.err
            << "orvex-dvd2mp4: "
            << QCoreApplication::translate("QueueRun", "%1 The run goes on without it.").arg(error)
            << "\n";
    RunRequest request;
    request.eject = ejector != nullptr;
    QList<int> ids;
    for (const QueueEntry &entry : queue.entries()) {
        // Entries in another state stay in the queue but out of the request. The ids are filled in
        // step with the sources, so that a source's place in the request also finds its entry in
        // the queue.
        if (entry.state == QueueState::Waiting) {
            request.sources << entry;
            ids << entry.id;
        }
    }
    ConsoleEvents events(queue, ids, journal.queue.has_value(), journal.resumed, console);
    QList<RunEvents *> listeners{&events};
    for (RunFollower *follower : followers) {
        // The events name sources by their place in the request, so a follower must have it before
        // the driver starts.
        follower->runBegins(request);
        listeners << follower;
    }
    RunEventsFanOut told(listeners);
    RunDriver driver(request, told);
    driver.setMakeFolder(true);
    if (journal.resumed)
        driver.setWhose(QStringLiteral("the interrupted run"));
    driver.setEjector(ejector);
    if (journal.run)
        driver.setJournal(*journal.run);
    // Each points to an object on the stack of a callback below, and is set only while that
    // object's exec runs. Resetting it afterwards keeps the overwrite question from reaching an
    // object that is gone. With neither set, the answer is no.
    ConsoleRun *running = nullptr;
    ConsoleTitles *runningTitles = nullptr;
    // Asked on an engine's runner, which runs only inside one of the console's runs below.
    driver.setOverwriteQuestion([&running, &runningTitles](const QString &output) {
        if (runningTitles)
            return runningTitles->askToReplace(output);
        return running && running->askToReplace(output);
    });
    driver.setCopyRun([&events, &journal](SourceRun &source, QString *cause) {
        return readCopiesOnConsole(source, events, cause, journal.everyStopCutsShort);
    });
    int status = kExitOk;
    QString logPath;
    driver.setTitlesAtOnce(titlesAtOnce, [&](SideBySideTitles &titles, SourceRun &source) {
        ConsoleTitles consoleTitles(titles, console);
        runningTitles = &consoleTitles;
        const int runStatus = consoleTitles.exec(source.jobNames(), source.jobSeconds());
        runningTitles = nullptr;
        // The highest status so far is kept, so that a source which ends with a lower one cannot
        // hide an earlier failure.
        status = std::max(status, runStatus);
        if (runStatus != kExitOk && !source.activityLogPath().isEmpty())
            logPath = source.activityLogPath();
        return stopOf(consoleTitles.stopSignal());
    });
    const RunStop stop = driver.run([&](ConvertEng &engine, SourceRun &source) {
        ConsoleRun consoleRun(engine, console);
        running = &consoleRun;
        // The followers are handed the engine before exec starts it and told of its end before the
        // callback returns, which frames the time in which they may read from it.
        for (RunFollower *follower : followers)
            follower->engineBegins(engine, source);
        const int runStatus = consoleRun.exec(source.jobNames(), source.jobSeconds());
        for (RunFollower *follower : followers)
            follower->engineEnds();
        running = nullptr;
        status = std::max(status, runStatus);
        // Only a source that ended badly names its log; when several did, the last one's path is
        // shown.
        if (runStatus != kExitOk && !source.activityLogPath().isEmpty())
            logPath = source.activityLogPath();
        const int signalNumber = consoleRun.stopSignal();
        return journal.everyStopCutsShort && signalNumber != 0 ? RunStop::BySignal
                                                               : stopOf(signalNumber);
    });
    // A source can fail without an engine having run for it, and then no runStatus tells of it;
    // the events do.
    if (events.sourceFailed())
        status = std::max(status, kExitTitleFailed);
    if (!logPath.isEmpty()) {
        console.err << QCoreApplication::translate("QueueRun", "The activity log of this run: %1")
                           .arg(logPath)
                    << '\n';
        console.err.flush();
    }
    if (stop == RunStop::BySignal) {
        // A watch says how it takes its journal up itself.
        if (!journal.everyStopCutsShort)
            console.err << QCoreApplication::translate(
                               "QueueRun",
                               "The journal of this run is kept: orvex-dvd2mp4 resume converts "
                               "the titles not yet done.")
                        << "\n";
        console.err.flush();
        // Returning here skips the removal below: the copies and the journal are what a later
        // resume works from.
        return stoppedStatus(lastStopSignal());
    }
    // Reached by a run that came to its end and by one the user gave up with Ctrl+C; neither is to
    // be resumed. For the latter the stop's status replaces that of the sources.
    removeCopies(queue);
    queue.dropJournal();
    return stop == RunStop::ByUser ? stoppedStatus(SIGINT) : status;
}

QList<InterruptedQueue> takeInterruptedQueues(Console &console, int *unreadable)
{
    QList<InterruptedQueue> queues;
    for (const QString &path : QueueJournalFile::interruptedPaths()) {
        InterruptedQueue queue;
        QString error;
        // There are three outcomes: the queue is taken, or it fails with an error, which is
        // printed and counted, or it fails without one and is passed over in silence.
        if (takeInterruptedQueue(path, &queue, &error)) {
            queues << queue;
        } else if (!error.isEmpty()) {
            console.err << "orvex-dvd2mp4: " << error.replace(QLatin1Char('\n'), QLatin1Char(' '))
                        << "\n";
            // Adds to the caller's count, which therefore has to be set beforehand; resumeWith
            // uses one count for runs and queues.
            ++*unreadable;
        }
    }
    console.err.flush();
    return queues;
}

int resumeQueue(const InterruptedQueue &interrupted, bool keep, Console &console,
                const QList<RunFollower *> &followers, int titlesAtOnce)
{
    ConversionQueue queue;
    for (QueueEntry entry : interrupted.entries) {
        // The loop works on a copy of the entry, so the interrupted queue keeps the policy it was
        // read with.
        if (keep)
            entry.run.overwrite = OverwritePolicy::Keep;
        queue.add(entry);
    }
    console.out << QCoreApplication::translate("QueueRun",
                                               "Resuming a queue of %n sources not yet done.",
                                               nullptr, int(queue.size()))
                << "\n";
    console.out.flush();
    // The braces give no journal of a single run, the queue's own file, and resumed as true.
    // Without an ejector the request asks for no disc to be ejected.
    return convertOnConsole(queue, {std::nullopt, interrupted.file, true}, nullptr, console,
                            followers, titlesAtOnce);
}
