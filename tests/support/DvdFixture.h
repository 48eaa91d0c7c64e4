#pragma once

#include <QString>

// The system's FFmpeg, for making test titles.
QString ffmpegProgram();

// Writes a DVD title file (MPEG-2 video, AC-3 audio, NTSC DVD program stream) of the given
// length with FFmpeg; returns false when FFmpeg failed.
bool makeDvdTitle(const QString &path, double seconds);
