#pragma once

#include "ConvertJob.h"
#include "ConverterRun.h"
#include "DvdDisc.h"
#include "DvdTitleReader.h"
#include "OutputFile.h"
#include "OutputCheck.h"
#include "PictureDamage.h"
#include "PictureScan.h"
#include "TitleArguments.h"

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
#include <optional>
#include <thread>
#include <vector>

class ActivityLog;
class SubtitleRecognizer;

// A list of source files and DVD titles converted one after another on a runner thread of its
// own. The front ends read its progress through copies of the jobs.
class ConvertEng
{
public:
    // Asked on the runner thread before the existing file at output is replaced; true replaces it.
    using OverwriteQuestion = std::function<bool(const QString &output)>;
    // Told on the runner thread how each job ended, once its outcome is final. output is the file
    // it made or kept (a numbered name where its own name was taken).
    using JobEnded = std::function<void(int job, JobOutcome outcome, const QString &output)>;
    // Opens the sectors of a title set of a DVD source; null, with the reason, when it cannot.
    using SectorSourceFactory = std::function<std::unique_ptr<SectorSource>(
        const QString &source, int titleSet, QString *error)>;

    ConvertEng();
    // Owners destroy an engine only once its runner has ended, so this waits briefly.
    ~ConvertEng();
    ConvertEng(const ConvertEng &) = delete;
    ConvertEng &operator=(const ConvertEng &) = delete;

    void setOutputFolder(const QString &folder) { m_outputFolder = folder; }
    // The preset's converter arguments and the extension of its files.
    void setConverterArgs(const QString &args) { m_converterArgs = args; }
    QString converterArgs() const { return m_converterArgs; }
    void setOutputExtension(const QString &ext) { m_outputExt = ext; }
    // Checks each title's pictures and makes them progressive (on by default).
    void setAutoDeinterlace(bool on) { m_autoDeinterlace = on; }
    // Looks for black bars all through each title and crops them off (off by default).
    void setCropBars(bool on) { m_cropBars = on; }
    // Outputs that an interrupted run of the same titles left part-converted: they are the run's
    // own and are replaced without asking.
    void setOwnOutputs(const QSet<QString> &outputs) { m_ownOutputs = outputs; }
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
    void setSectorSources(SectorSourceFactory factory) { m_sectorSources = std::move(factory); }
    void setConverterPath(const QString &path) { m_converterPath = path; }
    QString converterPath() const { return m_converterPath; }

    bool clearJobs();
    // False when the file is listed already.
    bool addFile(const QString &path);
    // A title of a DVD, converted into one file "<label> - Title NN.<ext>" from its cells read
    // through a pipe; false when it is listed already.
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

    static std::unique_ptr<SectorSource> openDiscSectors(const QString &source, int titleSet,
                                                         QString *error);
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

    // What a converted file holds: an MP4 file is read here, any other file (or an MP4 file
    // that does not read) is described by the converter.
    MediaFacts outputFacts(const QString &output);

    QString makeOutputPath(const QString &source) const;
    // Each job's output path as the run names it when nothing else of the run took the name.
    QStringList plannedOutputs() const;
    // The output path, numbered when an earlier job of this run made a file under that name.
    QString makeFreeOutputPath(const QString &source) const;
    // The first numbered name beside output ("Title 01 (2).mp4") that nothing but the run's own
    // part-converted output holds.
    QString freeNumberedPath(const QString &output) const;
    // "name (2).ext" for number 2.
    static QString numberedPath(const QString &output, int number);
    static QString fileNameOf(const QString &path);

private:
    friend class ConvertEngTestAccess;

    struct TitleJob
    {
        QString source;
        QString label;
        DvdTitle title;
        TitleChoices choices;
    };

    void runJobs();
    // What a job's output is named after: the name given, the title's name or the source file;
    // under the lock.
    QString outputNameOf(int index) const;
    void convertJob(int index, const QString &source, const QString &output,
                    const std::optional<TitleJob> &title);
    // Asks the overwrite question about the current job's output; true to replace it.
    bool mayReplace(const QString &output);
    // Where a title cut short is kept: "<name> (partial).<ext>" in the output folder itself.
    QString partialPath(const QString &output) const;
    // Checks what the conversion made (m_made) and puts it in place, or aside as a partial file.
    JobOutcome placeMade(const QString &output, JobOutcome converted);
    bool placeOutput(const QString &output);
    void placeSideFiles(const QString &output, bool replace);
    void addSideFile(const QString &output, const QString &sidePath,
                     std::unique_ptr<OutputFile> file);
    void discardMade();
    // Adds to what the current job's line says of where its file went.
    void setPlacement(const QString &text);
    void setCurrentOutputPath(const QString &path, const QString &kept);
    bool runConverter(const QStringList &arguments, bool probe, QByteArray *output, ProcessEnd *end,
                      const QString &temporaryOutput, const std::function<QByteArray()> &feed);

