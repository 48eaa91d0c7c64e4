/*
 * Runs the converter for the engine and logs each run when there is a log. run and probe both go
 * through runConverter, which gives the run its stop test, line reader and feed, then hands back
 * its output and end. The stop test reads the engine's shared state afresh each time it is asked.
 */
#include "EngineConverter.h"

#include "ActivityLog.h"
#include "ConverterCommand.h"

EngineConverter::EngineConverter(const QString &program, ActivityLog *log,
                                 const std::atomic<EngineState> &state)
    : m_program(program), m_log(log), m_state(state)
{
}

bool EngineConverter::run(const QStringList &arguments, QByteArray *output, ProcessEnd *end,
                          const QString &temporaryOutput, const std::function<QByteArray()> &feed)
{
    return runConverter(arguments, false, output, end, temporaryOutput, feed);
}

QByteArray EngineConverter::probe(const QString &source)
{
    // Stays empty when the converter could not start or the output did not count, so an empty
    // result is the caller's only sign of failure.
    QByteArray output;
    runConverter(probeArguments(source), true, &output, nullptr, QString(), {});
    return output;
}

bool EngineConverter::runConverter(const QStringList &arguments, bool probe, QByteArray *output,
                                   ProcessEnd *end, const QString &temporaryOutput,
                                   const std::function<QByteArray()> &feed)
{
    ConverterRun run;
    run.probe = probe;
    run.temporaryOutput = temporaryOutput;
    run.feed = feed;
    run.onLine = m_lineReader;
    run.stopWanted = [this] { return m_state == EngineState::Stopping && !m_checking; };
    const QString commandLine = m_log ? shellCommandLine(m_program, arguments) : QString();
    QByteArray wholeOutput;
    ProcessEnd ended;
    if (!run.run(m_program, arguments, &wholeOutput, &ended)) {
        if (m_log)
            m_log->write(QStringLiteral("The converter could not start: ") + commandLine);
        if (end)
            *end = ended;
        return false;
    }
    if (m_log)
        m_log->writeConverterRun(commandLine, wholeOutput, ended.exitCode);
    if (end)
        *end = ended;
    // A stop request that comes during a probe leaves the caller's output untouched, so a
    // description cut short is not taken for a whole one.
    if (output && (!probe || m_state == EngineState::Running || m_checking))
        *output = wholeOutput;
    return true;
}
