#pragma once

#include "BlackBars.h"
#include "PictureFit.h"
#include "PictureScan.h"

#include <QString>
#include <QStringList>

#include <optional>

// How a job ended; the progress dialog reports the failed ones.
enum class JobOutcome
{
    Pending,              // not reached, or still running
    Succeeded,            // the converter ended well (or the job needed no run)
    Failed,               // the converter could not start or reported an error
    Stopped,              // the user stopped the run during this job; what was converted is kept
    StoppedWithoutOutput, // the converter had to be killed: nothing usable was written
    Skipped,              // an existing output was kept
    CheckFailed,          // converted, but the file falls short of its source (the cause in error)
};

// One source file of a batch.
struct ConvertJob
{
    int index = 0;
    QString sourcePath;
    QString outputPath;
    // The output's file name the user chose (its extension the preset's); empty: the usual name.
    QString outputName;
    int duration = 0;       // whole seconds
    int percent = 0;        // 0..100
    int reachedPercent = 0; // how far the converter got, kept when percent jumps to the end
    JobOutcome outcome = JobOutcome::Pending;
    // Why the converter failed, as it said; for a kept file, what its check found wrong. In
    // English, as the log and --json carry it; shownError is the same in the user's language
    // (empty where the error is the converter's own words).
    QString error;
    QString shownError;
    double position = 0; // media seconds converted, as the converter's status lines tell
    double speed = 0;    // the converter's pace as a multiple of real time; 0 while not reported
    double fps = 0;      // frames per second the converter reports; 0 while not reported
    // How its pictures were found to be made (none before the check or without one), and for a
    // DVD title the sectors of the disc that could not be read and were left out.
    std::optional<PictureScan> scanDecision;
    std::optional<PictureArea> cropDecision; // what the black bar check kept (none without one)
    std::optional<FrameRateChange> frameRateChange; // the preset's rate where it is another
    qint64 skippedSectors = 0;
    // Seconds of pictures that the converter could not decode whole, and the position in the
    // output where they begin (-1 without).
    double damagedSeconds = 0;
    double damageStart = -1;
    // A file that appeared at the output's path while the job converted: it was kept and the
    // output took a numbered name instead.
    QString keptFile;
    // Where what the job made went when it did not take the output's name ("kept as ..."), in
    // English for the log and in the user's language.
    QString placement;
    QString shownPlacement;
    // What the user should know of a job that went well (language data missing for OCR).
    QStringList notes;
};

// Probe result of one title: duration and video format texts as the converter printed them.
struct TitleInfo
{
    QString duration;
    QString format;
    bool unreadable = false; // the probe gave no answer in time
    int seconds = 0;         // the duration in whole seconds; 0 when unknown
};

// How an existing output file is treated.
enum class OverwritePolicy
{
    Ask,     // ask the user; on a console without a terminal, keep the file and say so
    Replace, // --overwrite
    Keep,    // --no-overwrite
};

// Where a runner is in its run: Idle before the first start, Running, Stopping after a stop
// request, then Stopped or Finished for good once the runner has ended.
enum class EngineState
{
    Idle,
    Running,
    Stopping,
    Stopped,
    Finished,
};
