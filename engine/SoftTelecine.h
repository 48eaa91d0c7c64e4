#pragma once

#include "PictureFlagScanner.h"
#include "PictureScan.h"

#include <QList>
#include <QStringList>

// Film whose pictures are coded once and shown with repeated fields (soft telecine) decodes as
// progressive pictures: the picture check sees no combing. The flags of the coded pictures tell.

// A section is film when a third of its pictures repeat a field: 3:2 pulldown repeats one in
// two, video none.
bool isSoftFilm(const PictureFlagCounts &section);

// The picture check's decision with the flags of the title's sections: progressive pictures are
// film in every section (SoftTelecined) or in some (FilmAndVideo); sections without pictures do
// not count. Combed pictures keep the check's decision.
PictureScan withSoftFilm(PictureScan scan, const QList<PictureFlagCounts> &sections);

// The converter's output words that keep each coded picture once: film at its own 23.976 fps,
// or, where film and video take turns, each picture at its own time (a variable rate, on a clock
// of fields that every encoder here takes). None where the preset sets a frame rate of its own
// (-r, or -target with its standard's rate): the preset's rate holds.
QStringList pictureRateWords(PictureScan scan, const QStringList &presetWords);
