#pragma once

#include "ConvertJob.h"
#include "DvdDisc.h"
#include "DvdTitleReader.h"
#include "OutputCheck.h"
#include "PictureDamage.h"
#include "PictureScan.h"
#include "TitleArguments.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class SubtitleRecognizer;

// A list of source files worked through on a runner thread of its own, converting each file
// or probing it for its duration and video format (several probes side by side).
class ConvertEng
{
public:
    ConvertEng();
    virtual ~ConvertEng();
    ConvertEng(const ConvertEng &) = delete;
    ConvertEng &operator=(const ConvertEng &) = delete;

    virtual bool clearJobs();
    virtual bool convert(const QString &source, const QString &output);
    virtual bool start();
    virtual void onFinished();

    bool addFile(const QString &path);
    // A title of a DVD, converted into one file "<label> - Title NN.<ext>" from its cells read
    // through a pipe; false when it is listed already.
    bool addTitle(const DvdDisc &disc, qsizetype titleIndex, const TitleChoices &choices);

    // Opens the sectors of a title set of a DVD source; null, with the reason, when it cannot.
    using SectorSourceFactory = std::function<std::unique_ptr<SectorSource>(
        const QString &source, int titleSet, QString *error)>;
    static std::unique_ptr<SectorSource> openDiscSectors(const QString &source, int titleSet,
                                                         QString *error);
    bool hasFile(const QString &path) const;
    void scanFolder(const QString &ext, const QString &folder);
    // Whether the scan takes the file at path as a title file: the extension, but no menu; the
    // case of the names does not count.
    static bool isTitleFile(const QString &path, const QString &ext);
    bool getCurrentJob(ConvertJob &out) const;
    // In probe mode, how many title files have been probed so far.
    qsizetype probedCount() const;
    void setProgress(int index, int percent);

    // Running -> stopping, in one step; false when the runner was not running.
    bool requestStop();

    static QString makeConverterPath();

    // How a run of the converter ended.
    struct ProcessEnd
    {
        int exitCode = -1;       // the converter's exit status; -1 after a signal or when unknown
        bool statusKnown = true; // false when the converter could not be waited for
        bool stopSent = false;   // a stop request reached the converter as "q"
        bool terminated = false; // the stop had to send SIGTERM
        bool killed = false;     // the stop had to send SIGKILL
        bool timedOut = false;   // a probe that did not answer in time
        QString errorLine;       // the last line that says what went wrong
    };

    // Converter scripts: each run of the converter is a small shell script in the data folder.
    QString makeBatchPath() const;
    // A probe script when output is empty, otherwise a conversion script; returns its path, or
    // an empty string when it cannot be written.
    // With scan, the filter that makes the pictures progressive goes ahead of the arguments' own.
    QString writeBatchFile(const QString &source, const QString &arguments = QString(),
                           const QString &output = QString(),
                           PictureScan scan = PictureScan::Progressive) const;
    // Runs a script to its end, passing a stop request on; temporaryOutput is the file that the
    // run writes, removed should the application have to end at once.
    // With feed, the converter reads its input on descriptor 3 from what feed gives.
    bool runProcess(const QString &commandLine, QByteArray *output = nullptr,
                    ProcessEnd *end = nullptr, const QString &temporaryOutput = QString(),
                    const std::function<QByteArray()> &feed = {});

    // Reading the converter's output.
    static int parseTime(const QByteArray &text);
    static int durationFromProbe(const QByteArray &output);
    static TitleInfo titleInfoFromProbe(const QString &output);
    static QString utf8ToWide(const QByteArray &bytes);
    // The cause in the last line of the output that reports an error ("No space left on device").
    static QString errorFromOutput(const QByteArray &output);
    int probeDuration(const QString &source);
    TitleInfo probeTitle(const QString &source);
    // Reads the position from one complete line of the converter's output.
    void parseStatusLine(const QByteArray &line);

    // What a converted file holds: an MP4 file is read here, any other file (or an MP4 file
    // that does not read) is described by the converter.
    MediaFacts outputFacts(const QString &output);

