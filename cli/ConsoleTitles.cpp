/*
 * Runs several titles at once from the console and reports on them. exec hands the start, a
 * regular poll, the end test and the stop signals to runOnConsole, then prints the summary and
 * picks the exit status. Polling announces each job once and then draws one overall progress
 * figure. What polling, questions and the stop notice write to err is serialised by m_say, and an
 * open bar line is ended before other text is written.
 */
#include "ConsoleTitles.h"

#include "ConsoleRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <unistd.h>

// The bar needs only err to be a terminal, while a question needs input from one as well; with
// piped input the bar is still drawn but existing files are kept.
ConsoleTitles::ConsoleTitles(SideBySideTitles &titles, Console &console)
    : m_titles(titles), m_console(console), m_bar(isatty(STDERR_FILENO) == 1),
      m_canAsk(isatty(STDIN_FILENO) == 1 && isatty(STDERR_FILENO) == 1)
{
}

int ConsoleTitles::exec(const QStringList &names, const QList<int> &seconds)
{
    m_names = names;
    m_seconds = seconds;
    runOnConsole(
        [this] {
            m_runTime.start();
            m_titles.start();
            return true;
        },
        [this] { poll(); }, [this] { return m_titles.hasEnded(); },
        [this](int signal) { stopOnSignal(signal); });
    {
        // The bar is closed before the summary goes to out, so that the two don't share a line on
        // a terminal.
        std::lock_guard lock(m_say);
        endBarLine();
    }
    const QList<ConvertJob> jobs = m_titles.jobs();
    printTitleSummary(jobs, m_names, m_console);
    // A stop that was accepted takes precedence over how the jobs ended.
    return m_stopSignal != 0 ? stoppedStatus(m_stopSignal) : titlesExitStatus(jobs);
}

bool ConsoleTitles::askToReplace(const QString &path)
{
    std::unique_lock lock(m_say);
    endBarLine();
    // The question stops waiting once a stop is requested, so a signal also ends an unanswered
    // prompt.
    return askOnTerminal(m_console, path, m_canAsk, lock, m_asking,
                         [this] { return !m_titles.stopRequested(); });
}

void ConsoleTitles::poll()
{
    const QList<ConvertJob> current = m_titles.currentJobs();
    std::lock_guard lock(m_say);
    // askOnTerminal lets go of the lock while it waits, so this flag is what keeps progress from
    // writing over the prompt.
    if (m_asking)
        return;
    for (const ConvertJob &job : current) {
        if (m_shown.contains(job.index))
            continue;
        endBarLine();
        m_console.err << QStringLiteral("[%1/%2] %3 -> %4\n")
                             .arg(job.index + 1)
                             .arg(m_names.size())
                             .arg(m_names.value(job.index),
                                  QDir::toNativeSeparators(job.outputPath));
        m_shown.insert(job.index);
    }
    showProgress(current);
}

void ConsoleTitles::stopOnSignal(int signal)
{
    // When the request is refused the signal isn't recorded, and the exit status then comes from
    // the jobs.
    if (!m_titles.requestStop())
        return;
    m_stopSignal = signal;
    std::lock_guard lock(m_say);
    endBarLine();
    m_console.err << QCoreApplication::translate(
                         "ConsoleTitles",
                         "Stopping: the titles being converted end here and what was converted "
                         "of each is kept.")
                  << "\n";
    m_console.err.flush();
}

void ConsoleTitles::showProgress(const QList<ConvertJob> &current)
{
    const double done = m_titles.fraction();
    const int percent = int(done * 100);
    QStringList under;
    for (const ConvertJob &job : current)
        under << QCoreApplication::translate("ConsoleTitles", "%1 %2%")
                     .arg(m_names.value(job.index), QLocale().toString(job.percent));
    const QString figures = progressFigures(m_runTime.elapsed(), done);
    const QString titles = under.join(QStringLiteral(", "));
    if (m_bar) {
        const QString line = QStringLiteral("  [") + progressBar(percent) + QStringLiteral("] ") +
                             QCoreApplication::translate("ConsoleRun", "%1%")
                                 .arg(QLocale().toString(percent).rightJustified(3)) +
                             QStringLiteral("  ") + figures + QStringLiteral("  ") + titles;
        if (!m_barOpen || line != m_barLine) {
            // The carriage return goes back to the line's start and the erase sequence after the
            // text clears what a longer earlier line left behind.
            Console::writeControl(m_console.err, "\r");
            m_console.err << line;
            Console::writeControl(m_console.err, "\x1b[K");
        }
        m_barLine = line;
        m_barOpen = true;
    } else if (percent / 10 > m_shownTenth) {
        // Without a terminal a line appears only when a new tenth is reached: a jump from 9 to 37
        // % prints once, and the next line waits for 40 %.
        m_shownTenth = percent / 10;
        m_console.err << QCoreApplication::translate("ConsoleTitles", "[run] %1%")
                             .arg(QLocale().toString(percent))
                      << "  " << figures << "  " << titles << "\n";
    }
    m_console.err.flush();
}

void ConsoleTitles::endBarLine()
{
    if (!m_barOpen)
        return;
    m_console.err << "\n";
    m_console.err.flush();
    m_barOpen = false;
}
