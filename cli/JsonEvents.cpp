/*
 * Turns the callbacks of a run into JSON objects and hands them to a sink. A callback that needs
 * the run's state builds its object under m_lock, lets the lock go and then calls write, which has
 * its own mutex, so a slow sink does not keep other threads from the state. runBegins has to come
 * before the source and title callbacks, because they look up their entries in the stored request.
 * Conversion progress is polled from the engine between engineBegins and engineEnds, while other
 * progress arrives through titleProgress; both meet in writeProgress.
 */
#include "JsonEvents.h"

#include "ConvertEng.h"
#include "JsonEventFields.h"
#include "OrvexVersion.h"
#include "RunChecks.h"
#include "SourceRun.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

// Serves both as the polling interval and as the least gap between two progress events of the same
// title.
constexpr int kProgressMs = 1000;

QString stepKey(SourceStep step)
{
    return step == SourceStep::Reading ? QStringLiteral("reading") : QStringLiteral("converting");
}

} // namespace

JsonEvents::JsonEvents(Sink sink) : m_sink(std::move(sink))
{
    m_progressTimer.setInterval(kProgressMs);
    // Capturing this is sound because the timer is a member and ends with the object.
    QObject::connect(&m_progressTimer, &QTimer::timeout, [this] { pollEngine(); });
}

void JsonEvents::commandStarted(const QString &command)
{
    write({{QStringLiteral("event"), QStringLiteral("runStarted")},
           {QStringLiteral("command"), command},
           {QStringLiteral("version"), QLatin1String(kOrvexVersion)}});
}

void JsonEvents::commandEnded(int status)
{
    write({{QStringLiteral("event"), QStringLiteral("runEnded")},
           {QStringLiteral("status"), status}});
}

void JsonEvents::runBegins(const RunRequest &request)
{
    std::lock_guard lock(m_lock);
    // Adds the size of the previous run before the request is replaced. After a run of 3 sources
    // the first number goes from 1 to 4, so the next run's source 0 is number 4.
    m_firstNumber += int(m_request.sources.size());
    m_request = request;
    // Source indexes start from 0 again in a new run, so old ones would suppress its sourceRead
    // events.
    m_sourcesRead.clear();
}

// The engine is borrowed and must live until engineEnds. Both calls belong on the thread that owns
// this object, since a QTimer is started and stopped only from its own thread.
void JsonEvents::engineBegins(ConvertEng &engine, const SourceRun &source)
{
    {
        std::lock_guard lock(m_lock);
        m_engine = &engine;
        m_engineSource = source.id();
        m_jobEntries = source.jobEntries();
    }
    m_progressTimer.start();
}

void JsonEvents::engineEnds()
{
    m_progressTimer.stop();
    std::lock_guard lock(m_lock);
    m_engine = nullptr;
    m_jobEntries.clear();
}

// The reference points into m_request, which runBegins replaces, so it holds only while the caller
// keeps m_lock.
const JournalEntry &JsonEvents::entryOf(const TitleRef &title) const
{
    return m_request.sources.at(title.source).run.entries.at(title.entry);
}

void JsonEvents::sourceBegan(int source, SourceStep step)
{
    // A source that is not read into copies first is read as its conversion begins.
    if (step == SourceStep::Converting)
        sourceReadOnce(source, false, false, QString());
}

void JsonEvents::sourceRead(int source, bool ejected, const QString &error)
{
    sourceReadOnce(source, true, ejected, error);
}

// The first call for a source wins. One that was copied first has told its event with copied true,
// and the later start of its conversion adds nothing.
void JsonEvents::sourceReadOnce(int source, bool copied, bool ejected, const QString &error)
{
    QJsonObject event;
    {
        std::lock_guard lock(m_lock);
        if (m_sourcesRead.contains(source))
            return;
        m_sourcesRead.insert(source);
        const RunJournal &run = m_request.sources.at(source).run;
        event = sourceEvent(QStringLiteral("sourceRead"), numberOf(source));
        event.insert(QStringLiteral("path"), run.sourcePath);
        event.insert(QStringLiteral("label"), run.label);
        QJsonArray titles;
        for (int e : run.pendingEntries()) {
            const JournalEntry &entry = run.entries.at(e);
            titles.append(entry.file.isEmpty() ? QJsonValue(entry.title) : QJsonValue(entry.file));
        }
        event.insert(run.titlesView ? QStringLiteral("titles") : QStringLiteral("files"), titles);
        event.insert(QStringLiteral("copied"), copied);
        event.insert(QStringLiteral("ejected"), ejected);
        if (!error.isEmpty())
            event.insert(QStringLiteral("error"), error);
    }
    write(event);
}

