#include "DvdDisc.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace {

// The longest title (the first of equals) among those that pass; -1 when none does.
template <typename Pass> qsizetype longestTitle(const QList<DvdTitle> &titles, Pass passes)
{
    qsizetype longest = -1;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (passes(titles.at(i)) &&
            (longest < 0 || titles.at(i).seconds > titles.at(longest).seconds))
            longest = i;
    }
    return longest;
}

// "1–3" for a run of numbers, else "2, 5".
QString numberList(const QList<int> &numbers)
{
    bool run = numbers.size() > 1;
    for (qsizetype i = 1; i < numbers.size(); ++i)
        run = run && numbers.at(i) == numbers.at(i - 1) + 1;
    if (run)
        return QStringLiteral("%1\u2013%2").arg(numbers.first()).arg(numbers.last());
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(QStringLiteral(", "));
}

} // namespace

qsizetype DvdDisc::navigationFilmIndex() const
{
    const qsizetype longest = longestTitle(titles, [](const DvdTitle &) { return true; });
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (titles.at(i).number == navigationTitle)
            return titles.at(i).seconds >= titles.at(longest).seconds / 10 ? i : -1;
    }
    return -1;
}

qsizetype DvdDisc::mainTitleIndex() const
{
    const qsizetype film = navigationFilmIndex();
    if (film >= 0)
        return film;
    const qsizetype inOrder = longestTitle(
        titles, [](const DvdTitle &title) { return !title.scrambled && !title.duplicateOf; });
    return inOrder >= 0 ? inOrder : longestTitle(titles, [](const DvdTitle &) { return true; });
}

QList<qsizetype> DvdDisc::selectedTitleIndexes() const
{
    QList<qsizetype> episodes;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (titles.at(i).episode > 0)
            episodes << i;
    }
    if (!episodes.isEmpty())
        return episodes;
    const qsizetype main = mainTitleIndex();
    return main >= 0 ? QList<qsizetype>{main} : QList<qsizetype>{};
}

bool DvdDisc::isMinorTitle(qsizetype index) const
{
    const DvdTitle &title = titles.at(index);
    if (index == mainTitleIndex() || title.episode > 0)
        return false;
    return title.seconds < kShortTitleSeconds || title.duplicateOf || title.scrambled;
}

QString titleMark(const DvdTitle &title)
{
    if (title.episode > 0)
        return QCoreApplication::translate("DvdDisc", "Episode %1").arg(title.episode);
    if (!title.playAllOf.isEmpty())
        return QCoreApplication::translate("DvdDisc", "Play all: %1")
            .arg(numberList(title.playAllOf));
    if (title.duplicateOf)
        return QCoreApplication::translate("DvdDisc", "Duplicate of %1").arg(title.duplicateOf);
    if (title.scrambled)
        return QCoreApplication::translate("DvdDisc", "Scrambled copy");
    return QString();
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
