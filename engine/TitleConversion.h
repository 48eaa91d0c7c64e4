#pragma once

#include "JobContext.h"

// The sectors of a title set of the DVD at source, through libdvdread; null, with the reason,
// when they cannot be read.
std::unique_ptr<SectorSource> openDiscSectors(const QString &source, int titleSet, QString *error);
// Converts a DVD title: its cells read through the run's sector sources and piped into the
// converter, after the checks the run is set to, with its chapters, subtitle looks and text
// tracks. The outcome of the conversion; job.made holds what it made.
JobOutcome convertTitle(JobContext &job, const TitleJob &title, const QString &output);
