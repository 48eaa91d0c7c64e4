#include "TextSubtitles.h"

#include <QFileInfo>

#include <cmath>

namespace {

// "hh:mm:ss,mmm"
QString srtTime(double seconds)
{
    const qint64 ms = std::llround(std::max(seconds, 0.0) * 1000);
    return QStringLiteral("%1:%2:%3,%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

QByteArray srtText(const QList<TextEvent> &events)
{
    QString text;
    int number = 0;
    for (const TextEvent &event : events) {
        if (event.text.isEmpty())
            continue;
        text += QStringLiteral("%1\n%2 --> %3\n%4\n\n")
                    .arg(++number)
                    .arg(srtTime(event.start), srtTime(event.end), event.text);
    }
    return text.toUtf8();
}

QString sidecarPath(const QString &output, const TextTrack &track)
{
    const QFileInfo info(output);
    const QString language = track.language.isEmpty() ? QStringLiteral("und") : track.language;
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('.') + language +
           (track.forcedOnly ? QStringLiteral(".forced.srt") : QStringLiteral(".srt"));
}
