// Converter scripts and the runs of the converter.

#include "ConvertEng.h"

#include "ConverterDialect.h"
#include "ConverterProcess.h"
#include "EngineLog.h"
#include "TickCount.h"

#include <QElapsedTimer>
#include <QFile>

#include <atomic>

namespace {

// How often a run looks for a stop request.
constexpr int kPollMs = 100;

// A path as the converter reads it: a relative path could look like an option or a protocol
// ("-x.VOB", "http:x.VOB"), so it goes through the file protocol.
QString converterFileArgument(const QString &path)
{
    if (path.startsWith(QLatin1Char('/')))
        return path;
    return QStringLiteral("file:") + path;
}

// The tick count, made unique within the process: runs that start within one millisecond (probes
// side by side) take the numbers that follow.
qint32 uniqueTick()
{
    static std::atomic<qint32> last{tickCount() - 1};
    qint32 previous = last.load();
    qint32 next;
    do {
        next = tickCount();
        if (qint32(quint32(next) - quint32(previous)) <= 0)
            next = qint32(quint32(previous) + 1);
    } while (!last.compare_exchange_weak(previous, next));
    return next;
}

} // namespace

QString ConvertEng::makeUniqueName() const
{
    return QString::number(uniqueTick()) + QLatin1Char('_') + QString::number(quintptr(this), 16);
}

QString ConvertEng::makeBatchPath() const
{
    return ConverterProcess::scriptPath(makeUniqueName());
}

QString ConvertEng::writeBatchFile(const QString &source, const QString &arguments,
                                   const QString &output, PictureScan scan) const
{
    const QString path = makeBatchPath() + QStringLiteral(".sh");
    QStringList words;
    if (output.isEmpty()) {
        words = {QStringLiteral("-i"), converterFileArgument(source)};
    } else {
        words = {QStringLiteral("-y"), QStringLiteral("-i"), converterFileArgument(source)};
        words += withScanFilter(converterArgumentWords(m_converterPath, arguments), scan);
        words += converterFileArgument(output);
    }
    return ConverterProcess::writeScript(path, m_converterPath, words) ? path : QString();
}

// Looks at a sample from the middle of a title file, or from its start when its length is unknown.
PictureScan ConvertEng::checkFileScan(const QString &source, double seconds)
{
    return runScan(scanCheckArguments(converterFileArgument(source), qMax(0.0, seconds / 2)), {});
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
    const QStringList all =
        QStringList{QStringLiteral("-y")} + words + QStringList{converterFileArgument(output)};
    return ConverterProcess::writeScript(path, m_converterPath, all) ? path : QString();
}

bool ConvertEng::runProcess(const QString &commandLine, QByteArray *output, ProcessEnd *end,
                            const QString &temporaryOutput, const std::function<QByteArray()> &feed)
{
    const bool probe = m_mode == kModeProbe;
    ConverterProcess converter;
    converter.setStopDelays(probe ? ConverterProcess::kProbeStop
                                  : ConverterProcess::kConversionStop);
    converter.setTemporaryOutput(temporaryOutput);
    if (feed)
        converter.setDataFeed(feed);
    if (m_parseProgress)
        converter.setLineHandler([this](const QByteArray &line) {
            parseStatusLine(line);
            m_damage.readLine(line);
        });
    if (!converter.start(commandLine)) {
        qCDebug(lcEngine, "CreateProcess");
        return false;
    }
    qCDebug(lcEngine, "----- ConvertEng::runProcess -----");

    QElapsedTimer elapsed;
    elapsed.start();
    bool timedOut = false;
    while (converter.poll(kPollMs)) {
        if (m_state == kStateStopping && !m_checking)
            converter.requestStop();
        if (probe && !timedOut && elapsed.elapsed() >= m_probeTimeoutMs) {
            timedOut = true;
            converter.requestStop();
        }
    }
    qCDebug(lcEngine, "----- runProcess : CloseHandle -----");

    // A probe counts only when it ran to its end without a stop request.
    if (output && !timedOut && (m_mode == kModeConvert || m_state == kStateRunning || m_checking))
        *output = converter.output();
    if (end) {
        using Stage = ConverterProcess::StopStage;
        end->exitCode = converter.exitCode();
        end->statusKnown = converter.exitStatusKnown();
        end->stopSent = converter.quitDelivered();
        end->terminated = converter.stopStage() >= Stage::Terminate;
        end->killed = converter.stopStage() == Stage::Kill;
        end->timedOut = timedOut;
        end->errorLine = errorFromOutput(converter.output());
    }
    return true;
}
