#pragma once

#include "JobContext.h"
#include "PictureFit.h"
#include "PictureScan.h"

#include <optional>

// How a job's pictures are made (progressive, interlaced, telecined), from a sample the converter
// looks at. The checks give nothing where they could not run or saw no pictures: the title's line
// then names no finding of theirs.

// A sample from the middle of a title file, or from its start when its length is unknown.
std::optional<PictureScan> checkFileScan(JobContext &job, const QString &source, double seconds);
// A sample from the middle of the title, fed to the check as the conversion is fed.
std::optional<PictureScan> checkTitleScan(JobContext &job, SectorSource &sectors,
                                          const TitleJob &title);
void setScanDecision(JobContext &job, PictureScan scan);
void setFrameRateChange(JobContext &job, const std::optional<FrameRateChange> &change);
