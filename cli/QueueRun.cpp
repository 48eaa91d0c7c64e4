#include "QueueRun.h"

#include "ConsoleRun.h"
#include "ConverterProcess.h"
#include "DiscEjector.h"
#include "InstanceLock.h"
#include "QueueEntryRun.h"
#include "SignalWatcher.h"
#include "TitleCopy.h"

#include <QDir>
#include <QEventLoop>
#include <QSet>
#include <QTimer>

#include <atomic>
#include <thread>

#include <signal.h>

namespace {

constexpr int kPollMs = 200;

// Reads the entry's copies on a thread of their own, a line on err at each tenth; a signal stops
// the reading. Returns the signal, 0 when none came; cause says why the reading failed.
int readCopiesOnConsole(QueueEntryRun &step, Console &console, QString *cause)
{
    std::atomic<bool> stop{false};
    std::atomic<bool> ended{false};
    std::atomic<int> title{0};
    std::atomic<int> tenth{0};
    int signalNumber = 0;
    bool read = false;
    std::thread reader([&] {
        read = step.readCopies(&stop, cause, [&](int k, double share) {
            title = k;
            tenth = int(share * 10);
        });
        ended = true;
    });
    SignalWatcher watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &SignalWatcher::received, &loop, [&](int received) {
        signalNumber = received;
        stop = true;
    });
    QTimer timer;
    int shownTitle = 0;
    int shownTenth = -1;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (title != shownTitle || tenth != shownTenth) {
            shownTitle = title;
            shownTenth = tenth;
            console.err << "Reading title " << shownTitle << " from the source: " << shownTenth * 10
                        << "%\n";
            console.err.flush();
        }
        if (ended)
            loop.quit();
    });
    timer.start(kPollMs);
    loop.exec();
    reader.join();
    if (read)
        cause->clear();
    return signalNumber;
}

void removeCopies(const ConversionQueue &queue)
{
    for (const QueueEntry &entry : queue.entries()) {
        for (const QString &copy : entry.copies)
            removeCopy(copy);
    }
}

// The queue was stopped by a signal: Ctrl+C is the user's own stop and the journal goes with
// the copies; SIGTERM and SIGHUP (a shutdown, a logout) leave both for a resume.
int stopQueue(ConversionQueue &queue, int signalNumber, Console &console)
{
    if (signalNumber == SIGINT) {
        removeCopies(queue);
        queue.dropJournal();
    } else {
        console.err << "The journal of this run is kept: orvex-dvd2mp4 resume converts the "
                       "titles not yet done.\n";
        console.err.flush();
    }
    return kExitStopped;
}

} // namespace

int convertQueue(ConversionQueue &queue, const QueueJournalFile &journal, DiscEjector *ejector,
                 Console &console)
{
    QString error;
    if (!queue.keepJournal(journal, &error))
        console.err << "orvex-dvd2mp4: " << error << " The run goes on without it.\n";
    InstanceLock instance(ConverterProcess::scriptFolder() + QStringLiteral("/instance.lock"));
    if (instance.isOnlyInstance())
        ConverterProcess::removeLeftovers();
    instance.share();

    const qsizetype count = queue.size();
    int status = kExitOk;
    int k = 0;
    for (int id = queue.nextWaiting(); id != 0; id = queue.nextWaiting()) {
        const RunJournal run = queue.entry(id)->run;
        console.out << "Source " << ++k << " of " << count << ": "
                    << QDir::toNativeSeparators(run.sourcePath) << " (" << run.label << ")\n";
        console.out.flush();
        QueueEntryRun step(queue, id);
        QString cause;
        if (step.prepare(&cause) && step.copiesFirst()) {
            const int signalNumber = readCopiesOnConsole(step, console, &cause);
            if (signalNumber != 0)
                return stopQueue(queue, signalNumber, console);
            if (cause.isEmpty() && ejector && ejector->canEject(run.sourcePath)) {
                QString ejectError;
                if (ejector->eject(run.sourcePath, &ejectError))
                    console.err << "Ejected " << QDir::toNativeSeparators(run.sourcePath)
                                << ": you can insert the next disc.\n";
                else
                    console.err << "orvex-dvd2mp4: " << ejectError << "\n";
                console.err.flush();
            }
        }
        ConvertEng engine;
        if (cause.isEmpty() && !step.setUp(engine))
            cause = QStringLiteral("nothing is left to convert");
        if (!cause.isEmpty()) {
            queue.setState(id, QueueState::Failed, cause);
            console.out << "failed: " << cause << "\n";
            console.out.flush();
            status = kExitTitleFailed;
            continue;
        }
        ConsoleRun consoleRun(engine, console, run.overwrite);
        const int runStatus = consoleRun.exec(step.jobNames(), step.jobSeconds());
        step.finish(consoleRun.stopSignal() != 0);
        if (consoleRun.stopSignal() != 0)
            return stopQueue(queue, consoleRun.stopSignal(), console);
        status = std::max(status, runStatus);
    }
    removeCopies(queue);
    queue.dropJournal();
    return status;
}

QList<InterruptedQueue> takeInterruptedQueues(Console &console, int *unreadable)
{
    QList<InterruptedQueue> queues;
    for (const QString &path : QueueJournalFile::interruptedPaths()) {
        InterruptedQueue queue{QueueJournalFile(path), {}};
        if (!queue.file.take())
            continue;
        QList<QueueEntry> entries;
        QString error;
        if (!queue.file.load(&entries, &error)) {
            const QString aside = queue.file.setAside();
            if (!aside.isEmpty())
                error += QStringLiteral(" It was set aside as \"%1\".")
                             .arg(QDir::toNativeSeparators(aside));
            console.err << "orvex-dvd2mp4: " << error << "\n";
            ++*unreadable;
            continue;
        }
        for (const QueueEntry &entry : std::as_const(entries)) {
            if (entry.state != QueueState::Done && entry.pendingCount() > 0)
                queue.entries << entry;
        }
        if (queue.entries.isEmpty())
            queue.file.remove();
        else
            queues << queue;
    }
    console.err.flush();
    return queues;
}

int resumeQueue(const InterruptedQueue &interrupted, bool keep, Console &console)
{
    ConversionQueue queue;
    for (QueueEntry entry : interrupted.entries) {
        if (keep)
            entry.run.overwrite = OverwritePolicy::Keep;
        queue.add(entry);
    }
    console.out << "Resuming a queue of " << queue.size() << " sources not yet done.\n";
    console.out.flush();
    return convertQueue(queue, interrupted.file, nullptr, console);
}
