#pragma once

#include "ConverterRun.h"
#include "JobContext.h"
#include "PictureScan.h"

#include <QByteArray>
#include <QStringList>

#include <functional>

struct PictureArea;

// Makes job.made beside output; false, with the cause as the job's error, when it cannot.
bool makeOutputFile(JobContext &job, const QString &output);
// Runs the conversion into job.made, reading its status lines into the job's progress and
// damage, and tells how it ended; a made file of no use is dropped.
JobOutcome finishConversion(JobContext &job, const QStringList &arguments,
                            const std::function<QByteArray()> &feed);
// Runs a copy of job.made with the words (its input and output added), which then takes its
// place; false when the copy failed, with the converter's end in end.
bool rewriteMade(JobContext &job, const QString &output, const QStringList &words, ProcessEnd *end);
// The words of a run over a title, with status lines often enough to place damaged pictures,
// writing output.
QStringList titleRunArguments(const QStringList &words, const QString &output);
// Converts a title file: probed for its length, checked for its pictures and black bars as the
// run is set to, then converted; the outcome goes to the job's record.
void convertTitleFile(JobContext &job, const QString &source, const QString &output);
