// Converter scripts and the runs of the converter.

#include "ConvertEng.h"

#include "ActivityLog.h"
#include "ConverterDialect.h"
#include "ConverterProcess.h"
#include "EngineLog.h"
#include "SectionPictureFlags.h"
#include "SoftTelecine.h"
#include "SourceAudio.h"

#include <QFile>

namespace {

// The command that a converter script runs, as its last line says.
QString scriptCommand(const QString &script)
{
    QFile file(script);
    if (!file.open(QIODevice::ReadOnly))
        return script;
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    QString command = QString::fromUtf8(lines.constLast());
    if (command.startsWith(QLatin1String("exec ")))
        command.remove(0, 5);
    return command;
}

} // namespace

void ConvertEng::logActivity(const QString &line) const
{
    if (m_activityLog)
        m_activityLog->write(line);
}

QString ConvertEng::makeUniqueName() const
{
    return uniqueRunName(this);
}

QString ConvertEng::makeBatchPath() const
{
    return ConverterProcess::scriptPath(makeUniqueName());
}

QString ConvertEng::writeBatchFile(const QString &source, const QString &arguments,
                                   const QString &output, PictureScan scan,
                                   const PictureArea &area) const
{
    const QString path = makeBatchPath() + QStringLiteral(".sh");
    QStringList words;
    if (output.isEmpty()) {
        words = {QStringLiteral("-i"), converterFileArgument(source)};
    } else {
        words = {QStringLiteral("-y"), QStringLiteral("-i"), converterFileArgument(source)};
        const QStringList preset = converterArgumentWords(m_converterPath, arguments);
        words += sourceAudioMaps(preset) + pictureRateWords(scan, preset) +
                 withScanFilter(withCrop(preset, area), scan);
        words += converterFileArgument(output);
    }
    return ConverterProcess::writeScript(path, m_converterPath, words) ? path : QString();
}

// Looks at a sample from the middle of a title file, or from its start when its length is unknown.
PictureScan ConvertEng::checkFileScan(const QString &source, double seconds)
{
    return withSoftFilm(
        runScan(scanCheckArguments(converterFileArgument(source), qMax(0.0, seconds / 2)), {}),
        SectionPictureFlags::readFile(source));
}

QByteArray ConvertEng::checkLog(const QString &output)
{
    const QString script = makeBatchPath() + QStringLiteral(".sh");
    QByteArray log;
    if (ConverterProcess::writeScript(script, m_converterPath,
                                      outputCheckArguments(converterFileArgument(output))))
        runProcess(script, &log);
    QFile::remove(script);
    return log;
}

QString ConvertEng::writeTitleBatchFile(const QString &path, const QStringList &words,
                                        const QString &output) const
{
    // Status lines ten times a second: damaged pictures are placed by the status line that
    // follows them, and a title converts many times faster than it plays.
    const QStringList all =
        QStringList{QStringLiteral("-y"), QStringLiteral("-stats_period"), QStringLiteral("0.1")} +
        words + QStringList{converterFileArgument(output)};
    return ConverterProcess::writeScript(path, m_converterPath, all) ? path : QString();
}

bool ConvertEng::runProcess(const QString &commandLine, QByteArray *output, ProcessEnd *end,
                            const QString &temporaryOutput, const std::function<QByteArray()> &feed)
{
    return runConverter(commandLine, false, output, end, temporaryOutput, feed);
}

// A probe is given little time, and its output counts only when it ran to its end without a stop
// request, unless a check runs it.
bool ConvertEng::runConverter(const QString &script, bool probe, QByteArray *output,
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
    const QString commandLine = m_activityLog ? scriptCommand(script) : QString();
    QByteArray wholeOutput;
    ProcessEnd ended;
    if (!run.run(script, &wholeOutput, &ended)) {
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
