#include "CommandLine.h"

#include "ConvertPlan.h"
#include "InterruptedRun.h"
#include "JobsOption.h"
#include "JsonEvents.h"
#include "QueueRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct ResumeOptions
{
    bool list = false;
    bool keep = false; // --no-overwrite
    bool json = false; // the run's events as JSON lines on standard output
    int number = 0;    // the run to take up, as --list numbers them; 0: the last
    int titlesAtOnce = 1;
};

QString parseResumeArguments(const QStringList &arguments, ResumeOptions &options)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        bool isNumber = false;
        const int number = argument.toInt(&isNumber);
        if (argument == QLatin1String("--jobs") || argument.startsWith(QLatin1String("--jobs="))) {
            const bool inline_ = argument.size() > 6;
            if (!inline_ && i + 1 >= arguments.size())
                return QCoreApplication::translate(
                    "ResumeCommand", "resume: --jobs needs a number of titles or auto");
            QString wrong;
            options.titlesAtOnce = titlesAtOnceOption(inline_ ? argument.mid(7) : arguments.at(++i),
                                                      QStringLiteral("resume"), &wrong);
            if (!wrong.isEmpty())
                return wrong;
        } else if (argument == QLatin1String("--list"))
            options.list = true;
        else if (argument == QLatin1String("--no-overwrite"))
            options.keep = true;
        else if (argument == QLatin1String("--json"))
            options.json = true;
        else if (isNumber && number > 0 && options.number == 0)
            options.number = number;
        else
            return QCoreApplication::translate("ResumeCommand", "resume: unknown argument \"%1\"")
                .arg(argument);
    }
    if (options.list && options.json)
        return QCoreApplication::translate(
            "ResumeCommand", "resume: --json gives the events of a run; --list shows text");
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
        return QCoreApplication::translate("ResumeCommand", "replaced");
    case OverwritePolicy::Keep:
        return QCoreApplication::translate("ResumeCommand", "kept");
    case OverwritePolicy::Ask:
        break;
    }
    return QCoreApplication::translate("ResumeCommand",
                                       "asked about on a terminal, kept otherwise");
}

QString describeEntry(const RunJournal &journal, const JournalEntry &entry)
{
    return entry.file.isEmpty()
               ? QCoreApplication::translate("ResumeCommand", "title %1").arg(entry.title)
               : QDir(journal.sourcePath).relativeFilePath(entry.file);
}

void printPending(const RunJournal &journal, Console &console)
{
    QStringList pending;
    for (int e : journal.pendingEntries())
        pending << describeEntry(journal, journal.entries.at(e));
    console.out << QCoreApplication::translate("ResumeCommand", "Source: %1")
                       .arg(QDir::toNativeSeparators(journal.sourcePath))
                << "\n"
                << QCoreApplication::translate("ResumeCommand", "Label: %1").arg(journal.label)
                << "\n"
                << QCoreApplication::translate("ResumeCommand", "Output folder: %1")
                       .arg(QDir::toNativeSeparators(journal.outputFolder))
                << "\n"
                << QCoreApplication::translate("ResumeCommand", "Existing files: %1")
                       .arg(describeOverwrite(journal.overwrite))
                << "\n"
                << QCoreApplication::translate("ResumeCommand", "Done: %1 of %2")
                       .arg(journal.doneCount())
                       .arg(journal.entries.size())
                << "\n"
                << QCoreApplication::translate("ResumeCommand", "Pending: %1")
                       .arg(pending.join(QStringLiteral(", ")))
                << "\n";
}

void printQueue(const InterruptedQueue &queue, Console &console)
{
    console.out << QCoreApplication::translate("ResumeCommand", "A queue of %n sources:", nullptr,
                                               int(queue.entries.size()))
                << "\n";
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
        console.out << QCoreApplication::translate("ResumeCommand",
                                                   "There is no interrupted run to resume.")
                    << "\n";
        return kExitOk;
    }
    if (count == 0)
        return console.fail(
            kExitTitleFailed,
            QCoreApplication::translate("ResumeCommand", "there is no interrupted run to resume"));
    if (options.list) {
        for (qsizetype i = 0; i < runs.size(); ++i) {
            console.out << (i > 0 ? "\n" : "")
                        << QCoreApplication::translate("ResumeCommand", "Run %1:").arg(i + 1)
                        << "\n";
            printPending(runs.at(i).journal, console);
        }
        for (qsizetype i = 0; i < queues.size(); ++i) {
            console.out
                << (runs.size() + i > 0 ? "\n" : "")
                << QCoreApplication::translate("ResumeCommand", "Run %1:").arg(runs.size() + i + 1)
                << "\n";
            printQueue(queues.at(i), console);
        }
        if (count > 1)
            console.out << "\n"
                        << QCoreApplication::translate(
                               "ResumeCommand",
                               "orvex-dvd2mp4 resume takes up the last run to begin; "
                               "orvex-dvd2mp4 resume N takes up run N.")
                        << "\n";
        return kExitOk;
    }
    if (options.number > count)
        return console.fail(kExitBadArguments,
                            QCoreApplication::translate("ResumeCommand",
                                                        "resume: there is no interrupted run %1 "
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
        return resumeQueue(queue, options.keep, console, followers, options.titlesAtOnce);
    }
    InterruptedRun run = runs.at(chosen);
    runs.clear(); // the others are left to other processes
    queues.clear();
    RunJournal &journal = run.journal;
    if (options.keep)
        journal.overwrite = OverwritePolicy::Keep;
    console.out << QCoreApplication::translate("ResumeCommand", "Resuming %1: %2 of %3 done.")
                       .arg(journal.label, QString::number(journal.doneCount()),
                            QString::number(journal.entries.size()))
                << "\n";
    console.out.flush();
    return convertPlan(journal, run.file, console, true, followers, options.titlesAtOnce);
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
