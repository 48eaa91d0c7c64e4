#pragma once

#include "ConvertJob.h"
#include "DvdDisc.h"
#include "DvdTitleReader.h"
#include "OutputFile.h"
#include "PictureDamage.h"
#include "ShownText.h"
#include "TitleArguments.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class ActivityLog;
class EngineConverter;
class SubtitleRecognizer;

// Opens the sectors of a title set of a DVD source; null, with the reason, when it cannot.
using SectorSourceFactory = std::function<std::unique_ptr<SectorSource>(
    const QString &source, int titleSet, QString *error)>;

// A DVD title as a job converts it.
struct TitleJob
{
    QString source;
    QString label;
    DvdTitle title;
    TitleChoices choices;
};

// What a run is set to do, given before it starts and only read while it runs.
struct RunSettings
{
    QString outputFolder;
    QString converterArgs;
    QString outputExt;
    bool autoDeinterlace = true;
    bool cropBars = false;
    // Outputs that an interrupted run of the same titles left part-converted.
    QSet<QString> ownOutputs;
    SectorSourceFactory sectorSources;
    int encoderThreads = 0; // the encoder's share where engines convert side by side
};

// The record of the job under way in the engine's list, read and written under the engine's lock.
class JobRecord
{
public:
    JobRecord(std::mutex &lock, ConvertJob &job, const SubtitleRecognizer *&progressCap)
        : m_lock(lock), m_job(job), m_progressCap(progressCap)
    {
    }

    template <typename Change> void change(Change &&change)
    {
        std::lock_guard lock(m_lock);
        change(m_job);
    }
    ConvertJob copy() const
    {
        std::lock_guard lock(m_lock);
        return m_job;
    }
    void setError(const ShownText &error)
    {
        change([&](ConvertJob &job) {
            job.error = error.english();
            job.shownError = error.shown();
        });
    }
    void setOutcome(JobOutcome outcome)
    {
        change([&](ConvertJob &job) { job.outcome = outcome; });
    }
    // Adds to what the job's line says of where its file went.
    void addPlacement(const ShownText &text);
    void setOutputPath(const QString &path, const QString &kept);
    void addNotes(const QStringList &notes);
    // The OCR reading the title beside its conversion: the job's progress goes no further than it.
    void setProgressCap(const SubtitleRecognizer *recognizer)
    {
        change([&](ConvertJob &) { m_progressCap = recognizer; });
    }

private:
    std::mutex &m_lock;
    ConvertJob &m_job;
    const SubtitleRecognizer *&m_progressCap;
};

// A side file of the job's output ("<name>.en.srt" kept as ".en.srt").
struct SideFile
{
    QString suffix;
    std::unique_ptr<OutputFile> file;
};

// What the job under way should give: its source's length in seconds (-1: unknown) and whether
// the source has audio.
struct OutputExpectation
{
    double seconds = -1;
    bool audio = false;
    // A title file holding several titles whose timestamps restart probes shorter than it plays,
    // so only a shorter output tells of a fault.
    bool secondsAtLeast = false;
};

// What the steps of one job share, from its start to its file placed; runner thread only.
struct JobContext
{
    JobContext(JobRecord jobRecord, const RunSettings &runSettings, EngineConverter &runs,
               const std::atomic<bool> &stop, const std::atomic<EngineState> &runState,
               const QSet<QString> &madeBefore)
        : record(jobRecord), settings(runSettings), converter(runs), stopRequested(stop),
          state(runState), outputsMade(madeBefore)
    {
    }

    JobRecord record;
    const RunSettings &settings;
    EngineConverter &converter;
    // Ends the reading of a DVD title at once; set by the engine's stop request.
    const std::atomic<bool> &stopRequested;
    const std::atomic<EngineState> &state;
    ActivityLog *log = nullptr;
    // Reads one status line of the conversion into the job's position and progress.
    std::function<void(const QByteArray &line)> readStatusLine;
    // Asks whether an existing file at the output may be replaced.
    std::function<bool(const QString &output)> mayReplace;
    // The outputs the run made before this job, which it keeps.
    const QSet<QString> &outputsMade;

    OutputExpectation expected;
    PictureDamage damage;
    // What the job made, not yet in place, with its side files, and the length its check found.
    std::unique_ptr<OutputFile> made;
    std::vector<SideFile> sideFiles;
    double checkedSeconds = 0;
    bool replaceAgreed = false; // the job may replace the file at its output path

    bool running() const { return state == EngineState::Running; }
    void logActivity(const QString &line) const;
    // Drops what the job made and its side files.
    void discardMade()
    {
        made.reset();
        sideFiles.clear();
    }
};
