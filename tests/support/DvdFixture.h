#pragma once

#include <QList>
#include <QString>

// The system's FFmpeg, for making test titles.
QString ffmpegProgram();

// Writes a DVD title file (MPEG-2 video, AC-3 audio, NTSC DVD program stream) of the given
// length with FFmpeg; returns false when FFmpeg failed.
bool makeDvdTitle(const QString &path, double seconds);

// Authors a DVD-Video folder (VIDEO_TS with one title set per entry of titleSeconds) with
// dvdauthor; work is a folder for the intermediate files.
bool authorDvdFolder(const QString &folder, const QList<double> &titleSeconds, const QString &work);

// What ffprobe reports of a media file; empty codecs and a duration of 0 when it cannot read it.
struct MediaInfo
{
    QString videoCodec;
    QString audioCodec;
    double duration = 0;
};
MediaInfo probeMedia(const QString &path);
