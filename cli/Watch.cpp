#include "Watch.h"

#include "ConversionQueue.h"
#include "QueueRun.h"
#include "SignalWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace {

// How long a source's files must stay as they are before it counts as copied whole.
constexpr int kStableMs = 3000;

QString watchJournalPath()
{
    return RunJournalFile::folder() + QStringLiteral("/watch.json");
}

} // namespace

Watch::Watch(const WatchSetup &setup, Console &console, const QList<RunFollower *> &followers)
    : m_setup(setup), m_console(console), m_followers(followers),
      m_folders(setup.folders, kStableMs), m_journal(watchJournalPath())
{
}

int Watch::run()
{
    // Signals that come between the conversions' own watchers end the watch too.
    SignalWatcher signalWatcher;
    m_signals = &signalWatcher;
    m_signalsAtStart = SignalWatcher::deliveredCount();
    m_console.err << "Watching " << m_setup.folders.size()
                  << (m_setup.folders.size() == 1 ? " folder" : " folders")
                  << " for ISO images and DVD folders, converting into "
                  << QDir::toNativeSeparators(m_setup.convert.outputFolder)
                  << ". SIGTERM or Ctrl+C ends the watch.\n";
    m_console.err.flush();
    if (!takeUpJournal())
        return kExitStopped;
    for (;;) {
        QStringList arrived;
        if (!waitForSources(&arrived))
            return kExitStopped;
        for (const QString &path : std::as_const(arrived)) {
            if (!convertSource(path))
                return kExitStopped;
        }
    }
}

bool Watch::takeUpJournal()
{
    if (!QFileInfo::exists(m_journal.path()))
        return true;
    InterruptedQueue interrupted;
    QString error;
    if (!takeInterruptedQueue(m_journal.path(), &interrupted, &error)) {
        if (!error.isEmpty())
            m_console.err << "orvex-dvd2mp4: " << error.replace(QLatin1Char('\n'), QLatin1Char(' '))
                          << "\n";
        return true;
    }
    m_console.err << "Taking up what the watch left when it ended: " << interrupted.entries.size()
                  << (interrupted.entries.size() == 1 ? " source.\n" : " sources.\n");
    m_console.err.flush();
    ConversionQueue queue;
    for (const QueueEntry &entry : std::as_const(interrupted.entries))
        queue.add(entry);
    ConsoleJournal journal{std::nullopt, interrupted.file, true};
    journal.everyStopCutsShort = true;
    if (!convertOnWatch(queue, journal))
        return false;
    for (const QueueEntry &entry : std::as_const(interrupted.entries))
        remember(entry.run.sourcePath, entry.run);
    return true;
}

bool Watch::waitForSources(QStringList *arrived)
{
    QEventLoop loop;
    QObject::connect(m_signals, &SignalWatcher::received, &loop, [&loop] { loop.quit(); });
    QTimer look;
    look.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        *arrived = m_folders.look();
        if (!arrived->isEmpty())
            loop.quit();
        else
            look.start(m_folders.nextLookMs());
    });
    QObject::connect(&m_folders.notifier(), &QFileSystemWatcher::directoryChanged, &loop,
                     [&look] { look.start(0); });
    look.start(0);
    loop.exec();
    return !stopRequested();
}

bool Watch::convertSource(const QString &path)
{
    const QString signature = WatchedFolders::signatureOf(path);
    if (m_memory.knows(path, signature))
        return true;
    RunJournal plan;
    if (planSource(path, m_setup.convert, m_setup.common, m_console, &plan) != kExitOk) {
        m_console.err << "The watch goes on.\n";
        m_console.err.flush();
        remember(path, RunJournal());
        return true;
    }
    const WatchMemory::Source *first = m_memory.convertedDisc(plan.fingerprint);
    // A source taken up from the journal is remembered by the path its disc was read at.
    if (first && (first->path == path || first->path.startsWith(path + QLatin1Char('/')))) {
        remember(path, plan);
        return true;
    }
    if (first && !m_setup.again) {
        m_console.err << "Skipped " << QDir::toNativeSeparators(path) << ": it holds \""
                      << plan.label << "\", converted already from "
                      << QDir::toNativeSeparators(first->path)
                      << " (--again converts a second copy).\n";
        m_console.err.flush();
        remember(path, plan);
        return true;
    }
    // Nobody is there to ask about existing files.
    plan.overwrite = m_setup.convert.overwrite ? OverwritePolicy::Replace : OverwritePolicy::Keep;
    m_console.err << "Converting " << QDir::toNativeSeparators(path) << " (" << plan.label
                  << ").\n";
    m_console.err.flush();
    ConversionQueue queue;
    QueueEntry entry;
    entry.run = plan;
    queue.add(entry);
    ConsoleJournal journal{std::nullopt, m_journal};
    journal.everyStopCutsShort = true;
    if (!convertOnWatch(queue, journal))
        return false;
    remember(path, plan);
    return true;
}

bool Watch::stopRequested() const
{
    return SignalWatcher::deliveredCount() != m_signalsAtStart;
}

bool Watch::convertOnWatch(ConversionQueue &queue, const ConsoleJournal &journal)
{
    // A signal that came while the source was read ends the watch before its conversion.
    QCoreApplication::processEvents();
    if (stopRequested())
        return false;
    const bool stopped =
        convertOnConsole(queue, journal, nullptr, m_console, m_followers) == kExitStopped;
    if (stopped)
        m_console.err << "The watch ends; it takes up the rest when it starts again.\n";
    else if (stopRequested())
        // It came as the conversion was ending, too late to stop it.
        m_console.err << "The watch ends.\n";
    m_console.err.flush();
    return !stopped && !stopRequested();
}

void Watch::remember(const QString &path, const RunJournal &plan)
{
    QString error;
    if (!m_memory.remember({path, WatchedFolders::signatureOf(path), plan.fingerprint, plan.label},
                           &error)) {
        m_console.err << "orvex-dvd2mp4: " << error << "\n";
        m_console.err.flush();
    }
}
