#include "DvdDisc.h"

#include <QStringList>

#include <cmath>

qsizetype DvdDisc::mainTitleIndex() const
{
    qsizetype main = -1;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (main < 0 || titles.at(i).seconds > titles.at(main).seconds)
            main = i;
    }
    return main;
}

bool DvdDisc::isMinorTitle(qsizetype index) const
{
    return titles.at(index).seconds < kShortTitleSeconds && index != mainTitleIndex();
}

QString clockTime(double seconds)
{
    const long long total = std::llround(qMax(0.0, seconds));
    return QStringLiteral("%1:%2:%3")
        .arg(total / 3600, 2, 10, QLatin1Char('0'))
        .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(total % 60, 2, 10, QLatin1Char('0'));
}

QString audioLanguages(const DvdTitle &title)
{
    QStringList languages;
    for (const DvdAudioTrack &track : title.audio)
        languages << (track.language.isEmpty() ? QStringLiteral("?") : track.language);
    return languages.join(QStringLiteral(", "));
}
