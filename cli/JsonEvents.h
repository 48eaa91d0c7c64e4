#pragma once

#include "RunFollower.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QTextStream>
#include <QTimer>

#include <functional>
#include <mutex>

// A run's events as JSON objects for scripts, other front ends and the watch's hooks: the run
// started, each source read, each title started, its progress at most once a second, each title
// ended, each source ended, the run ended with its exit status. Sources are numbered from 1
// across all the runs it follows, as a watch makes one run after another. Each event goes to the
// sink, one at a time, on the thread that told it.
class JsonEvents final : public RunFollower
{
public:
    using Sink = std::function<void(const QJsonObject &event)>;

    explicit JsonEvents(Sink sink);

    // The first and the last line of a command's run.
    void commandStarted(const QString &command);
    void commandEnded(int status);

    void runBegins(const RunRequest &request) override;
    void engineBegins(ConvertEng &engine, const SourceRun &source) override;
    void engineEnds() override;

    void sourceBegan(int source, SourceStep step) override;
    void titleBegan(const TitleRef &title, SourceStep step) override;
    void titleProgress(const TitleRef &title, SourceStep step, double share) override;
    void titleEnded(const TitleRef &title, JobOutcome outcome, const QString &output) override;
    void sourceRead(int source, bool ejected, const QString &error) override;
    void sourceEnded(int source, SourceEnd end, const QString &cause) override;

private:
    void write(const QJsonObject &event);
    // Under the lock: the source's number in the events, and an entry of its run.
    int numberOf(int source) const { return m_firstNumber + source; }
    const JournalEntry &entryOf(const TitleRef &title) const;
    void sourceReadOnce(int source, bool copied, bool ejected, const QString &error);
    void pollEngine();
    void writeProgress(const TitleRef &title, SourceStep step, int percent, double speed);

    Sink m_sink;
    std::mutex m_lock;    // events come from the front end's, the reading and the runner thread
    std::mutex m_writing; // one event at a time
    RunRequest m_request;
    int m_firstNumber = 1;
    QSet<int> m_sourcesRead;
    ConvertEng *m_engine = nullptr;
    int m_engineSource = -1;
    QList<int> m_jobEntries;
    QTimer m_progressTimer;
    QElapsedTimer m_sinceProgress;
    TitleRef m_progressTitle{-1, -1};
    int m_progressPercent = -1;
};

// The sink that prints each event on out as one line of compact JSON.
JsonEvents::Sink jsonLines(QTextStream &out);
