#pragma once

#include "ShownText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A converted file may fall short of its source although the converter ended well: a damaged
// disc, a converter that stopped early, a track that went missing.
constexpr double kOutputToleranceSeconds = 1.0;

// What a converted file holds, however it was read.
struct MediaFacts
{
    bool readable = false;
    double seconds = -1;
    bool video = false;
    bool audio = false;
};

// What is wrong with a converted file: "" for a readable file with video, with audio where the
// source has audio, and within kOutputToleranceSeconds of the expected length (any length when
// expectedSeconds is negative: the source's is unknown); otherwise a short cause such as
// "no audio" or "12.0 s shorter than the title", in both forms.
ShownText outputFault(const MediaFacts &facts, double expectedSeconds, bool expectAudio);
// That cause in English, as the log and --json carry it.
QString outputProblem(const MediaFacts &facts, double expectedSeconds, bool expectAudio);

// The converter's words that describe a converted file and copy its video and audio to nowhere,
// so that its last status line gives the length of the longest of them.
QStringList outputCheckArguments(const QString &file);

// The facts in the converter's description of a file (the log of "-i FILE" with no output, or of
// outputCheckArguments): the length from the last status line where it has one, else from the
// description's header.
MediaFacts probedFacts(const QByteArray &probeLog);

// outputProblem of the converter's description of a converted file.
QString outputProblem(const QByteArray &probeLog, double expectedSeconds, bool expectAudio);

// From the same description of a source: its length in seconds (-1 when it gives none) and
// whether it has an audio stream.
double probedSeconds(const QByteArray &probeLog);
bool probedAudio(const QByteArray &probeLog);
