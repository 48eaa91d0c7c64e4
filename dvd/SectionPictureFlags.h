#pragma once

#include "DvdTitleReader.h"
#include "PictureFlagScanner.h"

#include <QList>

#include <atomic>

// The picture flags of a sample from the start of each of a title's cells (of one angle): the
// sections that authoring joins, film or video each. A title of many cells has an evenly spread
// part of them looked at.
class SectionPictureFlags
{
public:
    // Enough for a group of pictures at a DVD's highest rate, so the 3:2 cadence shows in full.
    static constexpr int kSampleSectors = 256;
    static constexpr int kMostSections = 32;

    static constexpr int kFileSections = 8;

    static QList<PictureFlagCounts> read(SectorSource &source, const DvdTitle &title, int angle,
                                         const std::atomic<bool> *stop);
    // The same of a title file (VTS_xx_y.VOB), at evenly spread places; none where it cannot be
    // read.
    static QList<PictureFlagCounts> readFile(const QString &path);
};
