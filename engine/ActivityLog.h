#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <mutex>

// What one conversion run did, for finding out why it failed: the converter's command lines and
// what it printed, and the engine's decisions (picture check, skipped blocks, output check). One
// file per run in the data folder's "logs"; the last runs' logs are kept, older ones go.
class ActivityLog
{
public:
    static constexpr int kKeptRuns = 20;

    // Starts the log of a run that begins now; a log that cannot be made is left empty.
    ActivityLog();
    ActivityLog(const ActivityLog &) = delete;
    ActivityLog &operator=(const ActivityLog &) = delete;

    static QString folder();
    // The file; empty when it could not be made.
    QString path() const { return m_path; }

    // Adds a line with the time; safe from any thread.
    void write(const QString &line);
    // A run of the converter: its command line, then what it printed, its progress lines but the
    // last left out.
    void writeConverterRun(const QString &commandLine, const QByteArray &output, int exitCode);

private:
    void removeOldLogs() const;

    std::mutex m_lock;
    QFile m_file;
    QString m_path;
};
