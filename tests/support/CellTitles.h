#pragma once

#include <QList>
#include <QString>

#include <map>

// Titles of many short cells, each encoded on its own so that its timestamps restart, whose sound
// runs a little longer than its pictures, as real encoders leave it. Each picture carries its
// number as a row of black and white blocks across its top; each cell's sound is a tone burst
// from its kBurstPicture-th picture on, then silence, in 5.1 AC-3 (surround, which a preset that
// keeps surround copies beside the converted stream).

constexpr int kPicturesPerCell = 12;
constexpr int kBurstPicture = 3;
constexpr double kOverhang = 0.012; // seconds of sound past each cell's pictures

// Authors a DVD folder of one title of cells in a standard ("NTSC" or "PAL"), one chapter each;
// the first cell's sound starts about lead seconds ahead of its pictures (as the encoder places
// them). The cells' files stay in work as "<standard>-cell<N>.mpg". With a subtitlePicture, each
// cell carries one subtitle (a white box) shown from that picture of the cell for
// kSubtitlePictures pictures. The cells of unmarked (numbered from 0) start no chapter: they go on
// with the one before, as the other angles of an angle block do.
bool authorCells(const QString &folder, const QString &standard, int cells, double lead,
                 const QString &work, int subtitlePicture = -1, const QList<int> &unmarked = {});

constexpr int kSubtitlePictures = 4;

// When each picture number first shows in a video file, in seconds.
std::map<int, double> pictureTimes(const QString &video);

// When each tone burst of the file's audio stream (0 for the first) starts, in seconds from the
// stream's start at streamStart: sound after a silence of at least 100 ms.
QList<double> burstStarts(const QString &video, double streamStart, int stream = 0);

// How a cell's own file has its sound: how far its first audio frame comes ahead of its first
// picture, and how far the burst comes after its picture, in seconds.
struct AuthoredTiming
{
    double lead = 0;
    double offset = 0;
};
AuthoredTiming authoredTiming(const QString &cell, double fps);

// The times of the key frames of the file's first video stream, in seconds.
QList<double> keyFrameTimes(const QString &video);

// The time of the start of the file's audio stream (0 for the first), in seconds.
double audioStartTime(const QString &file, int stream = 0);