void JsonEvents::titleBegan(const TitleRef &title, SourceStep step)
{
    QJsonObject event;
    {
        std::lock_guard lock(m_lock);
        const RunJournal &run = m_request.sources.at(title.source).run;
        event = titleEvent(QStringLiteral("titleStarted"), numberOf(title.source), entryOf(title));
        event.insert(QStringLiteral("step"), stepKey(step));
        event.insert(QStringLiteral("name"), entryName(run, entryOf(title)));
        // Forgets the last progress, so that the first one of this step is written at once even if
        // the same title has just reported another step.
        m_progressTitle = {-1, -1};
    }
    write(event);
}

void JsonEvents::titleProgress(const TitleRef &title, SourceStep step, double share)
{
    // The share is cut, not rounded: 0.567 gives 56. Speed 0 leaves the speed out of the event.
    writeProgress(title, step, int(share * 100), 0);
}

void JsonEvents::pollEngine()
{
    ConvertJob job;
    TitleRef title;
    {
        std::lock_guard lock(m_lock);
        if (!m_engine || !m_engine->getCurrentJob(job) || job.index >= m_jobEntries.size())
            return;
        // Job indexes count the engine's jobs, not the journal's entries: with job entries {2, 5},
        // job 1 is entry 5.
        title = {m_engineSource, m_jobEntries.at(job.index)};
    }
    // writeProgress locks m_lock itself, and a std::mutex cannot be locked twice by one thread, so
    // the block above has to end first.
    writeProgress(title, SourceStep::Converting, job.percent, job.speed);
}

void JsonEvents::writeProgress(const TitleRef &title, SourceStep step, int percent, double speed)
{
    QJsonObject event;
    {
        std::lock_guard lock(m_lock);
        const bool sameTitle =
            m_progressTitle.source == title.source && m_progressTitle.entry == title.entry;
        // With 41 percent written, 42 after 400 ms is dropped and 42 after 1100 ms is written. A
        // change of title passes at once.
        if (sameTitle && (percent == m_progressPercent ||
                          (m_sinceProgress.isValid() && m_sinceProgress.elapsed() < kProgressMs)))
            return;
        m_progressTitle = title;
        m_progressPercent = percent;
        m_sinceProgress.start();
        event = titleEvent(QStringLiteral("progress"), numberOf(title.source), entryOf(title));
        event.insert(QStringLiteral("step"), stepKey(step));
        event.insert(QStringLiteral("percent"), percent);
        if (speed > 0)
            event.insert(QStringLiteral("speed"), std::round(speed * 10) / 10);
    }
    write(event);
}

void JsonEvents::titleEnded(const TitleRef &title, JobOutcome outcome, const QString &output)
{
    QJsonObject event;
    {
        std::lock_guard lock(m_lock);
        std::optional<ConvertJob> job;
        // Job indexes mean something only for the engine's own source; for another one the event
        // goes out without the job's fields.
        const int index =
            title.source == m_engineSource ? int(m_jobEntries.indexOf(title.entry)) : -1;
        if (m_engine && index >= 0)
            job = m_engine->jobs().value(index);
        event = titleEndedEvent(numberOf(title.source), m_request.sources.at(title.source).run,
                                entryOf(title), outcome, output, job);
    }
    write(event);
}

void JsonEvents::sourceEnded(int source, SourceEnd end, const QString &cause)
{
    QJsonObject event;
    {
        std::lock_guard lock(m_lock);
        event = sourceEndedEvent(numberOf(source), m_request.sources.at(source).run, end, cause);
    }
    write(event);
}

// The sink runs with m_writing held, so it must not cause another event on the same thread.
void JsonEvents::write(const QJsonObject &event)
{
    std::lock_guard lock(m_writing);
    m_sink(event);
}

// The sink keeps a reference to out, so the stream must outlive it.
JsonEvents::Sink jsonLines(QTextStream &out)
{
    return [&out](const QJsonObject &event) {
        out << QJsonDocument(event).toJson(QJsonDocument::Compact) << '\n';
        // Flushing after the line lets a program reading a pipe see the event as it happens.
        out.flush();
    };
}
