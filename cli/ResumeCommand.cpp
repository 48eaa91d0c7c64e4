#include "CommandLine.h"

#include "ConvertPlan.h"
#include "DvdStructureReader.h"
#include "InterruptedRun.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct ResumeOptions
{
    bool list = false;
    bool keep = false; // --no-overwrite
    int number = 0;    // the run to take up, as --list numbers them; 0: the last
};

QString parseResumeArguments(const QStringList &arguments, ResumeOptions &options)
{
    for (const QString &argument : arguments) {
        bool isNumber = false;
        const int number = argument.toInt(&isNumber);
        if (argument == QLatin1String("--list"))
            options.list = true;
        else if (argument == QLatin1String("--no-overwrite"))
            options.keep = true;
        else if (isNumber && number > 0 && options.number == 0)
            options.number = number;
        else
            return QStringLiteral("resume: unknown argument \"%1\"").arg(argument);
    }
    return QString();
}

// The interrupted runs, oldest first, taken by this process. A journal that cannot be read is set
// aside and said on err.
QList<InterruptedRun> takeInterruptedRuns(Console &console, int *unreadable)
{
    QList<InterruptedRun> runs;
    for (const QString &path : RunJournalFile::interruptedPaths()) {
        InterruptedRun run;
        QString error;
        if (takeInterruptedRun(path, &run, &error)) {
            runs << run;
        } else if (!error.isEmpty()) {
            console.err << "orvex-dvd2mp4: " << error.replace(QLatin1Char('\n'), QLatin1Char(' '))
                        << "\n";
            ++*unreadable;
        }
    }
    console.err.flush();
    return runs;
}

QString describeOverwrite(OverwritePolicy overwrite)
{
    switch (overwrite) {
    case OverwritePolicy::Replace:
        return QStringLiteral("replaced");
    case OverwritePolicy::Keep:
        return QStringLiteral("kept");
    case OverwritePolicy::Ask:
        break;
    }
    return QStringLiteral("asked about on a terminal, kept otherwise");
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
                << "Existing files: " << describeOverwrite(journal.overwrite) << "\n"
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
    if (!journal.isSameDisc(read.disc.label, read.disc.fingerprint))
        return QStringLiteral(
                   "\"%1\" holds another disc than the interrupted run's, %2 (checked by "
                   "its label and title layout): put that disc back, then resume "
                   "again; the journal is kept")
            .arg(QDir::toNativeSeparators(journal.sourcePath), journal.label);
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

    int unreadable = 0;
    QList<InterruptedRun> runs = takeInterruptedRuns(console, &unreadable);
    if (runs.isEmpty() && unreadable > 0)
        return kExitTitleFailed;
    if (runs.isEmpty() && options.list) {
        console.out << "There is no interrupted run to resume.\n";
        return kExitOk;
    }
    if (runs.isEmpty())
        return console.fail(kExitTitleFailed,
                            QStringLiteral("there is no interrupted run to resume"));
    if (options.list) {
        for (qsizetype i = 0; i < runs.size(); ++i) {
            console.out << (i > 0 ? "\n" : "") << "Run " << i + 1 << ":\n";
            printPending(runs.at(i).journal, console);
        }
        if (runs.size() > 1)
            console.out << "\norvex-dvd2mp4 resume takes up run " << runs.size()
                        << ", the last; orvex-dvd2mp4 resume N takes up run N.\n";
        return kExitOk;
    }
    if (options.number > runs.size())
        return console.fail(kExitBadArguments,
                            QStringLiteral("resume: there is no interrupted run %1 "
                                           "(orvex-dvd2mp4 resume --list lists them)")
                                .arg(options.number));
    InterruptedRun run = runs.at(options.number > 0 ? options.number - 1 : runs.size() - 1);
    runs.clear(); // the others are left to other processes
    RunJournal &journal = run.journal;
    for (const JournalEntry &entry : journal.entries) {
        Preset preset;
        if (entry.outcome == JobOutcome::Pending && !findPreset(entry.preset, &preset))
            return console.fail(kExitTitleFailed,
                                QStringLiteral("the preset \"%1\" of the interrupted run is no "
                                               "longer in the catalogue; the journal is kept")
                                    .arg(entry.preset));
    }
    DvdDisc disc;
    const QString sourceProblem = checkSource(journal, &disc);
    if (!sourceProblem.isEmpty())
        return console.fail(kExitTitleFailed, sourceProblem);
    if (!QDir().mkpath(journal.outputFolder))
        return console.fail(kExitTitleFailed,
                            QStringLiteral("the output folder \"%1\" cannot be made; the journal "
                                           "is kept")
                                .arg(QDir::toNativeSeparators(journal.outputFolder)));
    if (options.keep)
        journal.overwrite = OverwritePolicy::Keep;
    console.out << "Resuming " << journal.label << ": " << journal.doneCount() << " of "
                << journal.entries.size() << " done.\n";
    console.out.flush();
    return convertPlan(journal, disc, run.file, console);
}
