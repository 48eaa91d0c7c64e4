#include "QueueRunner.h"

#include "DiscEjector.h"
#include "DvdStructureReader.h"
#include "RunProgress.h"
#include "SideBySideTitles.h"
#include "SourceRun.h"
#include "TitleShares.h"

#include <QCoreApplication>
#include <QThread>

QueueRunner::Events::Events(QueueRunner &runner) : QueueEvents(runner.m_queue), m_runner(runner) {}

void QueueRunner::Events::titleBegan(const TitleRef &title, SourceStep step)
{
    QueueEvents::titleBegan(title, step);
    // Told before each title converts: before the engine starts for the first, on the engine's
    // runner between titles for the others, so that holding here holds the engine as it is.
    if (step == SourceStep::Converting)
        m_runner.holdWhilePaused(entryId(title.source), title.entry + 1);
}

void QueueRunner::Events::sourceRead(int source, bool ejected, const QString &message)
{
    if (!m_runner.m_sourceRead)
        return;
    if (ejected || message.isEmpty())
        m_runner.m_sourceRead(
            source, QCoreApplication::translate("QueueRunner", "You can insert the next disc."));
    else
        m_runner.m_sourceRead(
            source, QCoreApplication::translate("QueueRunner",
                                                "%1 You can take it out and insert the next disc.")
                        .arg(message));
}

QueueRunner::QueueRunner(ConversionQueue &queue) : m_queue(queue)
{
    // An entry added while the queue runs wakes the reader.
    m_queue.setChanged([this] {
        std::lock_guard lock(m_lock);
        m_changed.notify_all();
    });
}

QueueRunner::~QueueRunner()
{
    m_queue.setChanged({});
    requestStop();
    if (m_reader.joinable())
        m_reader.join();
    if (m_converter.joinable())
        m_converter.join();
}

void QueueRunner::start()
{
    if (m_running)
        return;
    if (m_reader.joinable())
        m_reader.join();
    if (m_converter.joinable())
        m_converter.join();
    m_stop = false;
    m_pauseWanted = false;
    m_readingDone = false;
    m_taken.clear();
    m_running = true;
    m_threadsLeft = 2;
    m_reader = std::thread([this] { readEntries(); });
    m_converter = std::thread([this] { convertEntries(); });
}

void QueueRunner::requestStop()
{
    std::lock_guard lock(m_lock);
    m_stop = true;
    if (m_engine)
        m_engine->requestStop();
    if (m_titles)
        m_titles->requestStop();
    m_changed.notify_all();
}

void QueueRunner::setPaused(bool paused)
{
    std::lock_guard lock(m_lock);
    m_pauseWanted = paused;
    m_changed.notify_all();
}

bool QueueRunner::isPaused() const
{
    std::lock_guard lock(m_lock);
    return m_pauseWanted;
}

void QueueRunner::holdWhilePaused(int id, int title)
{
    const std::optional<QueueEntry> entry = m_queue.entry(id);
    std::unique_lock lock(m_lock);
    if (!m_pauseWanted || m_stop || !entry)
        return;
    m_heldEntry = id;
    m_heldTitle = title;
    m_heldTitles = int(entry->run.entries.size());
    QElapsedTimer held;
    held.start();
    // The queue tells its changes to this runner under m_lock.
    lock.unlock();
    m_queue.setState(id, QueueState::Paused);
    lock.lock();
    m_changed.wait(lock, [this] { return !m_pauseWanted || m_stop; });
    m_pausedMs += held.elapsed();
    m_heldEntry = 0;
    const bool stopped = m_stop;
    lock.unlock();
    // A stop leaves the entry to the end of its run, which tells it stopped.
    if (!stopped)
        m_queue.setState(id, QueueState::Converting);
}

int QueueRunner::nextToRead() const
{
    for (const QueueEntry &entry : m_queue.entries()) {
        if (entry.state == QueueState::Waiting && !m_taken.contains(entry.id))
            return entry.id;
    }
    return 0;
}

void QueueRunner::readEntries()
{
    const LibDvdStructureReader reader;
    while (!m_stop) {
        std::unique_lock lock(m_lock);
        // One entry read ahead of the conversion: the next disc, not the whole shelf. The
        // converter's end and each change of the queue's work wake this thread.
        const int id = m_ready.isEmpty() ? nextToRead() : 0;
        if (id == 0) {
            if (m_ready.isEmpty() && !m_converting)
                break;
            m_changed.wait(lock);
            continue;
        }
        m_taken.insert(id);
        lock.unlock();

        const std::optional<QueueEntry> entry = m_queue.entry(id);
        if (!entry)
            continue;
        auto run = std::make_shared<SourceRun>(*entry, id, m_events);
        QString cause;
        bool read = run->prepare(reader, &cause);
        if (read && run->copiesFirst()) {
            read = run->readCopies(&m_stop, &cause);
            if (read)
                run->ejectSource(m_ejector);
        }
        if (m_stop) {
            // One only checked was never shown under way.
            m_queue.setState(id, run->copiesFirst() ? QueueState::Stopped : QueueState::Waiting);
            break;
        }
        if (!read) {
            m_queue.setState(id, QueueState::Failed, cause);
            continue;
        }
        lock.lock();
        m_ready << run;
        m_changed.notify_all();
    }
    std::lock_guard lock(m_lock);
    m_readingDone = true;
    m_changed.notify_all();
    if (--m_threadsLeft == 0)
        m_running = false;
}

