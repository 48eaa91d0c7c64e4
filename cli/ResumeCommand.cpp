#include "CommandLine.h"

#include "ConvertPlan.h"
#include "InterruptedRun.h"
#include "JsonEvents.h"
#include "QueueRun.h"

#include <QDir>
#include <QFileInfo>

namespace {

struct ResumeOptions
{
    bool list = false;
    bool keep = false; // --no-overwrite
    bool json = false; // the run's events as JSON lines on standard output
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
        else if (argument == QLatin1String("--json"))
            options.json = true;
        else if (isNumber && number > 0 && options.number == 0)
            options.number = number;
        else
            return QStringLiteral("resume: unknown argument \"%1\"").arg(argument);
    }
    if (options.list && options.json)
        return QStringLiteral("resume: --json gives the events of a run; --list shows text");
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
    for (int e : journal.pendingEntries())
        pending << describeEntry(journal, journal.entries.at(e));
    console.out << "Source: " << QDir::toNativeSeparators(journal.sourcePath) << "\n"
                << "Label: " << journal.label << "\n"
                << "Output folder: " << QDir::toNativeSeparators(journal.outputFolder) << "\n"
                << "Existing files: " << describeOverwrite(journal.overwrite) << "\n"
                << "Done: " << journal.doneCount() << " of " << journal.entries.size() << "\n"
                << "Pending: " << pending.join(QStringLiteral(", ")) << "\n";
}

void printQueue(const InterruptedQueue &queue, Console &console)
{
    console.out << "A queue of " << queue.entries.size() << " sources:\n";
    for (qsizetype i = 0; i < queue.entries.size(); ++i) {
        console.out << (i > 0 ? "\n" : "");
        printPending(queue.entries.at(i).run, console);
    }
}

// The file name's time stamp, which orders runs and queues as they began; the journal of
// earlier versions comes first.
QString startStamp(const QString &path)
{
    if (path == RunJournalFile::oldJournalPath())
        return QString();
    return QFileInfo(path).fileName().section(QLatin1Char('-'), 1);
}

int resumeWith(const ResumeOptions &options, Console &console,
               const QList<RunFollower *> &followers)
{
    int unreadable = 0;
    QList<InterruptedRun> runs = takeInterruptedRuns(console, &unreadable);
    QList<InterruptedQueue> queues = takeInterruptedQueues(console, &unreadable);
    const qsizetype count = runs.size() + queues.size();
    if (count == 0 && unreadable > 0)
        return kExitTitleFailed;
    if (count == 0 && options.list) {
        console.out << "There is no interrupted run to resume.\n";
        return kExitOk;
    }
    if (count == 0)
        return console.fail(kExitTitleFailed,
                            QStringLiteral("there is no interrupted run to resume"));
    if (options.list) {
        for (qsizetype i = 0; i < runs.size(); ++i) {
            console.out << (i > 0 ? "\n" : "") << "Run " << i + 1 << ":\n";
            printPending(runs.at(i).journal, console);
        }
        for (qsizetype i = 0; i < queues.size(); ++i) {
            console.out << (runs.size() + i > 0 ? "\n" : "") << "Run " << runs.size() + i + 1
                        << ":\n";
            printQueue(queues.at(i), console);
        }
        if (count > 1)
            console.out << "\norvex-dvd2mp4 resume takes up the last run to begin; "
                           "orvex-dvd2mp4 resume N takes up run N.\n";
        return kExitOk;
    }
    if (options.number > count)
        return console.fail(kExitBadArguments,
                            QStringLiteral("resume: there is no interrupted run %1 "
                                           "(orvex-dvd2mp4 resume --list lists them)")
                                .arg(options.number));
    // Queues are numbered after the runs; without a number, the last to begin is taken up.
    qsizetype chosen = options.number - 1;
    if (options.number == 0)
        chosen = queues.isEmpty() || (!runs.isEmpty() && startStamp(runs.last().file.path()) >
                                                             startStamp(queues.last().file.path()))
                     ? runs.size() - 1
                     : count - 1;
    if (chosen >= runs.size()) {
        const InterruptedQueue queue = queues.at(chosen - runs.size());
        runs.clear(); // the others are left to other processes
        queues.clear();
        return resumeQueue(queue, options.keep, console, followers);
    }
    InterruptedRun run = runs.at(chosen);
    runs.clear(); // the others are left to other processes
    queues.clear();
    RunJournal &journal = run.journal;
    if (options.keep)
        journal.overwrite = OverwritePolicy::Keep;
    console.out << "Resuming " << journal.label << ": " << journal.doneCount() << " of "
                << journal.entries.size() << " done.\n";
    console.out.flush();
    return convertPlan(journal, run.file, console, true, followers);
}

} // namespace

int runResume(const QStringList &arguments, Console &console)
{
    ResumeOptions options;
    const QString wrong = parseResumeArguments(arguments, options);
    if (!wrong.isEmpty())
        return console.fail(kExitBadArguments, wrong);
    if (!options.json)
        return resumeWith(options, console, {});
    // Standard output holds the events alone; what the console says goes to standard error.
    Console messages{console.err, console.err};
    JsonEvents json(jsonLines(console.out));
    json.commandStarted(QStringLiteral("resume"));
    const int status = resumeWith(options, messages, {&json});
    json.commandEnded(status);
    return status;
}
