#pragma once

#include "ConvertJob.h"
#include "ConverterRun.h"
#include "DvdDisc.h"
#include "DvdTitleReader.h"
#include "JobContext.h"
#include "OutputCheck.h"
#include "PictureScan.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

class ActivityLog;
class SubtitleRecognizer;

// A list of source files and DVD titles converted one after another on a runner thread of its
// own. The front ends read its progress through copies of the jobs. The steps of each job are
// units of their own (JobContext.h) that the runner takes each job through.
class ConvertEng
{
public:
    // Asked on the runner thread before the existing file at output is replaced; true replaces it.
    using OverwriteQuestion = std::function<bool(const QString &output)>;
    // Told on the runner thread how each job ended, once its outcome is final. output is the file
    // it made or kept (a numbered name where its own name was taken).
    using JobEnded = std::function<void(int job, JobOutcome outcome, const QString &output)>;
    using SectorSourceFactory = ::SectorSourceFactory;

    ConvertEng();
    // Waits for the runner's end: an owner that goes while it works asks it to stop first.
    ~ConvertEng();
    ConvertEng(const ConvertEng &) = delete;
    ConvertEng &operator=(const ConvertEng &) = delete;

    void setOutputFolder(const QString &folder) { m_settings.outputFolder = folder; }
    // The preset's converter arguments and the extension of its files.
    void setConverterArgs(const QString &args) { m_settings.converterArgs = args; }
    QString converterArgs() const { return m_settings.converterArgs; }
    void setOutputExtension(const QString &ext) { m_settings.outputExt = ext; }
    // Checks each title's pictures and makes them progressive (on by default).
    void setAutoDeinterlace(bool on) { m_settings.autoDeinterlace = on; }
    // Looks for black bars all through each title and crops them off (off by default).
    void setCropBars(bool on) { m_settings.cropBars = on; }
    // Outputs that an interrupted run of the same titles left part-converted: they are the run's
    // own and are replaced without asking.
    void setOwnOutputs(const QSet<QString> &outputs) { m_settings.ownOutputs = outputs; }
    // Without a question, an existing output is kept.
    void setOverwriteQuestion(OverwriteQuestion question)
    {
        m_overwriteQuestion = std::move(question);
    }
    // For runs nobody watches: an output that something holds is kept, and the new file numbered
    // beside it, unless it is one of asked, which the overwrite question decides, or the run's own.
    void setNumberOutputsNotAsked(const QSet<QString> &asked)
    {
        m_numberNotAsked = true;
        m_asked = asked;
    }
    void setJobEnded(JobEnded jobEnded) { m_jobEnded = std::move(jobEnded); }
    // Told on the runner thread once the run has ended (hasEnded() holds), so that an owner can
    // wait for the end without polling.
    void setRunEnded(std::function<void()> runEnded) { m_runEnded = std::move(runEnded); }
    // The log that the run's converter runs and decisions are written to; none by default.
    void setActivityLog(std::shared_ptr<ActivityLog> log) { m_activityLog = std::move(log); }
    // Where DVD titles are read from; the disc itself through libdvdread by default.
    void setSectorSources(SectorSourceFactory factory)
    {
        m_settings.sectorSources = std::move(factory);
    }
    void setConverterPath(const QString &path) { m_converterPath = path; }
    // The encoder's threads, where several engines convert side by side; 0: the converter's own.
    void setEncoderThreads(int threads) { m_settings.encoderThreads = threads; }
    QString converterPath() const { return m_converterPath; }

    bool clearJobs();
    // False when the file is listed already.
    bool addFile(const QString &path);
    // A title of a DVD (the chapters the choices name), converted into one file "<label> - Title
    // NN.<ext>" from its cells read through a pipe; false when it is listed already.
    bool addTitle(const DvdDisc &disc, qsizetype titleIndex, const TitleChoices &choices);
    bool hasFile(const QString &path) const;
    // Names the output file of a job: a file name, or a path inside the output folder whose
    // folders are made as the job starts (see keptOutputName).
    void setOutputName(int job, const QString &name);

    bool start();
    // Running -> stopping, in one step; false when the runner was not running.
    bool requestStop();
    EngineState state() const { return m_state; }
    // Running or stopping.
    bool isWorking() const;
    // Stopped or finished: the runner has ended.
    bool hasEnded() const { return m_state > EngineState::Stopping; }

    // Copies of the jobs, taken under the engine's lock.
    QList<ConvertJob> jobs() const;
    qsizetype jobCount() const;
    // A copy of the job under way; false between jobs and when none runs.
    bool getCurrentJob(ConvertJob &out) const;
    void setProgress(int index, int percent);

    static QString makeConverterPath();

    // Runs the converter with the arguments to its end, passing a stop request on; false when
    // it could not start. temporaryOutput is the file that the run writes, removed should the
    // application have to end at once. With feed, the converter reads its input on descriptor 3
    // from what feed gives.
    bool runProcess(const QStringList &arguments, QByteArray *output = nullptr,
                    ProcessEnd *end = nullptr, const QString &temporaryOutput = QString(),
                    const std::function<QByteArray()> &feed = {});

    // Reading the converter's output.
    static int parseTime(const QByteArray &text);
    static int durationFromProbe(const QByteArray &output);
    static QString utf8ToWide(const QByteArray &bytes);
    // Reads the position from one complete line of the converter's output.
    void parseStatusLine(const QByteArray &line);

    // The output path of a job named after source (a path or a file name) in the output folder.
    QString makeOutputPath(const QString &source) const;
    static QString fileNameOf(const QString &path);

private:
    friend class ConvertEngTestAccess;

    void runJobs();
    // What a job's output is named after: the name given, the title's name or the source file;
    // under the lock.
    QString outputNameOf(int index) const;
    // Takes the job through its steps: the answer for an existing output, the conversion, the
    // placing of what it made.
    void convertJob(JobContext &job, int index, const QString &source, const QString &output,
                    const std::optional<TitleJob> &title);
    bool mayReplace(const QString &output);
    JobOutcome outcomeOf(int index) const;

    // Written before start, read by the runner.
    QString m_converterPath;
    RunSettings m_settings;
    OverwriteQuestion m_overwriteQuestion;
    std::function<void()> m_runEnded;
    JobEnded m_jobEnded;
    std::shared_ptr<ActivityLog> m_activityLog;
    bool m_numberNotAsked = false;
    QSet<QString> m_asked;

    mutable std::mutex m_hLock; // guards the job list, the title jobs, m_current and m_progressCap
    QList<ConvertJob *> m_jobs;
    std::map<QString, ConvertJob *> m_jobsByPath;
    std::map<int, TitleJob> m_titleJobs; // by job index
    int m_current = -1;
    // The OCR of the title under way, whose progress caps the job's.
    const SubtitleRecognizer *m_progressCap = nullptr;

    // Shared with the owner's thread without the lock.
    std::thread m_hThread;
    std::atomic<EngineState> m_state{EngineState::Idle};
    std::atomic<bool> m_stopRequested{false}; // ends the reading of a DVD title at once

    // Runner thread only: the outputs written by the current run, which later jobs keep.
    QSet<QString> m_outputsMade;
};