    QString makeUniqueName() const;
    // A working file of this run in the data folder (a chapter list, a subtitle text).
    QString workFilePath(const QString &suffix) const;
    void convertFile(const QString &source, const QString &output);
    JobOutcome convertInto(const QString &source, const QString &output, PictureScan scan,
                           const PictureArea &area);
    // Makes m_made beside output; false, with the cause as the job's error, when it cannot.
    bool makeOutputFile(const QString &output);
    JobOutcome finishConversion(const QStringList &arguments,
                                const std::function<QByteArray()> &feed);
    JobOutcome convertTitle(const TitleJob &job, const QString &output);
    // The checks give nothing where they could not run or saw no pictures: the title's line
    // then names no finding of theirs.
    std::optional<PictureScan> checkScan(SectorSource &sectors, const TitleJob &job);
    std::unique_ptr<SubtitleRecognizer> makeRecognizer(const TitleJob &job, qint64 titleSectors);
    bool addTextTracks(SubtitleRecognizer &recognizer, const QString &output,
                       const TitleChoices &choices);
    void clipChapters(const QString &output, const QList<double> &chapterStarts);
    // Embeds the title's cover in m_made and writes its poster (see ConvertEngCover.cpp).
    void addCover(const TitleJob &job, const QString &output);
    void placePoster(const QByteArray &jpeg, const QString &path);
    // Runs a copy of m_made with the words (its input and output added), which then takes its
    // place; false when the copy failed, with the converter's end in end.
    bool rewriteMade(const QString &output, const QStringList &words, ProcessEnd *end);
    std::optional<PictureScan> checkFileScan(const QString &source, double seconds);
    std::optional<PictureScan> runScan(const QStringList &words,
                                       const std::function<QByteArray()> &feed);
    void setScanDecision(PictureScan scan);
    void setFrameRateChange(const std::optional<FrameRateChange> &change);
    // Whether the black bar check runs (see ConvertEngCrop.cpp); choices are a DVD title's.
    bool looksForBars(const TitleChoices *choices) const;
    std::optional<PictureArea> checkTitleBars(SectorSource &sectors, const TitleJob &job);
    std::optional<PictureArea> checkFileBars(const QString &source);
    std::optional<PictureArea> runBarCheck(const std::function<QByteArray()> &feed);
    void setCropDecision(const PictureArea &area);
    // The words of a run over a title, with status lines often enough to place damaged
    // pictures, writing output.
    static QStringList titleRunArguments(const QStringList &words, const QString &output);
    // The converter's description of a file (the log of "-i FILE" with no output).
    QByteArray probeLog(const QString &source);
    // The log of the converter's check of a converted file (see outputCheckArguments).
    QByteArray checkLog(const QString &output);
    // Checks a converted file once; a file that falls short of what its conversion was expected
    // to give fails, with the cause as the job's error. A stopped job keeps its outcome.
    JobOutcome checkOutput(const QString &output, JobOutcome outcome);
    void setCurrentError(const QString &error);
    void logActivity(const QString &line) const;
    void setCurrentOutcome(JobOutcome outcome);
    JobOutcome outcomeOf(int index) const;

    mutable std::mutex m_hLock; // guards the job list, the path map and m_current
    std::thread m_hThread;
    QString m_converterPath;
    QString m_outputFolder;
    QString m_converterArgs;
    QString m_outputExt;
    QList<ConvertJob *> m_jobs;
    std::map<QString, ConvertJob *> m_jobsByPath;
    std::atomic<EngineState> m_state{EngineState::Idle};
    int m_current = -1;
    bool m_parseProgress = false;
    bool m_autoDeinterlace = true;
    bool m_cropBars = false;
    SectorSourceFactory m_sectorSources = openDiscSectors;
    OverwriteQuestion m_overwriteQuestion;
    std::function<void()> m_runEnded;
    JobEnded m_jobEnded;
    std::shared_ptr<ActivityLog> m_activityLog;
    QSet<QString> m_ownOutputs;
    bool m_numberNotAsked = false;
    QSet<QString> m_asked;

    // What the job under way should give: its source's length in seconds (-1: unknown) and
    // whether the source has audio. Runner thread only.
    struct OutputExpectation
    {
        double seconds = -1;
        bool audio = false;
        // A title file holding several titles whose timestamps restart probes shorter than it
        // plays, so only a shorter output tells of a fault.
        bool secondsAtLeast = false;
    };
    OutputExpectation m_expected;
    PictureDamage m_damage;              // of the conversion under way; runner thread only
    std::atomic<bool> m_checking{false}; // a check's probe runs to its end despite a stop request
    std::atomic<bool> m_stopRequested{false}; // ends the reading of a DVD title at once
    // Reads the title under way into text subtitles, its progress part of the title's.
    std::atomic<const SubtitleRecognizer *> m_recognizer{nullptr};
    std::map<int, TitleJob> m_titleJobs; // by job index
    QSet<QString> m_outputsMade;  // outputs written by the current run, which later jobs keep
    bool m_replaceAgreed = false; // the current job may replace the file at its output path
    // What the job under way made, not yet in place, with its side files ("<name>.en.srt" as
    // ".en.srt"), and the length its check found. Runner thread only.
    struct SideFile
    {
        QString suffix;
        std::unique_ptr<OutputFile> file;
    };
    std::unique_ptr<OutputFile> m_made;
    std::vector<SideFile> m_sideFiles;
    double m_checkedSeconds = 0;
};
