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

MediaFacts probedFacts(const QByteArray &probeLog)
{
    const QString log = QString::fromUtf8(probeLog);
    MediaFacts facts;
    facts.seconds = durationOf(log);
    facts.readable = log.contains(QLatin1String("Input #0")) && facts.seconds >= 0;
    facts.video = hasStream(log, QStringLiteral("Video"));
    facts.audio = hasStream(log, QStringLiteral("Audio"));
    return facts;
}

QString outputProblem(const MediaFacts &facts, double expectedSeconds, bool expectAudio)
{
    if (!facts.readable)
        return QStringLiteral("the file cannot be read");
    if (!facts.video)
        return QStringLiteral("no video");
    if (expectAudio && !facts.audio)
        return QStringLiteral("no audio");
    if (expectedSeconds < 0)
        return QString();
    const double difference = facts.seconds - expectedSeconds;
    if (difference < -kOutputToleranceSeconds)
        return QStringLiteral("%1 s shorter than the title").arg(-difference, 0, 'f', 1);
    if (difference > kOutputToleranceSeconds)
        return QStringLiteral("%1 s longer than the title").arg(difference, 0, 'f', 1);
    return QString();
}

QString outputProblem(const QByteArray &probeLog, double expectedSeconds, bool expectAudio)
{
    return outputProblem(probedFacts(probeLog), expectedSeconds, expectAudio);
}
