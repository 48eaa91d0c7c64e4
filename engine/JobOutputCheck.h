#pragma once

#include "JobContext.h"
#include "OutputCheck.h"

class EngineConverter;

// What a converted file holds: an MP4 file is read here, any other file (or an MP4 file that does
// not read) is described by the converter, even after a stop request.
MediaFacts convertedFileFacts(EngineConverter &converter, const QString &path);
// Checks a converted file once; a file that falls short of what its conversion was expected to
// give fails, with the cause as the job's error. A stopped job keeps its outcome.
JobOutcome checkOutput(JobContext &job, const QString &output, JobOutcome outcome);
