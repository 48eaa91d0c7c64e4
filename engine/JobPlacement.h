#pragma once

#include "JobContext.h"

// Putting what a job made into the output folder: checked first, then moved onto its name with
// its side files, or kept as a partial file, never over anything it was not agreed to replace.

// Checks job.made and puts it in place, or aside as a partial file; the outcome that follows
// from converted.
JobOutcome placeMade(JobContext &job, const QString &output, JobOutcome converted);
// Keeps file as a side file of output (sidePath "<name>.en.srt"), placed with it.
void addSideFile(JobContext &job, const QString &output, const QString &sidePath,
                 std::unique_ptr<OutputFile> file);
