#pragma once

#include "JobContext.h"

#include <memory>

class SubtitleRecognizer;

// Text subtitles of a DVD title: read by OCR beside its conversion, then added to the converted
// file by a copy that takes seconds, so that the conversion never waits for the OCR.

// The OCR of the title's chosen text tracks; none without any, or without the OCR module (a note
// of the job's then says so).
std::unique_ptr<SubtitleRecognizer> makeRecognizer(JobContext &job, const TitleJob &title,
                                                   qint64 titleSectors);
// Waits for the OCR to read what the converter was fed, its share of the title as the job's
// progress, then adds its tracks to job.made (and writes the sidecar files beside output). A
// failure leaves the output as converted, with the cause as a note. False when a stop ended the
// reading first: the tracks then hold what was read.
bool addTextTracks(JobContext &job, SubtitleRecognizer &recognizer, const QString &output,
                   const TitleChoices &choices);
