// The runs of the converter, each started directly with its argument vector.

#include "ConvertEng.h"

#include "ActivityLog.h"
#include "ConverterCommand.h"
#include "ConverterProcess.h"
#include "EngineLog.h"
#include "OutputCheck.h"
#include "SectionPictureFlags.h"
#include "SoftTelecine.h"

void ConvertEng::logActivity(const QString &line) const
{
    if (m_activityLog)
        m_activityLog->write(line);
}

// Builds the shell script for each run of the converter and carries the run out. The write
// functions choose the words, leave the writing to ConverterProcess and return the script's path,
// or an empty string when writing failed; whoever runs the script deletes it. Conversions and
// checks pass through runProcess, while probes enter runConverter directly. There a run is tied to
// the engine: its lines feed the progress and damage records, and the engine's state decides when
// it must stop.
QString ConvertEng::makeUniqueName() const
{
    return uniqueRunName(this);
}

QString ConvertEng::workFilePath(const QString &suffix) const
{
    return ConverterProcess::scriptFolder() + QStringLiteral("/mconv") + makeUniqueName() + suffix;
}

// Looks at a sample from the middle of a title file, or from its start when its length is unknown.
std::optional<PictureScan> ConvertEng::checkFileScan(const QString &source, double seconds)
{
    const std::optional<PictureScan> scan =
        runScan(scanCheckArguments(converterFileArgument(source), qMax(0.0, seconds / 2)), {});
    if (!scan)
        return scan;
    return withSoftFilm(*scan, SectionPictureFlags::readFile(source));
}

QByteArray ConvertEng::checkLog(const QString &output)
{
    QByteArray log;
    runProcess(outputCheckArguments(converterFileArgument(output)), &log);
    return log;
}

QStringList ConvertEng::titleRunArguments(const QStringList &words, const QString &output)
{
    // Status lines ten times a second: damaged pictures are placed by the status line that
    // follows them, and a title converts many times faster than it plays.
    return QStringList{QStringLiteral("-y"), QStringLiteral("-stats_period"),
                       QStringLiteral("0.1")} +
           words + QStringList{converterFileArgument(output)};
}

bool ConvertEng::runProcess(const QStringList &arguments, QByteArray *output, ProcessEnd *end,
                            const QString &temporaryOutput, const std::function<QByteArray()> &feed)
{
    return runConverter(arguments, false, output, end, temporaryOutput, feed);
}

// A probe is given little time, and its output counts only when it ran to its end without a stop
// request, unless a check runs it.
bool ConvertEng::runConverter(const QStringList &arguments, bool probe, QByteArray *output,
                              ProcessEnd *end, const QString &temporaryOutput,
                              const std::function<QByteArray()> &feed)
{
    ConverterRun run;
    run.probe = probe;
    run.temporaryOutput = temporaryOutput;
    run.feed = feed;
    if (m_parseProgress)
        run.onLine = [this](const QByteArray &line) {
            parseStatusLine(line);
            if (m_stopRequested)
                m_damage.stopCounting();
            else
                m_damage.readLine(line);
        };
    run.stopWanted = [this] { return m_state == EngineState::Stopping && !m_checking; };
    const QString commandLine =
        m_activityLog ? shellCommandLine(m_converterPath, arguments) : QString();
    QByteArray wholeOutput;
    ProcessEnd ended;
    if (!run.run(m_converterPath, arguments, &wholeOutput, &ended)) {
        logActivity(QStringLiteral("The converter could not start: ") + commandLine);
        if (end)
            *end = ended;
        return false;
    }
    if (m_activityLog)
        m_activityLog->writeConverterRun(commandLine, wholeOutput, ended.exitCode);
    if (end)
        *end = ended;
    if (output && (!probe || m_state == EngineState::Running || m_checking))
        *output = wholeOutput;
    return true;
}
