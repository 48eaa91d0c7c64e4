#include "PictureDamage.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The number after the tag ("dup=12", "time=00:01:02.50" as seconds); -1 without one.
double statusNumber(const QString &line, const QRegularExpression &pattern)
{
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return -1;
    if (pattern.captureCount() == 3)
        return match.captured(1).toInt() * 3600.0 + match.captured(2).toInt() * 60.0 +
               match.captured(3).toDouble();
    return match.captured(1).toDouble();
}

} // namespace

void PictureDamage::readLine(const QByteArray &bytes)
{
    static const QRegularExpression corrupt(
        QStringLiteral("corrupt decoded frame in stream (\\d+)$"));
    static const QRegularExpression failed(
        QStringLiteral("^Error while decoding stream #0:(\\d+):"));
    static const QRegularExpression time(
        QStringLiteral("time=(\\d+):(\\d\\d):(\\d\\d(?:\\.\\d+)?)"));
    static const QRegularExpression dup(QStringLiteral("dup=\\s*(\\d+)"));

    if (m_stopped)
        return;
    const QString line = QString::fromUtf8(bytes).trimmed();
    if (line.startsWith(QLatin1String("Input #")))
        m_inInput = line.startsWith(QLatin1String("Input #0,"));
    else if (line.startsWith(QLatin1String("Output #")))
        m_inInput = false;
    if (line.startsWith(QLatin1String("Stream #"))) {
        readStreamLine(bytes);
        return;
    }
    for (const QRegularExpression *error : {&corrupt, &failed}) {
        const QRegularExpressionMatch match = error->match(line);
        if (match.hasMatch() && m_videoStreams.contains(match.captured(1).toInt())) {
            ++m_pendingFrames;
            return;
        }
    }
    const double position = statusNumber(line, time);
    if (!line.startsWith(QLatin1String("frame=")) || position < 0)
        return;
    const double repeated = std::max(statusNumber(line, dup), 0.0);
    if (m_pendingFrames > 0)
        count(m_pendingFrames + std::max(repeated - m_dup, 0.0));
    m_dup = repeated;
    m_position = position;
    if (m_start < 0 && m_seconds > 0)
        m_start = std::max(position - m_seconds, 0.0);
}

void PictureDamage::finish()
{
    if (m_pendingFrames == 0)
        return;
    count(m_pendingFrames);
    if (m_start < 0)
        m_start = m_position;
}

void PictureDamage::stopCounting()
{
    m_stopped = true;
    m_pendingFrames = 0;
}

void PictureDamage::readStreamLine(const QByteArray &bytes)
{
    static const QRegularExpression video(QStringLiteral("^Stream #(\\d+):(\\d+)\\S*: Video:"));
    static const QRegularExpression rate(QStringLiteral(", (\\d+(?:\\.\\d+)?) fps,"));
    const QString line = QString::fromUtf8(bytes).trimmed();
    const QRegularExpressionMatch match = video.match(line);
    if (!match.hasMatch())
        return;
    if (m_inInput && match.captured(1) == QLatin1String("0"))
        m_videoStreams.insert(match.captured(2).toInt());
    const QRegularExpressionMatch frames = rate.match(line);
    const double fps = frames.hasMatch() ? frames.captured(1).toDouble() : 0;
    if (fps > 0 && (!m_inInput || !m_outputRate)) {
        m_frameSeconds = 1 / fps;
        m_outputRate = !m_inInput;
    }
}

void PictureDamage::count(double frames)
{
    m_seconds += frames * m_frameSeconds;
    m_pendingFrames = 0;
}