void QueueRunner::convert(SourceRun &run)
{
    ConvertEng engine;
    if (!run.setUp(engine, {})) {
        run.finish(false);
        return;
    }
    const int atOnce = m_atOnce > 0 ? int(m_atOnce) : automaticTitlesAtOnce();
    if (atOnce > 1 && run.jobNames().size() > 1) {
        convertSideBySide(run, atOnce);
        return;
    }
    engine.setRunEnded([this] {
        std::lock_guard lock(m_lock);
        m_engineEnded = true;
        m_changed.notify_all();
    });
    std::unique_lock lock(m_lock);
    m_engine = &engine;
    m_engineEnded = false;
    m_engineEntry = run.id();
    m_engineSeconds = run.jobSeconds();
    m_engineJobEntries = run.jobEntries();
    m_engineTitles = int(run.source().run.entries.size());
    m_engineTime.start();
    m_pausedMs = 0;
    const bool started = !m_stop && engine.start();
    m_changed.wait(lock, [this, started] { return !started || m_engineEnded; });
    m_engine = nullptr;
    m_engineEntry = 0;
    lock.unlock();
    run.finish(m_stop);
}

void QueueRunner::convertSideBySide(SourceRun &run, int atOnce)
{
    SideBySideTitles titles(run, atOnce, encoderThreadShare(atOnce, QThread::idealThreadCount()),
                            {});
    titles.setRunEnded([this] {
        std::lock_guard lock(m_lock);
        m_engineEnded = true;
        m_changed.notify_all();
    });
    std::unique_lock lock(m_lock);
    m_titles = &titles;
    m_engineEnded = false;
    m_engineEntry = run.id();
    m_engineSeconds = run.jobSeconds();
    m_engineTime.start();
    const bool started = !m_stop;
    if (started)
        titles.start();
    m_changed.wait(lock, [this, started] { return !started || m_engineEnded; });
    m_titles = nullptr;
    m_engineEntry = 0;
    lock.unlock();
    run.finish(m_stop);
}

void QueueRunner::convertEntries()
{
    std::unique_lock lock(m_lock, std::defer_lock);
    for (;;) {
        lock.lock();
        m_changed.wait(lock, [this] { return !m_ready.isEmpty() || m_readingDone || m_stop; });
        if (m_stop || m_ready.isEmpty())
            break;
        const std::shared_ptr<SourceRun> run = m_ready.takeFirst();
        m_converting = true;
        m_changed.notify_all();
        lock.unlock();

        // An entry removed while it waited, read ahead, is not converted.
        if (m_queue.entry(run->id()))
            convert(*run);

        lock.lock();
        m_converting = false;
        m_changed.notify_all();
        lock.unlock();
    }
    // Entries read but not converted wait again; the queue is told outside the lock, which its
    // change wakes this runner under.
    const QList<std::shared_ptr<SourceRun>> unconverted = std::exchange(m_ready, {});
    lock.unlock();
    for (const std::shared_ptr<SourceRun> &run : unconverted)
        m_queue.setState(run->id(), QueueState::Waiting);
    lock.lock();
    if (--m_threadsLeft == 0)
        m_running = false;
}

QueueRunner::Figures QueueRunner::figures() const
{
    std::lock_guard lock(m_lock);
    Figures figures;
    ConvertJob job;
    if (m_heldEntry != 0) {
        figures.id = m_heldEntry;
        figures.title = m_heldTitle;
        figures.titles = m_heldTitles;
        figures.paused = true;
        // Held between titles, the engine's job is the one that just ended; side by side, the
        // titles under way go on to their ends.
        if (m_titles)
            figures.fraction = m_titles->fraction();
        else if (m_engine && m_engineEntry == m_heldEntry && m_engine->getCurrentJob(job))
            figures.fraction = RunProgress(m_engineSeconds).fraction(job.index, 100);
        return figures;
    }
    if (m_titles)
        return sideBySideFigures();
    if (!m_engine || !m_engine->getCurrentJob(job))
        return figures;
    figures.id = m_engineEntry;
    // Counted as the entry's state counts them: a resumed entry's done titles too.
    figures.title = m_engineJobEntries.value(job.index, job.index) + 1;
    figures.titles = m_engineTitles;
    figures.titlesUnderWay = {figures.title};
    figures.fraction = RunProgress(m_engineSeconds).fraction(job.index, job.percent);
    figures.elapsedMs = m_engineTime.elapsed() - m_pausedMs;
    figures.secondsLeft = RunProgress::secondsLeft(figures.elapsedMs, figures.fraction);
    figures.speed = job.speed;
    return figures;
}

QueueRunner::Figures QueueRunner::sideBySideFigures() const
{
    Figures figures;
    const QList<ConvertJob> current = m_titles->currentJobs();
    if (current.isEmpty())
        return figures;
    figures.id = m_engineEntry;
    // The first title under way stands for them all; the share is the whole entry's.
    figures.title = current.first().index + 1;
    figures.titles = int(m_engineSeconds.size());
    for (const ConvertJob &job : current)
        figures.titlesUnderWay << job.index + 1;
    figures.fraction = m_titles->fraction();
    figures.elapsedMs = m_engineTime.elapsed();
    figures.secondsLeft = RunProgress::secondsLeft(figures.elapsedMs, figures.fraction);
    for (const ConvertJob &job : current)
        figures.speed += job.speed;
    return figures;
}
