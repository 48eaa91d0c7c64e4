/*
 * Runs the watch as one loop on one thread: take up the journal, wait in a local event loop, then
 * convert the inserted discs and after them the sources the folders gave. Both kinds go through
 * planSource, a look into the memory for a disc already converted, and convertOnWatch, which takes
 * a queue of one entry here. The bool results carry the stop: false travels up to run(), which
 * turns the last signal into the exit status. A source that fails to read returns true, so that it
 * does not end the watch.
 */
#include "Watch.h"

#include "ConsoleRun.h"
#include "ConversionQueue.h"
#include "DiscArrivals.h"
#include "DiscEjector.h"
#include "QueueRun.h"
#include "RunFollower.h"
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

// Whether the run's disc was ejected once its titles were read.
class EjectSeen final : public RunFollower
{
public:
    // Once true it stays true: a later report without an eject does not clear it.
    void sourceRead(int, bool ejected, const QString &) override { m_ejected |= ejected; }
    bool ejected() const { return m_ejected; }

private:
    bool m_ejected = false;
};

} // namespace

Watch::Watch(const WatchSetup &setup, Console &console, const QList<RunFollower *> &followers,
             DiscArrivals *arrivals, DiscEjector *ejector)
    : m_setup(setup), m_console(console), m_followers(followers),
      m_folders(setup.folders, kStableMs), m_journal(watchJournalPath()), m_arrivals(arrivals),
      m_ejector(ejector)
{
    // This connection outlasts the single waits, so a disc inserted during a conversion is noted
    // and found at the next wait. Other drives are left out, and a drive told twice before its
    // disc is taken stands in the list once.
    if (m_arrivals)
        QObject::connect(m_arrivals, &DiscArrivals::discInserted, &m_context,
                         [this](const QString &device) {
                             if (m_setup.drives.contains(device) && !m_inserted.contains(device))
                                 m_inserted << device;
                         });
}

int Watch::run()
{
    // Signals that come between the conversions' own watchers end the watch too.
    SignalWatcher signalWatcher;
    // Points at a local of this method, so waitForSources, which connects to it, may be called
    // from run() alone.
    m_signals = &signalWatcher;
    QObject::connect(&signalWatcher, &SignalWatcher::received, &noteStopSignal);
    // The count that stopRequested compares with; it has to be set before the first conversion or
    // wait.
    m_signalsAtStart = SignalWatcher::deliveredCount();
    const QString folders =
        QCoreApplication::translate("Watch", "%n folder(s) for ISO images and DVD folders", nullptr,
                                    int(m_setup.folders.size()));
    const QString drives = QCoreApplication::translate("Watch", "%1 for discs")
                               .arg(m_setup.drives.join(QStringLiteral(", ")));
    const QString output = QDir::toNativeSeparators(m_setup.convert.outputFolder);
    if (!m_setup.folders.isEmpty() && !m_setup.drives.isEmpty())
        m_console.err << QCoreApplication::translate(
                             "Watch",
                             "Watching %1 and %2, converting into %3. SIGTERM or Ctrl+C ends the "
                             "watch.")
                             .arg(folders, drives, output);
    else
        m_console.err << QCoreApplication::translate(
                             "Watch",
                             "Watching %1, converting into %2. SIGTERM or Ctrl+C ends the watch.")
                             .arg(m_setup.drives.isEmpty() ? folders : drives, output);
    m_console.err << "\n";
    m_console.err.flush();
    // Comes before the first look at the folders, so that what the journal finishes is already
    // remembered when the same sources turn up there.
    if (!takeUpJournal())
        return stoppedStatus(lastStopSignal());
    for (;;) {
        QStringList arrived;
        if (!waitForSources(&arrived))
            return stoppedStatus(lastStopSignal());
        // The device leaves the list before its conversion starts, so another disc put into the
        // same drive meanwhile can be listed again. The list is checked anew each time round and
        // so takes in discs that came during a conversion.
        while (!m_inserted.isEmpty()) {
            if (!convertDisc(m_inserted.takeFirst()))
                return stoppedStatus(lastStopSignal());
        }
        for (const QString &path : std::as_const(arrived)) {
            if (!convertSource(path))
                return stoppedStatus(lastStopSignal());
        }
    }
}

