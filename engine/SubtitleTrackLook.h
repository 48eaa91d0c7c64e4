#pragma once

#include "BlackBars.h"
#include "DvdDisc.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>

// How the DVD subtitle tracks of an MP4 show: the colours they pick from and the picture they are
// placed on. The converter copies the subpictures without either; players read the palette from
// the DecoderSpecificInfo of the track's "mp4s" sample entry (object type 0xE0: 16 entries of
// 0x00YYCrCb, big-endian) and the size of the picture from its track header.
struct SubtitleTrackLook
{
    QList<uint32_t> palette;
    // The part of the subpictures' raster (720 wide, 480 or 576 high) that the video shows: all
    // of it, or what a crop keeps.
    QRect picture;
};

// A title's look: its program chain's palette, and the part of the raster the crop keeps of its
// pictures (all of it where area crops nothing).
SubtitleTrackLook subtitleTrackLook(const DvdTitle &title, const PictureArea &area);

// The movie box with every DVD subtitle track given the look; with its chunk offsets of media
// at or after mediaMovesFrom moved by how much the box grew (its own size, when it lies before
// the media). Empty when the box is not one that reads this way or an offset would not fit.
QByteArray withSubtitleLook(const QByteArray &movie, const SubtitleTrackLook &look,
                            qint64 mediaMovesFrom);

// Gives the DVD subtitle tracks of the MP4 file the look, their subpictures moved into the
// picture shown; a movie box ahead of the media makes the file be written anew. "" on success
// (also for a file without such tracks), else why the file was left as it was.
QString writeSubtitleLook(const QString &path, const SubtitleTrackLook &look);
