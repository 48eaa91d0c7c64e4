#pragma once

#include <QStringList>
#include <QTextStream>

// Exit statuses of the command-line tool.
constexpr int kExitOk = 0;
constexpr int kExitSourceUnreadable = 1;
constexpr int kExitTitleFailed = 1;
constexpr int kExitBadArguments = 2;
constexpr int kExitStopped = 130;    // as a shell reports a program ended by Ctrl+C
constexpr int kExitTerminated = 143; // as a shell reports a program ended by SIGTERM

// The exit status of a run that a signal stopped: kExitTerminated after SIGTERM, kExitStopped
// after Ctrl+C (SIGINT) or SIGHUP.
int stoppedStatus(int signal);
bool isStoppedStatus(int status);

// Where a command writes: its results on out, one-line reasons on err.
struct Console
{
    QTextStream &out;
    QTextStream &err;

    // Writes "orvex-dvd2mp4: <reason>" on err and gives status back.
    int fail(int status, const QString &reason);
    // Writes a control sequence of the tool's own (the progress bar's redraw) on stream, past the
    // escaping of control characters in what the tool shows.
    static void writeControl(QTextStream &stream, QByteArrayView sequence);
};

// One subcommand: its name, a usage line, the help text below it (both marked for translation)
// and the code that runs it on the arguments that follow its name.
struct Command
{
    const char *name;
    const char *usage;
    const char *help;
    int (*run)(const QStringList &arguments, Console &console);
};

int runList(const QStringList &arguments, Console &console);
int runConvert(const QStringList &arguments, Console &console);
int runResume(const QStringList &arguments, Console &console);
int runPresets(const QStringList &arguments, Console &console);
int runWatch(const QStringList &arguments, Console &console);

// Runs the command named by arguments[1] (arguments[0] is the program); returns the exit status.
int runCommandLine(const QStringList &arguments, Console &console);
