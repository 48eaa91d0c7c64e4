/*
 * Converts a source's titles on several engines at once, with a thread of its own as the
 * scheduler. run() collects ended engines, starts titles while there is room, then sleeps on
 * m_changed until an engine ends or a stop is asked. Final states gather in m_jobs, while the
 * figures of titles under way are read from their engines, both under m_lock. That lock is let go
 * around what may wait for a runner or a front end: setting a title up, destroying an engine and
 * the closing callback. setRunEnded belongs before start(), since the thread reads the callback
 * without a lock.
 */
#include "SideBySideTitles.h"

#include "RunProgress.h"
#include "ShownText.h"
#include "SourceRun.h"

#include <algorithm>

// The source's setUp has to come first, as the planned jobs and seconds are copied here. At least
// one title goes at a time: with 0 no engine would start and run() would wait without end.
SideBySideTitles::SideBySideTitles(SourceRun &source, int atOnce, int threads,
                                   ConvertEng::OverwriteQuestion ask)
    : m_source(source), m_atOnce(std::max(1, atOnce)), m_threads(threads), m_ask(std::move(ask)),
      m_serialReads(source.readsDriveWhileConverting()), m_seconds(source.jobSeconds()),
      m_jobs(source.plannedJobs())
{
    // A title not reached names no output, as one after another.
    for (qsizetype i = 0; i < m_jobs.size(); ++i) {
        m_jobs[i].index = int(i);
        m_jobs[i].outputPath.clear();
    }
}

SideBySideTitles::~SideBySideTitles()
{
    // The thread captures this and has to be gone before the members are; run() leaves once the
    // stopped engines have ended.
    requestStop();
    if (m_thread.joinable())
        m_thread.join();
}

void SideBySideTitles::start()
{
    m_thread = std::thread([this] { run(); });
}

bool SideBySideTitles::requestStop()
{
    std::lock_guard lock(m_lock);
    if (m_ended || m_stop)
        return false;
    m_stop = true;
    for (const Running &running : m_running)
        running.engine->requestStop();
    m_changed.notify_all();
    return true;
}

void SideBySideTitles::run()
{
    std::unique_lock lock(m_lock);
    for (;;) {
        std::vector<std::unique_ptr<ConvertEng>> ended = takeEnded();
        if (!ended.empty()) {
            // An engine's destructor waits for its runner, which may still want the lock.
            lock.unlock();
            ended.clear();
            lock.lock();
            continue;
        }
        if (!m_stop && m_next < m_jobs.size() && int(m_running.size()) < m_atOnce) {
            const int job = m_next++;
            // Setting a title up tells its beginning, where a paused queue holds it: not under
            // the lock that the figures of the titles under way take.
            lock.unlock();
            std::unique_ptr<ConvertEng> engine = startTitle(job);
            lock.lock();
            if (!engine) {
                m_jobs[job].outcome = JobOutcome::Failed;
                const ShownText error(
                    "SideBySideTitles",
                    QT_TRANSLATE_NOOP("SideBySideTitles", "The conversion could not start."));
                m_jobs[job].error = error.english();
                m_jobs[job].shownError = error.shown();
                continue;
            }
            // requestStop() reaches the engines in m_running, and this one was not there yet while
            // the lock was free.
            if (m_stop)
                engine->requestStop(); // asked while it started
            m_running.push_back({job, std::move(engine)});
            continue;
        }
        if (m_running.empty() && (m_stop || m_next >= m_jobs.size()))
            break;
        m_changed.wait(lock);
    }
    m_ended = true;
    lock.unlock();
    if (m_runEnded)
        m_runEnded();
}

std::unique_ptr<ConvertEng> SideBySideTitles::startTitle(int job)
{
    auto engine = std::make_unique<ConvertEng>();
    ConvertEng::OverwriteQuestion ask;
    if (m_ask) {
        // A lock apart from m_lock, so that jobs() and fraction() still answer while a question
        // waits for the user.
        ask = [this](const QString &output) {
            std::lock_guard lock(m_askLock);
            return m_ask(output);
        };
    }
    m_source.setUpTitle(*engine, job, std::move(ask), m_threads,
                        m_serialReads ? &m_driveLock : nullptr);
    engine->setRunEnded([this] {
        // Taken so that the notice cannot fall between run()'s look at the engines and its wait,
        // where it would be lost.
        std::lock_guard lock(m_lock);
        m_changed.notify_all();
    });
    if (!engine->start())
        return nullptr;
    return engine;
}

std::vector<std::unique_ptr<ConvertEng>> SideBySideTitles::takeEnded()
{
    std::vector<std::unique_ptr<ConvertEng>> ended;
    for (auto running = m_running.begin(); running != m_running.end();) {
        if (!running->engine->hasEnded()) {
            ++running;
            continue;
        }
        const QList<ConvertJob> jobs = running->engine->jobs();
        if (!jobs.isEmpty()) {
            m_jobs[running->job] = jobs.first();
            // The engine knows one job, so its index is put back to the title's place in the run.
            m_jobs[running->job].index = running->job;
        }
        ended.push_back(std::move(running->engine));
        running = m_running.erase(running);
    }
    return ended;
}

QList<ConvertJob> SideBySideTitles::jobs() const
{
    std::lock_guard lock(m_lock);
    QList<ConvertJob> jobs = m_jobs;
    for (const Running &running : m_running) {
        ConvertJob job;
        if (running.engine->getCurrentJob(job)) {
            job.index = running.job;
            jobs[running.job] = job;
        }
    }
    return jobs;
}

QList<ConvertJob> SideBySideTitles::currentJobs() const
{
    std::lock_guard lock(m_lock);
    QList<ConvertJob> current;
    for (const Running &running : m_running) {
        ConvertJob job;
        if (running.engine->getCurrentJob(job)) {
            job.index = running.job;
            current << job;
        }
    }
    std::sort(current.begin(), current.end(),
              [](const ConvertJob &a, const ConvertJob &b) { return a.index < b.index; });
    return current;
}

double SideBySideTitles::fraction() const
{
    const QList<ConvertJob> all = jobs();
    const RunProgress progress(m_seconds);
    double done = 0;
    for (const ConvertJob &job : all) {
        // The step from 0 to 100 percent is the title's weight. With weights of 0.25 and 0.75, the
        // first title ended and the second at 50 percent, the sum is 0.25 + 0.375 = 0.625.
        const double before = progress.fraction(job.index, 0);
        const double after = progress.fraction(job.index, 100);
        // A title that ended counts whole, as the titles before the current one do.
        const bool ended = job.outcome != JobOutcome::Pending && job.outcome != JobOutcome::Stopped;
        const int percent = ended ? 100 : job.percent;
        done += (after - before) * percent / 100;
    }
    return std::min(1.0, done);
}
