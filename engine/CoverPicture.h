#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The picture that a converted title shows in a media library and a phone's video app: embedded
// in the MP4 as its cover, and with library naming also beside it ("poster.jpg", "folder.jpg").
struct CoverChoice
{
    enum class Source
    {
        None,
        Frame, // a frame of the title about a tenth in that is neither black nor a fade
        File,  // a picture the user chose
    };
    Source source = Source::None;
    QString file;       // with File
    QString posterPath; // inside the output folder; empty: no poster
};

// Where the frames looked at for a cover lie: from a tenth of the title on, every twentieth.
struct CoverSampling
{
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 36;
    static constexpr int kFrames = 8;
    double start = 0;
    double step = 0;
};
CoverSampling coverSampling(double seconds);

// Of frames (kFrames or fewer small grey pictures, one after another), the first that is neither
// black nor a fade (bright enough, and with enough contrast); else the one with the most
// contrast; -1 when there are none.
int coverFrameIndex(const QByteArray &frames);

// The converter's words that write the sampling's small grey frames of input as raw bytes into
// output. With keyframesOnly only keyframes are decoded (a third of the time on a long title,
// and a cover at the start of a shot); a short title may have none past its start.
QStringList coverSampleArguments(const QString &input, const CoverSampling &sampling,
                                 const QString &output, bool keyframesOnly);
// The words that write the sampling's frame of that index, whole and in square pixels, as a JPEG
// file.
QStringList coverFrameArguments(const QString &input, const CoverSampling &sampling, int index,
                                const QString &output, bool keyframesOnly);
// The words that write a picture file as a JPEG file in square pixels.
QStringList coverPictureArguments(const QString &input, const QString &output);
// The words, after the converted file's input, that copy it with picture as its cover.
QStringList coverEmbedWords(const QString &picture);
