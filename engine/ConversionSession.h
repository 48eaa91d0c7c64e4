#pragma once

#include "ActivityLog.h"
#include "ConvertEng.h"
#include "DvdDisc.h"
#include "DvdStructureReader.h"
#include "PresetCatalogue.h"
#include "RunJournal.h"
#include "RunRecorder.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

// One conversion run as both front ends make it: the engine's jobs from a source (its disc, or
// its title files) and the run's entries with their choices, the preset and the output folder;
// and the run's journal, kept while the run goes so that a run cut short can be taken up again.
class ConversionSession
{
public:
    // What keeps an interrupted run from being taken up again now.
    enum class ResumeProblem
    {
        None,
        PresetMissing,    // detail: the preset's name
        SourceUnreadable, // the disc is not in the drive, the image or folder has gone
        OtherDisc,        // another disc (label or title layout) is at the source
        TitleMissing,     // detail: the title's number
        TitleFileMissing, // detail: the title file's path
    };
    struct ResumeCheck
    {
        ResumeProblem problem = ResumeProblem::None;
        QString detail;
        DvdDisc disc; // the disc read, in the titles view
    };

    // run says what to convert and where; journal is the file the run keeps its journal in.
    ConversionSession(const RunJournal &run, const RunJournalFile &journal);

    // The catalogue's preset of that name (in any case), taken from the window's category where
    // several categories have one; false when there is none.
    static bool findPreset(const QString &name, Preset *preset);
    // The index of the disc's title of that number; -1 when the disc has none.
    static qsizetype titleIndex(const DvdDisc &disc, int number);
    // Whether the interrupted run can be taken up with its source as it is now: its preset still
    // in the catalogue, its source readable, the same disc and every pending title or title file
    // still there. reader reads the disc's titles.
    static ResumeCheck checkInterrupted(const RunJournal &run, const DvdStructureReader &reader);

    // The disc whose titles the run converts.
    void setDisc(const DvdDisc &disc) { m_disc = disc; }
    // The probed length of title files in whole seconds, by path; they weigh in the progress.
    void setFileSeconds(const QHash<QString, int> &seconds) { m_fileSeconds = seconds; }

    // Gives the engine the jobs of the entries (indexes into the run's entries) that are on the
    // source, with the first entry's preset, the output folder and the run's own part-converted
    // outputs. False, with no job, when the preset is no longer in the catalogue.
    bool setUp(ConvertEng &engine, const QList<int> &entries);
    // Each output of the run's entries as the run names it when nothing else of the run took the
    // name, in job order; no engine is set up for it.
    static QStringList plannedOutputs(const RunJournal &run, const DvdDisc &disc);
    // The planned outputs that something stands at already.
    static QStringList existingOutputs(const RunJournal &run, const DvdDisc &disc);
    // The run's entry of each job, and its length in whole seconds (0 when unknown).
    QList<int> jobEntries() const { return m_jobEntries; }
    QList<int> jobSeconds() const { return m_jobSeconds; }
    // The activity log that setUp started for the run; empty when it could not be made.
    QString activityLogPath() const { return m_log ? m_log->path() : QString(); }

    // Records in the journal how the engine's job ended; called on the engine's runner thread.
    void jobEnded(int job, JobOutcome outcome, const QString &output);
    // Takes and writes the journal as the run begins; false with the cause when it cannot, and
    // the run then goes on without it. A run without a source keeps none.
    bool begin(QString *error);
    // The run has ended: its journal goes, unless a signal (a logout, a shutdown) cut the run
    // short, when it stays for a resume.
    void finish(bool stoppedBySignal);

private:
    // One job as the engine will list it: its entry, its disc title (-1 for a title file) and
    // what its output is named after.
    struct PlannedJob
    {
        int entry = -1;
        qsizetype title = -1;
        QString outputName;
    };
    // The jobs of the entries: an entry whose title the disc no longer has, or that another entry
    // lists already, gives none.
    QList<PlannedJob> planJobs(const QList<int> &entries, const QString &extension) const;
    // The jobs, the preset (given back in preset) and the output folder of setUp.
    bool addJobs(ConvertEng &engine, const QList<int> &entries, Preset *preset);

    RunJournal m_run;
    RunJournalFile m_journal;
    DvdDisc m_disc;
    QHash<QString, int> m_fileSeconds;
    QList<int> m_jobEntries;
    QList<int> m_jobSeconds;
    std::optional<RunRecorder> m_recorder;
    std::shared_ptr<ActivityLog> m_log;
};
