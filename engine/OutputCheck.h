#pragma once

#include <QByteArray>
#include <QString>

// A converted file may fall short of its source although the converter ended well: a damaged
// disc, a converter that stopped early, a track that went missing.
constexpr double kOutputToleranceSeconds = 1.0;

// What is wrong with a converted file, read from the converter's description of it (the log of
// "-i FILE" with no output): "" for a readable file with video, with audio where the source has
// audio, and within kOutputToleranceSeconds of the expected length; otherwise a short cause such
// as "no audio" or "12.0 s shorter than the title".
QString outputProblem(const QByteArray &probeLog, double expectedSeconds, bool expectAudio);
