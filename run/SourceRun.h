#pragma once

#include "ConversionSession.h"
#include "ConvertEng.h"
#include "RunEvents.h"
#include "RunRequest.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <mutex>
#include <optional>

class DiscEjector;
class DvdStructureReader;

// One source of a run taken through its steps: checked (its source, its titles and choices, its
// output folder and free space), its titles read into copies where it copies first, then an
// engine set up with the titles still to convert, each reading its copy where there is one. Each
// step and each title's end is told to the events; a title's copy goes once the title is
// converted and checked.
class SourceRun
{
public:
    // id names the source in the events.
    SourceRun(const RunSource &source, int id, RunEvents &events);

    // The probed length of title files in whole seconds, by path.
    void setFileSeconds(const QHash<QString, int> &seconds) { m_fileSeconds = seconds; }
    // With it, a missing output folder is made; otherwise the front end offered to make it.
    void setMakeFolder(bool make) { m_makeFolder = make; }
    // How the messages name the run ("the interrupted run"); "the run" otherwise.
    void setWhose(const QString &whose) { m_whose = whose; }
    // Keeps the run's journal in journal while the engine converts.
    void setJournal(const RunJournalFile &journal) { m_journal = journal; }

    // Checks that the source can go: its presets, its source, the same disc, its titles and
    // what is chosen of them, the output folder and its free space. False with the cause.
    bool prepare(const DvdStructureReader &reader, QString *cause);
    // Whether the source reads its titles into copies before converting them.
    bool copiesFirst() const;
    // Reads each title still to convert that has no whole copy yet into a copy in the output
    // folder, after checking the free space. False with the cause when a copy fails or stop was
    // set.
    bool readCopies(const std::atomic<bool> *stop, QString *cause);
    // Once the copies are read: ejects the disc with ejector (none: the disc stays) where it is
    // one, and tells the events whether it went.
    void ejectSource(DiscEjector *ejector);
    // Gives the engine the titles still to convert with the source's answer for existing
    // outputs: ask is the front end's question where the answer is to ask as the run reaches the
    // title; without one, the answers given as the source was added hold. False when there is
    // nothing to convert or a preset is missing.
    bool setUp(ConvertEng &engine, ConvertEng::OverwriteQuestion ask);
    // For titles side by side, once setUp has set engine up with them all: sets an engine of its
    // own up with the job alone, under its distinct output name, as setUp sets one up with them
    // all; threads is the encoder's share (0: its own choice) and, with drive, the title's
    // sectors on an optical drive are read one conversion at a time. Its end is told as the job's.
    void setUpTitle(ConvertEng &engine, int job, ConvertEng::OverwriteQuestion ask, int threads,
                    std::mutex *drive);
    // Whether the titles are read from an optical drive as they convert (no copy feeds them).
    bool readsDriveWhileConverting() const;
    // The jobs as setUp gave them, each under the distinct output its titles side by side take.
    QList<ConvertJob> plannedJobs() const { return m_plannedJobs; }
    // Takes and writes the journal as the engine starts; false with the cause when it cannot,
    // and the run then goes on without it.
    bool begin(QString *error);
    // After the engine's run: done when every title ended, stopped when titles are left, titles
    // failed when one could not be converted. cutShort (a signal) keeps the journal for a
    // resume.
    SourceEnd finish(bool stopped, bool cutShort = false);

    int id() const { return m_id; }
    const RunSource &source() const { return m_source; }
    // What each job is ("Title 2") and its length in seconds, in the engine's order.
    QStringList jobNames() const { return m_names; }
    QList<int> jobSeconds() const;
    // The source's entry of each job.
    QList<int> jobEntries() const { return m_jobEntries; }
    QString activityLogPath() const;

private:
    void answerForExisting(ConvertEng &engine, ConvertEng::OverwriteQuestion ask) const;
    // With announceNext, the next job of the engine is told as begun.
    void jobEnded(int job, JobOutcome outcome, const QString &output, bool announceNext);
    // The job's title's sectors: from its copy, or from the source.
    std::unique_ptr<SectorSource> sectorsOf(int job, const QString &source, int titleSet,
                                            QString *error);
    qint64 pendingSeconds() const;

    RunSource m_source;
    const int m_id;
    RunEvents &m_events;
    DvdDisc m_disc;
    QHash<QString, int> m_fileSeconds;
    bool m_makeFolder = false;
    QString m_whose = QStringLiteral("the run");
    RunJournalFile m_journal{QString()};
    std::optional<ConversionSession> m_session;
    QList<int> m_jobEntries;
    QStringList m_names;
    QList<ConvertJob> m_plannedJobs;
    // Guards the copies and the outcomes, which the ends of titles side by side change at once.
    std::mutex m_endLock;
    QList<JobOutcome> m_outcomes; // by entry of the source's run, as the run goes
};
