#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The system's FFmpeg, for making test titles.
QString ffmpegProgram();

// A subtitle to author: its lines drawn in a colour (white unless named) with a font (a file) at a
// size, shown from start to end seconds into the title's last chapter; forced ones show even with
// subtitles off.
struct AuthoredSubtitle
{
    double start = 0;
    double end = 0;
    QString text; // lines apart by "\n"
    QString font;
    int pointSize = 28;
    bool forced = false;
    QString fill = QStringLiteral("white"); // an ImageMagick colour
    QString outline = {};                   // a colour drawn 2 pixels around the letters, or none
    QString box = {};                       // a colour filling the picture behind them, or none
};

// The format of an authored audio track: FFmpeg's encoder ("ac3", "dca" for DTS, "pcm_s16be" for
// LPCM) and its channels.
struct AuthoredAudio
{
    QString encoder = QStringLiteral("ac3");
    int channels = 2;
};

// A title to author: one separately encoded file per chapter (so timestamps restart at each),
// one AC-3 track per audio language.
struct AuthoredTitle
{
    QList<double> chapterSeconds;
    QStringList audioLanguages = {QStringLiteral("en")};
    QString aspect = QStringLiteral("4:3");
    QString standard = QStringLiteral("NTSC"); // or "PAL"
    // Audio tracks after those of audioLanguages whose sound starts lateStart seconds into each
    // chapter.
    QStringList lateAudioLanguages;
    // Subtitle tracks, each showing the white boxes of kSubtitleBoxes, lateStart seconds later,
    // in the last chapter.
    QStringList subtitleLanguages;
    // Each track's subtitles, in the order of subtitleLanguages, in place of the boxes.
    QList<QList<AuthoredSubtitle>> subtitleTracks;
    double lateStart = 0;
    // Pictures of moving noise, which take a DVD's full rate: the converter's look at the start
    // of a stream then spans only its first seconds.
    bool busyPictures = false;
    // A 16:9 film letterboxed in a 4:3 frame: black bars of an eighth of the frame's height each.
    bool letterboxed = false;
    int audioChannels = 2; // 6 for 5.1 sound
    // Each track's format, in the order of audioLanguages; AC-3 of audioChannels where none.
    QList<AuthoredAudio> audioFormats;
    // Each track's tone over a quiet hiss, as sound on a disc is: AAC spends its set rate on
    // that, where on a bare tone it spends less, and less still after a silent start.
    bool hissingSound = false;
};

// Where the boxes of AuthoredTitle::subtitleLanguages show, in seconds into the last chapter.
const QList<QPair<double, double>> kSubtitleBoxes = {{1.0, 2.0}, {3.0, 4.0}};

// Writes a DVD title file (MPEG-2 video, AC-3 audio, NTSC DVD program stream) of the given
// length with FFmpeg; returns false when FFmpeg failed. With an authored title: its standard,
// aspect, audio tracks (the late ones too) and pictures.
bool makeDvdTitle(const QString &path, double seconds);
bool makeDvdTitle(const QString &path, double seconds, const QStringList &audioLanguages,
                  const QString &aspect);
bool makeDvdTitle(const QString &path, double seconds, const AuthoredTitle &authored);

// Authors a DVD-Video folder (VIDEO_TS with one title set per entry of titleSeconds) with
// dvdauthor; work is a folder for the intermediate files.
bool authorDvdFolder(const QString &folder, const QList<double> &titleSeconds, const QString &work);

// A title set: its titles share the video and audio attributes of the first one.
using AuthoredTitleSet = QList<AuthoredTitle>;

// Authors a DVD-Video folder from an XML description given to dvdauthor: one title set per
// entry, its titles numbered on the disc in order, each title set in its first title's standard.
bool authorDvd(const QString &folder, const QList<AuthoredTitleSet> &titleSets,
               const QString &work);

// A disc of several kinds of title: title set 1 holds title 1 (three chapters of 4 s, English)
// and title 2 (2 s); title set 2 holds title 3 (3 s, 16:9, German and French audio).
QList<AuthoredTitleSet> mixedDisc();

// A disc for converting titles: title set 1 holds title 1 (three chapters of 2 s, English), title
// set 2 holds title 2 (3 s, 16:9, German and French audio).
QList<AuthoredTitleSet> chapteredDisc();

// Makes an ISO image of a folder with the volume label, a DVD-Video image where the folder holds
// VIDEO_TS; false when genisoimage failed.
bool makeIsoImage(const QString &image, const QString &folder, const QString &label);
// "<label>.iso" in dir: one title of that length, authored beside it; empty when it failed.
QString makeOneTitleImage(const QString &dir, const QString &label, double seconds);

// What ffprobe reports of a media file; empty codecs and a duration of 0 when it cannot read it.
struct MediaInfo
{
    QString videoCodec;
    QString audioCodec;
    double duration = 0;
};
MediaInfo probeMedia(const QString &path);

// What ffprobe reports of a media file as JSON: its streams with their frames counted, its
// chapters and its format; empty when it cannot read the file.
QJsonObject probeJson(const QString &path);
// Readings of that report: the file's duration, the first video stream's duration and frame
// count, and the language tags of the streams of a type ("audio", "subtitle").
double formatDuration(const QJsonObject &info);
double videoDuration(const QJsonObject &info);
int videoFrameCount(const QJsonObject &info);
QStringList streamLanguages(const QJsonObject &info, const QString &type);

// Copies a DVD folder (its VIDEO_TS files) to a new folder, to be damaged there.
bool copyDvdFolder(const QString &from, const QString &to);

// Damage done to an authored title file, as a worn, cut or encrypted disc presents it.
// Cuts the file to that share of its length, at a sector's start.
bool cutFile(const QString &path, double share);
// Overwrites with zeros the share of the file that starts at the share from, whole sectors.
bool zeroSpan(const QString &path, double from, double share);
// Marks count audio and video packs from the sector on as scrambled, as CSS leaves them, and
// scrambles their payload; returns how many it marked.
int scramblePacks(const QString &path, qint64 sector, int count);
