#include "OutputCheck.h"

#include <QRegularExpression>

namespace {

// The length in the description, in seconds; -1 where it gives none.
double durationOf(const QString &log)
{
    static const QRegularExpression duration(
        QStringLiteral("Duration: (\\d+):(\\d\\d):(\\d\\d(?:\\.\\d+)?)"));
    const QRegularExpressionMatch match = duration.match(log);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toInt() * 3600.0 + match.captured(2).toInt() * 60.0 +
           match.captured(3).toDouble();
}

bool hasStream(const QString &log, const QString &type)
{
    const QRegularExpression stream(QStringLiteral("Stream #\\d+:\\d+.*: %1:").arg(type));
    return stream.match(log).hasMatch();
}

} // namespace

double probedSeconds(const QByteArray &probeLog)
{
    return durationOf(QString::fromUtf8(probeLog));
}

bool probedAudio(const QByteArray &probeLog)
{
    return hasStream(QString::fromUtf8(probeLog), QStringLiteral("Audio"));
}

QString outputProblem(const QByteArray &probeLog, double expectedSeconds, bool expectAudio)
{
    const QString log = QString::fromUtf8(probeLog);
    const double seconds = durationOf(log);
    if (!log.contains(QLatin1String("Input #0")) || seconds < 0)
        return QStringLiteral("the file cannot be read");
    if (!hasStream(log, QStringLiteral("Video")))
        return QStringLiteral("no video");
    if (expectAudio && !hasStream(log, QStringLiteral("Audio")))
        return QStringLiteral("no audio");
    const double difference = seconds - expectedSeconds;
    if (expectedSeconds < 0)
        return QString();
    if (difference < -kOutputToleranceSeconds)
        return QStringLiteral("%1 s shorter than the title").arg(-difference, 0, 'f', 1);
    if (difference > kOutputToleranceSeconds)
        return QStringLiteral("%1 s longer than the title").arg(difference, 0, 'f', 1);
    return QString();
}
