#pragma once

#include "ConvertJob.h"
#include "LibraryNaming.h"
#include "TitleArguments.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class FileLock;

// One title of a run, or one title file in the title-file view, with what the user chose for it.
struct JournalEntry
{
    int title = 0;      // the DVD title's number; 0 for a title file
    QString file;       // the title file; empty for a DVD title
    QString outputName; // the output's file name the user chose; empty: the usual name
    QString preset;
    TitleChoices choices;
    bool deinterlace = true; // automatic; false when the user turned it off
    bool crop = false;       // black bars are looked for and cropped off
    JobOutcome outcome = JobOutcome::Pending;
    // The part of the output that a stop by a signal left; the run's own, replaced on resume.
    QString partialOutput;
};

// What a run set out to do and how far it got, kept on disk while it runs so that a run cut short
// by a crash, a logout or a power cut can be taken up again.
struct RunJournal
{
    static constexpr int kVersion = 1;

    QString sourcePath;
    QString label;
    QString fingerprint;    // of the disc's information files; empty for the title-file view
    bool titlesView = true; // false: the title-file view
    QString outputFolder;
    // What the user chose for existing outputs; a journal that does not say asks.
    OverwritePolicy overwrite = OverwritePolicy::Ask;
    // How the titles are named for a media library; plain in journals that do not say.
    LibraryNaming naming;
    QList<JournalEntry> entries;

    // Entries that ended one way or another; the others are still to convert.
    int doneCount() const;
    // The entries still to convert, as indexes.
    QList<int> pendingEntries() const;
    // The parts that the entries still to convert left.
    QSet<QString> partialOutputs() const;
    // The disc now at the source is the one the run began with: the same label and, where both
    // are known, the same fingerprint.
    bool isSameDisc(const QString &discLabel, const QString &discFingerprint) const;

    QByteArray toJson() const;
    // The journal in json; false with the cause ("is damaged", ...) when it is damaged or from a
    // newer version.
    static bool fromJson(const QByteArray &json, RunJournal *journal, QString *error);
};

// The format of the journal files of runs and queues alike: {"version": 2, "entries": [{"run":
// <a run's journal>, ...}]}, one entry for a run. Files of version 1 held a run's journal alone
// (a run's) or the same entries (a queue's); both are still read.
constexpr int kJournalFileVersion = 2;

// The top object of a journal in json; none, with the cause ("is damaged", ...), when it is
// damaged or was written by a version newer than newestVersion.
std::optional<QJsonObject> journalObject(const QByteArray &json, int newestVersion, QString *error);

// One run's journal file: written whole or not at all, set aside rather than lost when it cannot
// be read, and taken by the run that writes it, with a lock held while the run lives, so that no
// other run mistakes it for the journal of an interrupted run.
class RunJournalFile
{
public:
    explicit RunJournalFile(const QString &path);

    // The folder of the runs' journals in the user's data folder.
    static QString folder();
    // The single journal that earlier versions kept; still taken up as an interrupted run.
    static QString oldJournalPath();
    // A new journal for a run that starts now; the run takes it as it begins.
    static RunJournalFile forNewRun();
    // The journals of interrupted runs, oldest first: those that no live run holds.
    static QStringList interruptedPaths();

    QString path() const { return m_path; }
    bool exists() const;
    // Takes the journal for this run without waiting; false with the cause while another run
    // holds it or when its lock cannot be made. Copies share the hold, which ends with the last
    // of them.
    bool take(QString *error = nullptr);
    bool save(const RunJournal &journal, QString *error) const;
    bool load(RunJournal *journal, QString *error) const;
    bool remove() const;
    // Renames the file beside itself so that a later run does not overwrite it; the new path, or
    // an empty string when it could not be renamed.
    QString setAside() const;

private:
    QString lockPath() const;

    QString m_path;
    std::shared_ptr<FileLock> m_lock;
};
