/*
 * Describes a disc that was read as one JSON object, with its label, source, suggested name and
 * titles. The caller chooses which readable titles appear, while the unreadable ones are merged in
 * among them by number. Keys for special cases are written only where they apply, so a reader has
 * to treat a missing key as "no".
 */
#include "DiscJson.h"

#include "LibraryNaming.h"

#include <QJsonArray>

#include <climits>
#include <cmath>

namespace {

// Seconds to the millisecond, so that 4.0 stays 4 and no float noise shows.
double milliseconds(double seconds)
{
    // 12.3456 becomes 12345.6, is rounded to 12346 and gives 12.346. The frame rate goes through
    // here as well.
    return std::round(seconds * 1000) / 1000;
}

// main and selected are passed in because they follow from the whole disc, not from the title
// alone.
QJsonObject titleToJson(const DvdTitle &title, bool main, bool selected)
{
    QJsonArray chapters;
    for (double start : title.chapterStarts)
        chapters.append(milliseconds(start));
    QJsonArray audio;
    for (const DvdAudioTrack &track : title.audio)
        audio.append(QJsonObject{{QStringLiteral("language"), track.language},
                                 {QStringLiteral("codec"), track.codec},
                                 {QStringLiteral("channels"), track.channels},
                                 {QStringLiteral("streamId"), track.streamId}});
    QJsonArray subtitles;
    for (const DvdSubtitleTrack &track : title.subtitles)
        subtitles.append(QJsonObject{{QStringLiteral("language"), track.language},
                                     {QStringLiteral("streamId"), track.streamId}});
    QJsonObject object{{QStringLiteral("number"), title.number},
                       {QStringLiteral("titleSet"), title.titleSet},
                       {QStringLiteral("seconds"), milliseconds(title.seconds)},
                       {QStringLiteral("chapters"), chapters},
                       {QStringLiteral("angles"), title.angles},
                       {QStringLiteral("standard"), title.standard},
                       {QStringLiteral("aspect"), title.aspect},
                       {QStringLiteral("fps"), milliseconds(title.fps)},
                       {QStringLiteral("audio"), audio},
                       {QStringLiteral("subtitles"), subtitles},
                       {QStringLiteral("main"), main},
                       {QStringLiteral("selected"), selected}};
    // 0 means that the title repeats no other; episode below uses 0 in the same way.
    if (title.duplicateOf)
        object.insert(QStringLiteral("duplicateOf"), title.duplicateOf);
    if (!title.playAllOf.isEmpty()) {
        QJsonArray parts;
        for (int number : title.playAllOf)
            parts.append(number);
        object.insert(QStringLiteral("playAllOf"), parts);
    }
    if (title.scrambled)
        object.insert(QStringLiteral("scrambled"), true);
    if (title.episode)
        object.insert(QStringLiteral("episode"), title.episode);
    return object;
}

// The "unreadable" key, which titleToJson does not write, tells the two kinds of entry apart.
QJsonObject unreadableToJson(const DvdUnreadableTitle &title)
{
    return {{QStringLiteral("number"), title.number},
            {QStringLiteral("titleSet"), title.titleSet},
            {QStringLiteral("unreadable"), true},
            {QStringLiteral("cause"), title.cause}};
}

} // namespace

QJsonObject discToJson(const DvdDisc &disc, const QList<qsizetype> &titleIndexes)
{
    QJsonArray titles;
    const QList<qsizetype> selected = disc.selectedTitleIndexes();
    qsizetype unreadable = 0;
    // Adds the unreadable titles numbered below the given one and remembers where it stopped. With
    // readable titles 1, 3 and 4 and unreadable 2 and 5, the call for 3 adds 2 and the last call
    // adds 5. This needs both lists in rising order.
    const auto addUnreadableBefore = [&](int number) {
        for (; unreadable < disc.unreadableTitles.size() &&
               disc.unreadableTitles.at(unreadable).number < number;
             ++unreadable)
            titles.append(unreadableToJson(disc.unreadableTitles.at(unreadable)));
    };
    for (qsizetype index : titleIndexes) {
        addUnreadableBefore(disc.titles.at(index).number);
        titles.append(titleToJson(disc.titles.at(index), index == disc.mainTitleIndex(),
                                  selected.contains(index)));
    }
    // No title number reaches INT_MAX, so this adds whatever is left, which is every unreadable
    // title when titleIndexes is empty.
    addUnreadableBefore(INT_MAX);
    return {{QStringLiteral("label"), disc.label},
            {QStringLiteral("source"), disc.source},
            {QStringLiteral("suggestedName"), suggestedNaming(disc).toJson()},
            {QStringLiteral("titles"), titles}};
}