bool Watch::takeUpJournal()
{
    if (!QFileInfo::exists(m_journal.path()))
        return true;
    InterruptedQueue interrupted;
    QString error;
    // A journal that cannot be taken up does not hold back the watch: the error, if there is one,
    // is put on a single line and the watch goes on to its folders and drives.
    if (!takeInterruptedQueue(m_journal.path(), &interrupted, &error)) {
        if (!error.isEmpty())
            m_console.err << "orvex-dvd2mp4: " << error.replace(QLatin1Char('\n'), QLatin1Char(' '))
                          << "\n";
        return true;
    }
    m_console.err << QCoreApplication::translate(
                         "Watch", "Taking up what the watch left when it ended: %n source(s).",
                         nullptr, int(interrupted.entries.size()))
                  << "\n";
    m_console.err.flush();
    ConversionQueue queue;
    for (const QueueEntry &entry : std::as_const(interrupted.entries))
        queue.add(entry);
    ConsoleJournal journal{std::nullopt, interrupted.file, true};
    journal.everyStopCutsShort = true;
    // No ejector is passed, so this run is given no means to open a drive.
    if (!convertOnWatch(queue, journal, nullptr, m_followers))
        return false;
    // Reached when the whole queue ran without a stop. The path is the one the run read the disc
    // at, which can lie inside the folder that the watch finds; convertSource allows for that.
    for (const QueueEntry &entry : std::as_const(interrupted.entries))
        remember(entry.run.sourcePath, entry.run);
    return true;
}

bool Watch::waitForSources(QStringList *arrived)
{
    // Four things can wake this loop: a signal, a look that finds something, an inserted disc and
    // a changed directory. The last one just brings the next look forward.
    QEventLoop loop;
    QObject::connect(m_signals, &SignalWatcher::received, &loop, [&loop] { loop.quit(); });
    QTimer look;
    look.setSingleShot(true);
    // The timer fires once and is started again only when there is nothing to do, with the delay
    // that m_folders asks for. Discs noted during a conversion end the wait at the first look.
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        *arrived = m_folders.look();
        if (!arrived->isEmpty() || !m_inserted.isEmpty())
            loop.quit();
        else
            look.start(m_folders.nextLookMs());
    });
    // The constructor's connection was made earlier and so runs first: m_inserted already holds
    // the device here. It is still empty when the disc went into a drive that is not watched, and
    // then the wait goes on.
    if (m_arrivals)
        QObject::connect(m_arrivals, &DiscArrivals::discInserted, &loop, [&loop, this] {
            if (!m_inserted.isEmpty())
                loop.quit();
        });
    QObject::connect(&m_folders.notifier(), &QFileSystemWatcher::directoryChanged, &loop,
                     [&look] { look.start(0); });
    // The first look is left to the timer, since a quit() called before exec() would have no
    // effect and the loop would go on waiting.
    look.start(0);
    loop.exec();
    // Asks for the signal whatever ended the loop, so a stop wins over sources found at the same
    // time.
    return !stopRequested();
}

bool Watch::convertSource(const QString &path)
{
    // The cheap check comes first: a path known with this signature is passed over without reading
    // the disc.
    const QString signature = WatchedFolders::signatureOf(path);
    if (m_memory.knows(path, signature))
        return true;
    RunJournal plan;
    // The failed source is remembered with an empty plan, so that it is not read and reported
    // again at each look while it stays as it is.
    if (planSource(path, m_setup.convert, m_setup.common, m_console, &plan) != kExitOk) {
        m_console.err << QCoreApplication::translate("Watch", "The watch goes on.") << "\n";
        m_console.err.flush();
        remember(path, RunJournal());
        return true;
    }
    // Finds the disc by its content, whatever path it came from. If the path is the same or lies
    // below this one, it is the same source and is remembered again without a word. The slash in
    // the comparison matters: for /in/film, /in/film/VIDEO_TS belongs to it and /in/film2 does
    // not.
    const WatchMemory::Source *first = m_memory.convertedDisc(plan.fingerprint, plan.label);
    // A source taken up from the journal is remembered by the path its disc was read at.
    if (first && (first->path == path || first->path.startsWith(path + QLatin1Char('/')))) {
        remember(path, plan);
        return true;
    }
    if (first && !m_setup.again) {
        m_console.err << QCoreApplication::translate(
                             "Watch",
                             "Skipped %1: it holds \"%2\", converted already from %3 (--again "
                             "converts a second copy).")
                             .arg(QDir::toNativeSeparators(path), plan.label,
                                  QDir::toNativeSeparators(first->path))
                      << "\n";
        m_console.err.flush();
        // The skipped copy is remembered under its own path too, so that the line about it is not
        // repeated at later looks.
        remember(path, plan);
        return true;
    }
    // Nobody is there to ask about existing files.
    plan.overwrite = m_setup.convert.overwrite ? OverwritePolicy::Replace : OverwritePolicy::Keep;
    m_console.err << QCoreApplication::translate("Watch", "Converting %1 (%2).")
                         .arg(QDir::toNativeSeparators(path), plan.label)
                  << "\n";
    m_console.err.flush();
    ConversionQueue queue;
    QueueEntry entry;
    entry.run = plan;
    queue.add(entry);
    ConsoleJournal journal{std::nullopt, m_journal};
    journal.everyStopCutsShort = true;
    if (!convertOnWatch(queue, journal, nullptr, m_followers))
        return false;
    // Only after a conversion that was not stopped: a source cut short must not count as done.
    remember(path, plan);
    return true;
}

