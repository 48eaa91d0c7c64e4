#pragma once

#include "ConvertJob.h"
#include "TitleArguments.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One title of a run, or one title file in the title-file view, with what the user chose for it.
struct JournalEntry
{
    int title = 0; // the DVD title's number; 0 for a title file
    QString file;  // the title file; empty for a DVD title
    QString preset;
    TitleChoices choices;
    bool deinterlace = true; // automatic; false when the user turned it off
    JobOutcome outcome = JobOutcome::Pending;
};

// What a run set out to do and how far it got, kept on disk while it runs so that a run cut short
// by a crash, a logout or a power cut can be taken up again.
struct RunJournal
{
    static constexpr int kVersion = 1;

    QString sourcePath;
    QString label;
    bool titlesView = true; // false: the title-file view
    QString outputFolder;
    QList<JournalEntry> entries;

    // Entries that ended one way or another; the others are still to convert.
    int doneCount() const;

    QByteArray toJson() const;
    // The journal in json; false with the cause ("is damaged", ...) when it is damaged or from a
    // newer version.
    static bool fromJson(const QByteArray &json, RunJournal *journal, QString *error);
};

// The journal's file: written whole or not at all, and set aside rather than lost when it cannot
// be read.
class RunJournalFile
{
public:
    explicit RunJournalFile(const QString &path) : m_path(path) {}

    // The journal in the user's data folder.
    static QString defaultPath();

    QString path() const { return m_path; }
    bool exists() const;
    bool save(const RunJournal &journal, QString *error) const;
    bool load(RunJournal *journal, QString *error) const;
    bool remove() const;
    // Renames the file beside itself so that a later run does not overwrite it; the new path, or
    // an empty string when it could not be renamed.
    QString setAside() const;

private:
    QString m_path;
};
