#include "OutputCheck.h"

#include <QRegularExpression>

#include <algorithm>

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

// The position in the last status line ("time=00:01:02.50"); -1 where there is none.
double lastStatusTime(const QString &log)
{
    static const QRegularExpression time(
        QStringLiteral("time=(-?\\d+):(\\d\\d):(\\d\\d(?:\\.\\d+)?)"));
    QRegularExpressionMatch last;
    for (const QRegularExpressionMatch &match : time.globalMatch(log))
        last = match;
    if (!last.hasMatch())
        return -1;
    const double seconds = last.captured(1).toInt() * 3600.0 + last.captured(2).toInt() * 60.0 +
                           last.captured(3).toDouble();
    return std::max(seconds, 0.0);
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

QStringList outputCheckArguments(const QString &file)
{
    return {QStringLiteral("-hide_banner"),
            QStringLiteral("-nostdin"),
            QStringLiteral("-i"),
            file,
            QStringLiteral("-map"),
            QStringLiteral("0:v?"),
            QStringLiteral("-map"),
            QStringLiteral("0:a?"),
            QStringLiteral("-c"),
            QStringLiteral("copy"),
            QStringLiteral("-f"),
            QStringLiteral("null"),
            QStringLiteral("-")};
}

MediaFacts probedFacts(const QByteArray &probeLog)
{
    const QString log = QString::fromUtf8(probeLog);
    MediaFacts facts;
    const double streamed = lastStatusTime(log);
    facts.seconds = streamed >= 0 ? streamed : durationOf(log);
    facts.readable = log.contains(QLatin1String("Input #0")) && facts.seconds >= 0;
    facts.video = hasStream(log, QStringLiteral("Video"));
    facts.audio = hasStream(log, QStringLiteral("Audio"));
    return facts;
}

ShownText outputFault(const MediaFacts &facts, double expectedSeconds, bool expectAudio)
{
    if (!facts.readable)
        return ShownText("OutputCheck",
                         QT_TRANSLATE_NOOP("OutputCheck", "the file cannot be read"));
    if (!facts.video)
        return ShownText("OutputCheck", QT_TRANSLATE_NOOP("OutputCheck", "no video"));
    if (expectAudio && !facts.audio)
        return ShownText("OutputCheck", QT_TRANSLATE_NOOP("OutputCheck", "no audio"));
    if (expectedSeconds < 0)
        return ShownText();
    const double difference = facts.seconds - expectedSeconds;
    if (difference < -kOutputToleranceSeconds)
        return ShownText("OutputCheck",
                         QT_TRANSLATE_NOOP("OutputCheck", "%1 s shorter than the title"))
            .arg(ShownText::number(-difference, 1));
    if (difference > kOutputToleranceSeconds)
        return ShownText("OutputCheck",
                         QT_TRANSLATE_NOOP("OutputCheck", "%1 s longer than the title"))
            .arg(ShownText::number(difference, 1));
    return ShownText();
}

QString outputProblem(const MediaFacts &facts, double expectedSeconds, bool expectAudio)
{
    return outputFault(facts, expectedSeconds, expectAudio).english();
}

QString outputProblem(const QByteArray &probeLog, double expectedSeconds, bool expectAudio)
{
    return outputProblem(probedFacts(probeLog), expectedSeconds, expectAudio);
}
