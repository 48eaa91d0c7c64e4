#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One subtitle read into text, its times in seconds of the output.
struct TextEvent
{
    double start = 0;
    double end = 0;
    QString text;
    bool forced = false;
};

// The recognised subtitles of one track.
struct TextTrack
{
    QString language; // the DVD's two-letter code, "" when none
    bool forcedOnly = false;
    QList<TextEvent> events;
};

// The events as a SubRip (.srt) file, numbered from 1, in UTF-8.
QByteArray srtText(const QList<TextEvent> &events);

// The sidecar file beside an output for a track: "Film.en.srt", "Film.en.forced.srt" for
// "Film.mp4"; "und" for a track without language.
QString sidecarPath(const QString &output, const TextTrack &track);
