#pragma once

#include "BlackBars.h"
#include "JobContext.h"

#include <optional>

// Finding a job's black bars: cropdetect on keyframes from places spread over it, fed to the
// converter as a conversion is fed. Nothing where the check could not run or saw no pictures.

// Whether the check runs; choices are a DVD title's (none for a title file).
bool looksForBars(const RunSettings &settings, const TitleChoices *choices);
std::optional<PictureArea> checkTitleBars(JobContext &job, SectorSource &sectors,
                                          const TitleJob &title);
std::optional<PictureArea> checkFileBars(JobContext &job, const QString &source);
void setCropDecision(JobContext &job, const PictureArea &area);
