#pragma once

#include "ConvertJob.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

// A title file and what its probe found.
struct ProbedFile
{
    QString path;
    TitleInfo info;
};

// Title files probed by the converter for their duration and video format, several side by side,
// on a runner thread of its own.
class TitleFileProbes
{
public:
    TitleFileProbes();
    // Owners destroy the probes only once the runner has ended, so this waits briefly.
    ~TitleFileProbes();
    TitleFileProbes(const TitleFileProbes &) = delete;
    TitleFileProbes &operator=(const TitleFileProbes &) = delete;

    // Forgets the files and results of the last probes; not while the runner works.
    void clear();
    // False when the file is listed already.
    bool addFile(const QString &path);
    // Adds the title files with the extension ext that the walk finds under folder.
    void addFolder(const QString &ext, const QString &folder);
    QStringList files() const;

    bool start();
    // Running -> stopping; false when the runner was not running. Probes under way are given up.
    bool requestStop();
    EngineState state() const { return m_state; }
    bool hasEnded() const { return m_state > EngineState::Stopping; }
    // Blocks until the runner has ended, for owners with nothing else to do meanwhile; not from
    // two threads at once.
    void waitForEnd();

    // How many files have been probed so far.
    qsizetype probedCount() const;
    // The files whose probe ended, in the order they were added.
    QList<ProbedFile> results() const;

    // A title file that does not answer within this time counts as unreadable.
    void setTimeout(int ms) { m_timeoutMs = ms; }
    void setProbesAtOnce(int count) { m_probesAtOnce = count; }
    void setConverterPath(const QString &path) { m_converterPath = path; }

    // The duration and video format texts as the converter printed them.
    static TitleInfo titleInfoFromProbe(const QString &output);

private:
    void probeAll();
    void probe(int index);

    mutable std::mutex m_lock; // guards the files and the results
    QStringList m_files;
    QSet<QString> m_listed;
    std::map<int, TitleInfo> m_results; // by the file's index
    std::thread m_runner;
    std::atomic<EngineState> m_state{EngineState::Idle};
    QString m_converterPath;
    int m_timeoutMs = 30000;
    int m_probesAtOnce = QThread::idealThreadCount();
};
