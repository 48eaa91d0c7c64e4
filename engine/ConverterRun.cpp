#include "ConverterRun.h"

#include "ConverterProcess.h"
#include "EngineLog.h"
#include "TickCount.h"

#include <QElapsedTimer>

#include <atomic>

namespace {

// How often a run looks for a stop request.
constexpr int kPollMs = 100;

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

QString converterFileArgument(const QString &path)
{
    if (path.startsWith(QLatin1Char('/')))
        return path;
    return QStringLiteral("file:") + path;
}

QString uniqueRunName(const void *owner)
{
    return QString::number(uniqueTick()) + QLatin1Char('_') + QString::number(quintptr(owner), 16);
}

QStringList probeArguments(const QString &source)
{
    return {QStringLiteral("-i"), converterFileArgument(source)};
}

bool ConverterRun::run(const QString &program, const QStringList &arguments, QByteArray *output,
                       ProcessEnd *end) const
{
    ConverterProcess converter;
    converter.setStopDelays(probe ? ConverterProcess::kProbeStop
                                  : ConverterProcess::kConversionStop);
    converter.setTemporaryOutput(temporaryOutput);
    if (feed)
        converter.setDataFeed(feed);
    if (onLine)
        converter.setLineHandler(onLine);
    if (!converter.start(program, arguments)) {
        qCDebug(lcEngine, "CreateProcess");
        return false;
    }

    QElapsedTimer elapsed;
    elapsed.start();
    bool timedOut = false;
    while (converter.poll(kPollMs)) {
        if (stopWanted && stopWanted())
            converter.requestStop();
        if (probe && !timedOut && elapsed.elapsed() >= timeoutMs) {
            timedOut = true;
            converter.requestStop();
        }
    }
    if (output && !timedOut)
        *output = converter.output();
    if (end) {
        using Stage = ConverterProcess::StopStage;
        end->exitCode = converter.exitCode();
        end->statusKnown = converter.exitStatusKnown();
        end->stopSent = converter.quitDelivered();
        end->terminated = converter.stopStage() >= Stage::Terminate;
        end->killed = converter.stopStage() == Stage::Kill;
        end->timedOut = timedOut;
        end->failure = failureFromOutput(converter.output());
    }
    return true;
}
