#include "CommandLine.h"

#include "ConvertPlan.h"
#include "DvdStructureReader.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct ResumeOptions
{
    bool list = false;
    OverwritePolicy overwrite = OverwritePolicy::Replace;
};

QString parseResumeArguments(const QStringList &arguments, ResumeOptions &options)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--list"))
            options.list = true;
        else if (argument == QLatin1String("--no-overwrite"))
            options.overwrite = OverwritePolicy::Keep;
        else
            return QStringLiteral("resume: unknown argument \"%1\"").arg(argument);
    }
    return QString();
}

QString describeEntry(const RunJournal &journal, const JournalEntry &entry)
{
    return entry.file.isEmpty() ? QStringLiteral("title %1").arg(entry.title)
                                : QDir(journal.sourcePath).relativeFilePath(entry.file);
}

void printPending(const RunJournal &journal, Console &console)
{
    QStringList pending;
    for (const JournalEntry &entry : journal.entries) {
        if (entry.outcome == JobOutcome::Pending)
            pending << describeEntry(journal, entry);
    }
    console.out << "Source: " << QDir::toNativeSeparators(journal.sourcePath) << "\n"
                << "Label: " << journal.label << "\n"
                << "Output folder: " << QDir::toNativeSeparators(journal.outputFolder) << "\n"
                << "Done: " << journal.doneCount() << " of " << journal.entries.size() << "\n"
                << "Pending: " << pending.join(QStringLiteral(", ")) << "\n";
}

// Why the run cannot be taken up again with the source as it is now; "" when it can.
QString checkSource(const RunJournal &journal, DvdDisc *disc)
{
    const QString missing =
        QStringLiteral("the source of the interrupted run, \"%1\" (%2), %3: put the disc back in "
                       "the drive or the image or folder in place, then resume again; the "
                       "journal is kept")
            .arg(QDir::toNativeSeparators(journal.sourcePath), journal.label);
    if (!journal.titlesView) {
        for (const JournalEntry &entry : journal.entries) {
            if (entry.outcome == JobOutcome::Pending && !QFileInfo(entry.file).isFile())
                return missing.arg(QStringLiteral("lacks %1").arg(entry.file));
        }
        return QString();
    }
    const DvdReadResult read = LibDvdStructureReader().read(journal.sourcePath);
    if (!read.ok())
        return missing.arg(QStringLiteral("cannot be read"));
    for (const JournalEntry &entry : journal.entries) {
        const bool onDisc =
            std::any_of(read.disc.titles.begin(), read.disc.titles.end(),
                        [&entry](const DvdTitle &title) { return title.number == entry.title; });
        if (!onDisc)
            return missing.arg(
                QStringLiteral("has no title %1: it is another disc").arg(entry.title));
    }
    *disc = read.disc;
    return QString();
}

} // namespace

int runResume(const QStringList &arguments, Console &console)
{
    ResumeOptions options;
    const QString wrong = parseResumeArguments(arguments, options);
    if (!wrong.isEmpty())
        return console.fail(kExitBadArguments, wrong);

    const RunJournalFile file(RunJournalFile::defaultPath());
    if (!file.exists() && options.list) {
        console.out << "There is no interrupted run to resume.\n";
        return kExitOk;
    }
    if (!file.exists())
        return console.fail(kExitTitleFailed,
                            QStringLiteral("there is no interrupted run to resume"));
    RunJournal journal;
    QString error;
    if (!file.load(&journal, &error)) {
        const QString aside = file.setAside();
        return console.fail(kExitTitleFailed,
                            aside.isEmpty() ? error
                                            : error + QStringLiteral(" It was set aside as \"%1\".")
                                                          .arg(QDir::toNativeSeparators(aside)));
    }
    if (options.list) {
        printPending(journal, console);
        return kExitOk;
    }
    for (const JournalEntry &entry : journal.entries) {
        Preset preset;
        if (entry.outcome == JobOutcome::Pending && !findPreset(entry.preset, &preset))
            return console.fail(kExitTitleFailed,
                                QStringLiteral("the preset \"%1\" of the interrupted run is no "
                                               "longer in the catalogue; the journal is kept")
                                    .arg(entry.preset));
    }
    DvdDisc disc;
    const QString unreadable = checkSource(journal, &disc);
    if (!unreadable.isEmpty())
        return console.fail(kExitTitleFailed, unreadable);
    if (!QDir().mkpath(journal.outputFolder))
        return console.fail(kExitTitleFailed,
                            QStringLiteral("the output folder \"%1\" cannot be made; the journal "
                                           "is kept")
                                .arg(QDir::toNativeSeparators(journal.outputFolder)));
    console.out << "Resuming " << journal.label << ": " << journal.doneCount() << " of "
                << journal.entries.size() << " done.\n";
    console.out.flush();
    return convertPlan(journal, disc, options.overwrite, console);
}
