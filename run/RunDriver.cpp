/*
 * Walks the sources of a request in order and ends at the first stop, while a source that fails
 * gives way to the next. For each one runSource goes through prepare, the copies where wanted,
 * setUp, begin, the conversion and finish, in that order, because each step uses what the earlier
 * ones left in the SourceRun. Each way out of runSource tells sourceEnded once, through finish
 * when the titles were run.
 */
#include "RunDriver.h"

#include "ConverterProcess.h"
#include "TitleShares.h"

#include <QSet>
#include <QThread>

#include <memory>

// The initializer asks whether this instance is alone before share() takes its part, and m_lock
// has to stay declared ahead of m_alone for that.
RunInstance::RunInstance()
    : m_lock(ConverterProcess::scriptFolder() + QStringLiteral("/instance.lock")),
      m_alone(m_lock.isOnlyInstance())
{
    if (m_alone)
        ConverterProcess::removeLeftovers();
    m_lock.share();
}

RunDriver::RunDriver(const RunRequest &request, RunEvents &events)
    : m_request(request), m_events(events)
{
}

RunStop RunDriver::run(const EngineRun &runEngine, ConvertEng *engine)
{
    const RunInstance instance;
    RunStop stop = RunStop::None;
    for (int i = 0; i < m_request.sources.size() && stop == RunStop::None; ++i) {
        std::unique_ptr<ConvertEng> own;
        // The caller's engine serves a lone source; with 2 sources each gets a new one, destroyed
        // before the next source begins.
        if (!engine || m_request.sources.size() > 1)
            own = std::make_unique<ConvertEng>();
        stop = runSource(i, runEngine, own ? *own : *engine);
    }
    m_events.runEnded(stop != RunStop::None);
    return stop;
}

RunStop RunDriver::runSource(int index, const EngineRun &runEngine, ConvertEng &engine)
{
    SourceRun source(m_request.sources.at(index), index, m_events);
    source.setFileSeconds(m_fileSeconds);
    source.setMakeFolder(m_makeFolder);
    source.setWhose(m_whose);
    if (m_request.sources.size() == 1)
        source.setJournal(m_journal);
    const LibDvdStructureReader libReader;
    QString cause;
    if (!source.prepare(m_reader ? *m_reader : libReader, &cause)) {
        m_events.sourceEnded(index, SourceEnd::Failed, cause);
        return RunStop::None;
    }
    if (source.copiesFirst()) {
        RunStop stop = RunStop::None;
        if (m_copyRun) {
            stop = m_copyRun(source, &cause);
        } else {
            const std::atomic<bool> noStop{false};
            source.readCopies(&noStop, &cause);
        }
        // The stop is looked at before the cause, since a stopped readCopies also leaves a cause
        // ("stopped") and would otherwise count as a failure.
        if (stop != RunStop::None) {
            m_events.sourceEnded(index, SourceEnd::Stopped, QString());
            return stop;
        }
        if (!cause.isEmpty()) {
            m_events.sourceEnded(index, SourceEnd::Failed, cause);
            return RunStop::None;
        }
        source.ejectSource(m_request.eject ? m_ejector : nullptr);
    }
    if (!source.setUp(engine, m_ask)) {
        m_events.sourceEnded(index, SourceEnd::NothingLeft, QString());
        return RunStop::None;
    }
    QString error;
    if (!source.begin(&error))
        m_events.journalNotKept(error);
    RunStop stop = RunStop::None;
    if (m_atOnce > 1 && m_titlesRun && source.jobNames().size() > 1) {
        // The engine set up above is not run here: its setUp planned the jobs and names that the
        // titles' own engines take over.
        SideBySideTitles titles(source, m_atOnce,
                                encoderThreadShare(m_atOnce, QThread::idealThreadCount()), m_ask);
        stop = m_titlesRun(titles, source);
    } else {
        stop = runEngine(engine, source);
    }
    source.finish(stop != RunStop::None, stop == RunStop::BySignal);
    return stop;
}
