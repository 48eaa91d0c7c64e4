#include "QueueRunner.h"

#include "DiscEjector.h"
#include "QueueEntryRun.h"
#include "RunProgress.h"

#include <chrono>

namespace {

constexpr auto kPoll = std::chrono::milliseconds(100);

} // namespace

QueueRunner::QueueRunner(ConversionQueue &queue) : m_queue(queue) {}

QueueRunner::~QueueRunner()
{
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
    m_changed.notify_all();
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
    while (!m_stop) {
        std::unique_lock lock(m_lock);
        // One entry read ahead of the conversion: the next disc, not the whole shelf.
        if (!m_ready.isEmpty()) {
            m_changed.wait_for(lock, kPoll);
            continue;
        }
        const int id = nextToRead();
        if (id == 0) {
            if (!m_converting)
                break;
            m_changed.wait_for(lock, kPoll);
            continue;
        }
        m_taken.insert(id);
        lock.unlock();

        auto run = std::make_shared<QueueEntryRun>(m_queue, id);
        QString cause;
        bool read = run->prepare(&cause);
        if (read && run->copiesFirst()) {
            read = run->readCopies(&m_stop, &cause);
            if (read) {
                const QString source = m_queue.entry(id)->run.sourcePath;
                QString message = QStringLiteral("You can insert the next disc.");
                if (m_ejector && m_ejector->canEject(source) && !m_ejector->eject(source, &message))
                    message += QStringLiteral(" You can take it out and insert the next disc.");
                if (m_sourceRead)
                    m_sourceRead(id, message);
            }
        }
        if (m_stop) {
            m_queue.setState(id, QueueState::Waiting);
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

void QueueRunner::convertEntries()
{
    for (;;) {
        std::unique_lock lock(m_lock);
        m_changed.wait(lock, [this] { return !m_ready.isEmpty() || m_readingDone || m_stop; });
        if (m_stop || m_ready.isEmpty())
            break;
        const std::shared_ptr<QueueEntryRun> run = m_ready.takeFirst();
        m_converting = true;
        m_changed.notify_all();
        lock.unlock();

        ConvertEng engine;
        if (run->setUp(engine)) {
            lock.lock();
            m_engine = &engine;
            m_engineEntry = run->id();
            m_engineSeconds = run->jobSeconds();
            m_engineTime.start();
            const bool started = !m_stop && engine.start();
            lock.unlock();
            while (started && !engine.hasEnded()) {
                run->followEngine(engine);
                std::this_thread::sleep_for(kPoll);
            }
            lock.lock();
            m_engine = nullptr;
            m_engineEntry = 0;
            lock.unlock();
            run->finish(m_stop);
        } else {
            run->finish(false);
        }
        lock.lock();
        m_converting = false;
        m_changed.notify_all();
    }
    // Entries read but not converted wait again.
    std::lock_guard lock(m_lock);
    for (const std::shared_ptr<QueueEntryRun> &run : std::as_const(m_ready))
        m_queue.setState(run->id(), QueueState::Waiting);
    m_ready.clear();
    if (--m_threadsLeft == 0)
        m_running = false;
}

QueueRunner::Figures QueueRunner::figures() const
{
    std::lock_guard lock(m_lock);
    Figures figures;
    ConvertJob job;
    if (!m_engine || !m_engine->getCurrentJob(job))
        return figures;
    figures.id = m_engineEntry;
    figures.title = job.index + 1;
    figures.titles = int(m_engine->jobCount());
    figures.fraction = RunProgress(m_engineSeconds).fraction(job.index, job.percent);
    figures.elapsedMs = m_engineTime.elapsed();
    figures.secondsLeft = RunProgress::secondsLeft(figures.elapsedMs, figures.fraction);
    figures.speed = job.speed;
    return figures;
}
