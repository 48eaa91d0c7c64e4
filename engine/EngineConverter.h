#pragma once

#include "ConvertJob.h"
#include "ConverterRun.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class ActivityLog;

// The engine's runs of the converter: each logged, and each passed the engine's stop request
// unless a check holds it off. Runner thread only.
class EngineConverter
{
public:
    EngineConverter(const QString &program, ActivityLog *log,
                    const std::atomic<EngineState> &state);

    const QString &program() const { return m_program; }
    // Runs the converter with the arguments to its end; false when it could not start.
    // temporaryOutput is the file that the run writes, removed should the application have to
    // end at once. With feed, the converter reads its input on descriptor 3 from what feed gives.
    bool run(const QStringList &arguments, QByteArray *output = nullptr, ProcessEnd *end = nullptr,
             const QString &temporaryOutput = QString(),
             const std::function<QByteArray()> &feed = {});
    // The converter's description of a file (the log of "-i FILE" with no output). A probe is
    // given little time, and its output counts only when it ran to its end without a stop
    // request, unless a check runs it.
    QByteArray probe(const QString &source);
    // Runs check to its end despite a stop request: the run it checks stopped already.
    template <typename Check> auto unstopped(Check &&check)
    {
        m_checking = true;
        auto result = check();
        m_checking = false;
        return result;
    }
    // Where a conversion's status lines go while it runs; none for the other runs.
    void setLineReader(std::function<void(const QByteArray &line)> reader)
    {
        m_lineReader = std::move(reader);
    }

private:
    bool runConverter(const QStringList &arguments, bool probe, QByteArray *output, ProcessEnd *end,
                      const QString &temporaryOutput, const std::function<QByteArray()> &feed);

    QString m_program;
    ActivityLog *m_log;
    const std::atomic<EngineState> &m_state;
    bool m_checking = false;
    std::function<void(const QByteArray &line)> m_lineReader;
};