    QString makeOutputPath(const QString &source) const;
    // The output path, numbered when an earlier job of this run made a file under that name.
    QString makeFreeOutputPath(const QString &source) const;
    // "name (2).ext" for number 2.
    static QString numberedPath(const QString &output, int number);
    static QString fileNameOf(const QString &path);
    // Moves a finished file onto its final path, replacing what is there, in one step.
    static bool replaceFile(const QString &from, const QString &to);

    mutable std::mutex m_hLock; // guards the job list, the path map, the probe results, m_current
    std::thread m_hThread;
    QString m_converterPath;
    QString m_outputFolder;
    QString m_converterArgs;
    QString m_outputExt;
    QList<ConvertJob *> m_jobs;
    std::map<QString, ConvertJob *> m_jobsByPath;
    QList<TitleInfo> m_titleInfos; // one per probed job, in the order of the jobs
    std::atomic<int> m_state{kStateIdle};
    int m_current = -1;
    bool m_parseProgress = false;
    std::atomic<int> m_mode{0};
    int m_probeTimeoutMs = 30000; // a title file that does not answer in time counts as unreadable
    int m_probesAtOnce = QThread::idealThreadCount(); // title files probed side by side
    bool m_autoDeinterlace = true; // check each DVD title's pictures and make them progressive
    SectorSourceFactory m_sectorSources = openDiscSectors;
    OverwriteCallback m_overwriteCallback = nullptr;
    // Told on the runner thread how each job of a conversion ended, once its outcome is final.
    // output is the file it made or kept (a numbered name where its own name was taken).
    std::function<void(int job, JobOutcome outcome, const QString &output)> m_jobEnded;
    // Outputs that an interrupted run of the same titles left part-converted: they are the
    // run's own and are replaced without asking.
    QSet<QString> m_ownOutputs;
    void *m_callbackContext = nullptr;

protected:
    void runProc();

private:
    void convertJobs();
    void probeJobs();
    void probeJob(int index);

    struct TitleJob
    {
        QString source;
        QString label;
        DvdTitle title;
        TitleChoices choices;
    };

    void convertJob(int index, const QString &source, const QString &output,
                    const std::optional<TitleJob> &title);
    // Asks the overwrite callback about the current job's output; true to replace it.
    bool mayReplace();
    bool placeOutput(const QString &temporary, const QString &output);

    void scanFolder(const QString &ext, const QString &folder, QSet<QString> &visited);
    QString makeUniqueName() const;
    JobOutcome convertInto(const QString &source, const QString &output, PictureScan scan);
    JobOutcome finishConversion(const QString &batch, const QString &temporary,
                                const QString &output, const std::function<QByteArray()> &feed);
    JobOutcome convertTitle(const TitleJob &job, const QString &output);
    PictureScan checkScan(SectorSource &sectors, const TitleJob &job);
    std::unique_ptr<SubtitleRecognizer> makeRecognizer(const TitleJob &job, qint64 titleSectors);
    void addTextTracks(SubtitleRecognizer &recognizer, const QString &output,
                       const TitleChoices &choices);
    void clipChapters(const QString &output, const QList<double> &chapterStarts);
    PictureScan checkFileScan(const QString &source, double seconds);
    PictureScan runScan(const QStringList &words, const std::function<QByteArray()> &feed);
    void setScanDecision(PictureScan scan);
    QString writeTitleBatchFile(const QString &path, const QStringList &words,
                                const QString &output) const;
    // The converter's description of a file (the log of "-i FILE" with no output).
    QByteArray probeLog(const QString &source);
    // The log of the converter's check of a converted file (see outputCheckArguments).
    QByteArray checkLog(const QString &output);
    // Checks a converted file once; a file that falls short of what its conversion was expected
    // to give fails, with the cause as the job's error. A stopped job keeps its outcome.
    JobOutcome checkOutput(const QString &output, JobOutcome outcome);
    void setCurrentError(const QString &error);
    void setCurrentOutcome(JobOutcome outcome);
    JobOutcome outcomeOf(int index) const;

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
};
