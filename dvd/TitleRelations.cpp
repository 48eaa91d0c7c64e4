#include "TitleRelations.h"

#include <algorithm>

namespace {

bool sameCell(const DvdCell &a, const DvdCell &b)
{
    return a.firstSector == b.firstSector && a.lastSector == b.lastSector;
}

// Whether the title's cells, from the first, are those of part.
bool playsAt(const QList<DvdCell> &cells, qsizetype first, const QList<DvdCell> &part)
{
    if (first + part.size() > cells.size())
        return false;
    for (qsizetype i = 0; i < part.size(); ++i) {
        if (!sameCell(cells.at(first + i), part.at(i)))
            return false;
    }
    return true;
}

bool samePlayback(const DvdTitle &a, const DvdTitle &b)
{
    return a.titleSet == b.titleSet && a.cells.size() == b.cells.size() &&
           playsAt(a.cells, 0, b.cells);
}

// Whether a cell starts before the one played before it.
bool jumpsBack(const DvdTitle &title)
{
    for (qsizetype i = 1; i < title.cells.size(); ++i) {
        if (title.cells.at(i).firstSector < title.cells.at(i - 1).firstSector)
            return true;
    }
    return false;
}

bool isCopy(const DvdTitle &title)
{
    return title.scrambled || title.duplicateOf;
}

// The titles whose cells the title plays one after another, in that order; empty where its
// cells are not a row of two or more other titles'.
QList<int> playAllParts(const QList<DvdTitle> &titles, const DvdTitle &whole)
{
    const qsizetype length = whole.cells.size();
    // partAt[end]: the part that ends a row of parts reaching that cell, -1 where none does.
    QList<qsizetype> partAt(length + 1, -1);
    QList<qsizetype> startOf(length + 1, -1);
    startOf[0] = 0;
    for (qsizetype start = 0; start < length; ++start) {
        if (startOf.at(start) < 0)
            continue;
        for (qsizetype t = 0; t < titles.size(); ++t) {
            const DvdTitle &part = titles.at(t);
            if (part.number == whole.number || part.titleSet != whole.titleSet || isCopy(part) ||
                part.cells.isEmpty() || part.cells.size() >= length)
                continue;
            const qsizetype end = start + part.cells.size();
            if (startOf.at(end) < 0 && playsAt(whole.cells, start, part.cells)) {
                startOf[end] = start;
                partAt[end] = t;
            }
        }
    }
    if (startOf.at(length) < 0)
        return {};
    QList<int> parts;
    for (qsizetype end = length; end > 0; end = startOf.at(end))
        parts.prepend(titles.at(partAt.at(end)).number);
    return parts.size() >= 2 ? parts : QList<int>{};
}

qsizetype indexOfTitle(const QList<DvdTitle> &titles, int number)
{
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (titles.at(i).number == number)
            return i;
    }
    return -1;
}

// The play-all title whose parts are the disc's episodes: the main title, or the play-all
// title with the most parts among those that play it; -1 for none.
qsizetype seriesTitle(const DvdDisc &disc)
{
    const qsizetype main = disc.mainTitleIndex();
    if (main < 0 || !disc.titles.at(main).playAllOf.isEmpty())
        return main;
    qsizetype series = -1;
    for (qsizetype i = 0; i < disc.titles.size(); ++i) {
        const QList<int> &parts = disc.titles.at(i).playAllOf;
        if (parts.contains(disc.titles.at(main).number) &&
            (series < 0 || parts.size() > disc.titles.at(series).playAllOf.size()))
            series = i;
    }
    return series;
}

} // namespace

void relateTitles(DvdDisc &disc)
{
    QList<DvdTitle> &titles = disc.titles;
    for (DvdTitle &title : titles) {
        title.duplicateOf = 0;
        title.playAllOf.clear();
        title.scrambled = false;
        title.episode = 0;
    }
    const qsizetype film = disc.navigationFilmIndex();
    for (qsizetype i = 0; i < titles.size(); ++i)
        titles[i].scrambled = i != film && jumpsBack(titles.at(i));

    // Of titles that play alike, the film or else the first is the original.
    QList<qsizetype> order;
    for (qsizetype i = 0; i < titles.size(); ++i)
        order << i;
    if (film >= 0)
        std::stable_partition(order.begin(), order.end(),
                              [film](qsizetype i) { return i == film; });
    for (qsizetype a = 0; a < order.size(); ++a) {
        const DvdTitle &original = titles.at(order.at(a));
        if (isCopy(original) || original.cells.isEmpty())
            continue;
        for (qsizetype b = a + 1; b < order.size(); ++b) {
            DvdTitle &other = titles[order.at(b)];
            if (!isCopy(other) && samePlayback(original, other))
                other.duplicateOf = original.number;
        }
    }

    for (DvdTitle &title : titles) {
        if (!isCopy(title))
            title.playAllOf = playAllParts(titles, title);
    }

    const qsizetype series = seriesTitle(disc);
    if (series < 0)
        return;
    const QList<int> parts = titles.at(series).playAllOf;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        DvdTitle &part = titles[indexOfTitle(titles, parts.at(k))];
        if (part.episode == 0)
            part.episode = int(k) + 1;
    }
}
