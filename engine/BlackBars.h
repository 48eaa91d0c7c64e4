#pragma once

#include "ShownText.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

struct ConverterCommand;

// The part of a picture that holds the film: black bars outside it are cropped off.
struct PictureArea
{
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    // The size of the whole picture the area lies in.
    int frameWidth = 0;
    int frameHeight = 0;

    // Whether the area leaves anything out.
    bool crops() const { return width > 0 && (width < frameWidth || height < frameHeight); }
};

// What cropdetect found in one picture: the first and last rows and columns that are not black.
struct BarSample
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Places spread over a source that the check looks at, from 5% to 95% of it so that logos and
// credits weigh little, and how much is read at each: a few keyframes.
constexpr int kBarSamples = 12;
constexpr int kBarSampleChunks = 10;

// A bar is cropped only where this share of the samples shows it, so that a bright scene that
// fills the frame now and then keeps the picture whole.
constexpr double kBarShare = 0.9;

// The converter's arguments that run cropdetect on every keyframe of an MPEG program stream read
// from input and print what each shows; nothing is written.
QStringList barCheckArguments(const QString &input);

// The samples that cropdetect printed, leaving out pictures that were black all over, and the
// size of the pictures (0 where the log names none).
QList<BarSample> parseBarSamples(const QByteArray &log, int *frameWidth, int *frameHeight);

// The area without the bars that nearly all samples show, each bar cut to an even number of
// pixels. The whole frame where too few samples were found or where the area would leave less
// than half the frame's width or a third of its height.
PictureArea decideArea(const QList<BarSample> &samples, int frameWidth, int frameHeight);

// Whether cropping suits the preset: one that sets the display aspect or a standard's target, or
// scales to a fixed size, would stretch a cropped picture.
bool cropSuits(const QStringList &presetWords);

// Puts the crop ahead of the command's video filters; nothing where area crops nothing.
void addCrop(ConverterCommand &command, const PictureArea &area);

// "cropped 720x576 → 720x432" or "no black bars", for showing the decision; in both forms for
// the log.
ShownText cropDecisionWords(const PictureArea &area);
QString cropDecisionText(const PictureArea &area);

// Gives the parts of a source at kBarSamples places, kBarSampleChunks parts from each: seekTo is
// told the share of the source to go to, next gives the source's next part (empty at its end).
std::function<QByteArray()> sampledFeed(std::function<void(double share)> seekTo,
                                        std::function<QByteArray()> next);
