#pragma once

#include "ConvertJob.h"
#include "RunEvents.h"
#include "RunRequest.h"

#include <QJsonObject>

#include <optional>

// The fields of the JSON events that name things, shared by the --json lines and the watch's
// hooks so that both say the same. The manual page lists them; they stay as they are.

// "succeeded", "failed", "stopped", "stopped-without-output", "skipped", "check-failed".
QString outcomeKey(JobOutcome outcome);

// {"event": name} with the source's place in the run (1 for the first), and for a title its
// number ("title") or its title file ("file").
QJsonObject sourceEvent(const QString &name, int sourceNumber);
QJsonObject titleEvent(const QString &name, int sourceNumber, const JournalEntry &entry);

// A title's end: its outcome, the file it left (its size in bytes and, for an MP4, its length in
// seconds), the picture check's verdict and the seconds of damaged pictures where the job is
// known, and the cause of a failure.
QJsonObject titleEndedEvent(int sourceNumber, const RunJournal &run, const JournalEntry &entry,
                            JobOutcome outcome, const QString &output,
                            const std::optional<ConvertJob> &job);

// A source's end ("done", "titles-failed", "failed", "nothing-left", "stopped") with its path,
// label and output folder, and the cause of a failure.
QJsonObject sourceEndedEvent(int sourceNumber, const RunJournal &run, SourceEnd end,
                             const QString &cause);