bool Watch::convertDisc(const QString &device)
{
    RunJournal plan;
    // Nothing is remembered here, as there is no plan to know the disc by; ejecting it frees the
    // drive for the next one.
    if (planSource(device, m_setup.convert, m_setup.common, m_console, &plan) != kExitOk) {
        eject(device, QCoreApplication::translate("Watch", "its disc could not be read"));
        return true;
    }
    if (const WatchMemory::Source *first = m_memory.convertedDisc(plan.fingerprint, plan.label);
        first && !m_setup.again) {
        m_console.err << QCoreApplication::translate(
                             "Watch",
                             "Skipped the disc in %1: \"%2\" was converted already from %3 "
                             "(--again converts a second copy).")
                             .arg(device, plan.label, QDir::toNativeSeparators(first->path))
                      << "\n";
        // The empty reason keeps eject() quiet unless the ejecting fails, as the skip was already
        // told above.
        eject(device, QString());
        return true;
    }
    plan.overwrite = m_setup.convert.overwrite ? OverwritePolicy::Replace : OverwritePolicy::Keep;
    m_console.err << QCoreApplication::translate("Watch", "Reading the disc in %1 (%2).")
                         .arg(device, plan.label)
                  << "\n";
    m_console.err.flush();
    ConversionQueue queue;
    QueueEntry entry;
    entry.run = plan;
    entry.copyFirst = true;
    queue.add(entry);
    ConsoleJournal journal{std::nullopt, m_journal};
    journal.everyStopCutsShort = true;
    // Joins the followers of this one run to learn whether the run itself ejected the disc. If it
    // did not, the disc is ejected below, also when a signal stopped the run.
    EjectSeen ejected;
    const bool goOn =
        convertOnWatch(queue, journal, m_ejector, m_followers + QList<RunFollower *>{&ejected});
    if (!ejected.ejected())
        eject(device, QCoreApplication::translate("Watch", "its titles could not be read"));
    if (goOn)
        remember(device, plan);
    return goOn;
}

void Watch::eject(const QString &device, const QString &why)
{
    QString error;
    // Without an ejector this is false and error stays empty, so the reason is still told but no
    // failure to eject.
    const bool ejected = m_ejector && m_ejector->eject(device, &error);
    if (!why.isEmpty())
        m_console.err << "orvex-dvd2mp4: "
                      << (ejected ? QCoreApplication::translate(
                                        "Watch",
                                        "the disc in %1: %2; it was ejected. The watch goes on.")
                                  : QCoreApplication::translate(
                                        "Watch", "the disc in %1: %2. The watch goes on."))
                             .arg(device, why)
                      << "\n";
    if (!ejected && !error.isEmpty())
        m_console.err << "orvex-dvd2mp4: " << error << "\n";
    m_console.err.flush();
}

bool Watch::stopRequested() const
{
    // The count is compared and not reset, so once a signal has come each later call answers true
    // as well.
    return SignalWatcher::deliveredCount() != m_signalsAtStart;
}

bool Watch::convertOnWatch(ConversionQueue &queue, const ConsoleJournal &journal,
                           DiscEjector *ejector, const QList<RunFollower *> &followers)
{
    // A signal that came while the source was read ends the watch before its conversion.
    QCoreApplication::processEvents();
    if (stopRequested())
        return false;
    // Two cases end the watch: the run reports that it was stopped, or it finished and a signal
    // was counted meanwhile. Only the first leaves a rest to take up, hence the two messages.
    const bool stopped = isStoppedStatus(convertOnConsole(queue, journal, ejector, m_console,
                                                          followers, m_setup.convert.titlesAtOnce));
    if (stopped)
        m_console.err << QCoreApplication::translate(
                             "Watch", "The watch ends; it takes up the rest when it starts again.")
                      << "\n";
    else if (stopRequested())
        // It came as the conversion was ending, too late to stop it.
        m_console.err << QCoreApplication::translate("Watch", "The watch ends.") << "\n";
    m_console.err.flush();
    return !stopped && !stopRequested();
}

void Watch::remember(const QString &path, const RunJournal &plan)
{
    QString error;
    // A failure to remember is told and no more; the conversion it follows still counts and the
    // watch goes on.
    if (!m_memory.remember({path, WatchedFolders::signatureOf(path), plan.fingerprint, plan.label},
                           &error)) {
        m_console.err << "orvex-dvd2mp4: " << error << "\n";
        m_console.err.flush();
    }
}
