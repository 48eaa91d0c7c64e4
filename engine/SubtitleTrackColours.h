#pragma once

#include "DvdDisc.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>

// The colours and picture size that a DVD subtitle track of an MP4 tells its players: the
// DecoderSpecificInfo of its "mp4s" sample entry (object type 0xE0) holds the 16 palette entries
// as 0x00YYCrCb, big-endian, and its track header the size of the picture the subpictures are
// placed on. The converter copies the subpictures without either.
struct SubtitleTrackColours
{
    QList<uint32_t> palette;
    QSize size;
};

// A title's colours: its program chain's palette, and the full picture of its standard, on which
// a DVD places its subpictures whatever the size of its video.
SubtitleTrackColours subtitleColours(const DvdTitle &title);

// The movie box with every DVD subtitle track given the colours; with its chunk offsets of media
// at or after mediaMovesFrom moved by how much the box grew (its own size, when it lies before
// the media). Empty when the box is not one that reads this way or an offset would not fit.
QByteArray withSubtitleColours(const QByteArray &movie, const SubtitleTrackColours &colours,
                               qint64 mediaMovesFrom);

// Gives the DVD subtitle tracks of the MP4 file the colours; a movie box ahead of the media
// makes the file be written anew. "" on success (also for a file without such tracks), else
// why the file was left as it was.
QString writeSubtitleColours(const QString &path, const SubtitleTrackColours &colours);
