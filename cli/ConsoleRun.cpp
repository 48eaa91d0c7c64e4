#include "ConsoleRun.h"

#include "RunProgress.h"
#include "RunSummary.h"
#include "SignalWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>

#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kPollMs = 200;
constexpr int kBarWidth = 30;

std::atomic<int> g_lastStopSignal{0};

bool isTerminal(int fd)
{
    return isatty(fd) == 1;
}

// The answers in the user's language that mean yes, beside y and yes.
bool isYes(const QString &answer)
{
    return answer == QCoreApplication::translate("ConsoleRun", "y", "the short yes to [y/N]") ||
           answer == QCoreApplication::translate("ConsoleRun", "yes", "the yes to [y/N]");
}

} // namespace

int lastStopSignal()
{
    return g_lastStopSignal;
}

void noteStopSignal(int signal)
{
    g_lastStopSignal = signal;
}

QString progressFigures(qint64 elapsedMs, double done)
{
    QString figures = QCoreApplication::translate("ConsoleRun", "elapsed %1")
                          .arg(clockText(int(elapsedMs / 1000)));
    const int left = RunProgress::secondsLeft(elapsedMs, done);
    if (left >= 0)
        figures += QCoreApplication::translate("ConsoleRun", ", left %1").arg(clockText(left));
    return figures;
}

QString progressBar(int percent)
{
    const int filled = percent * kBarWidth / 100;
    return QString(filled, QLatin1Char('#')) + QString(kBarWidth - filled, QLatin1Char('-'));
}

bool runOnConsole(const std::function<bool()> &start, const std::function<void()> &poll,
                  const std::function<bool()> &ended, const std::function<void(int)> &onSignal)
{
    SignalWatcher watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &SignalWatcher::received, &loop, [&onSignal](int signal) {
        noteStopSignal(signal);
        onSignal(signal);
    });
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        poll();
        if (ended())
            loop.quit();
    });
    if (!start())
        return false;
    timer.start(kPollMs);
    loop.exec();
    return true;
}

ConsoleRun::ConsoleRun(ConvertEng &engine, Console &console)
    : m_engine(engine), m_console(console), m_bar(isTerminal(STDERR_FILENO)),
      m_canAsk(isTerminal(STDIN_FILENO) && isTerminal(STDERR_FILENO))
{
}

int ConsoleRun::exec(const QStringList &names, const QList<int> &seconds)
{
    m_names = names;
    m_seconds = seconds;
    const bool started = runOnConsole(
        [this] {
            m_runTime.start();
            return m_engine.start();
        },
        [this] { poll(); }, [this] { return m_engine.hasEnded(); },
        [this](int signal) { stopOnSignal(signal); });
    if (!started)
        return m_console.fail(
            kExitTitleFailed,
            QCoreApplication::translate("ConsoleRun", "the conversion could not start"));
    {
        std::lock_guard lock(m_say);
        finishShownJob();
    }
    printSummary();
    return exitStatus();
}

bool ConsoleRun::askToReplace(const QString &path)
{
    std::unique_lock lock(m_say);
    endBarLine();
    return askOnTerminal(m_console, path, m_canAsk, lock, m_asking,
                         [this] { return m_engine.state() == EngineState::Running; });
}

void ConsoleRun::poll()
{
    ConvertJob job;
    if (!m_engine.getCurrentJob(job))
        return;
    std::lock_guard lock(m_say);
    if (m_asking)
        return;
    if (job.index != m_shownJob) {
        finishShownJob();
        showJobStart(job);
    }
    showProgress(job);
}

void ConsoleRun::stopOnSignal(int signal)
{
    if (!m_engine.requestStop())
        return;
    m_stopSignal = signal;
    std::lock_guard lock(m_say);
    endBarLine();
    m_console.err << QCoreApplication::translate(
                         "ConsoleRun",
                         "Stopping: the title being converted ends here and what was converted of "
                         "it is kept.")
                  << "\n";
    m_console.err.flush();
}

// The bar of the job shown last at its final percentage, before the next job or the summary.
void ConsoleRun::finishShownJob()
{
    if (m_barOpen) {
        showProgress(m_engine.jobs().at(m_shownJob));
    }
    endBarLine();
}

void ConsoleRun::showJobStart(const ConvertJob &job)
{
    m_console.err << QStringLiteral("[%1/%2] %3 -> %4\n")
                         .arg(job.index + 1)
                         .arg(m_names.size())
                         .arg(m_names.value(job.index), QDir::toNativeSeparators(job.outputPath));
    m_console.err.flush();
    m_shownJob = job.index;
    m_shownTenth = 0;
}

void ConsoleRun::showProgress(const ConvertJob &job)
{
    const double done = RunProgress(m_seconds).fraction(job.index, job.percent);
    QString figures = progressFigures(m_runTime.elapsed(), done);
    if (job.speed > 0)
        figures += QCoreApplication::translate("ConsoleRun", ", %1x")
                       .arg(QLocale().toString(job.speed, 'f', 1));
    if (m_names.size() > 1)
        figures += QCoreApplication::translate("ConsoleRun", ", run %1%")
                       .arg(QLocale().toString(int(done * 100)));

    if (m_bar) {
        const QString line = QStringLiteral("  [") + progressBar(job.percent) +
                             QStringLiteral("] ") +
                             QCoreApplication::translate("ConsoleRun", "%1%")
                                 .arg(QLocale().toString(job.percent).rightJustified(3)) +
                             QStringLiteral("  ") + figures;
        if (!m_barOpen || line != m_barLine) {
            Console::writeControl(m_console.err, "\r");
            m_console.err << line;
            Console::writeControl(m_console.err, "\x1b[K");
        }
        m_barLine = line;
        m_barOpen = true;
    } else if (job.percent / 10 > m_shownTenth) {
        m_shownTenth = job.percent / 10;
        m_console.err
            << QStringLiteral("[%1/%2] ").arg(job.index + 1).arg(m_names.size())
            << QCoreApplication::translate("ConsoleRun", "%1%").arg(QLocale().toString(job.percent))
            << "  " << figures << "\n";
    }
    m_console.err.flush();
}

void ConsoleRun::endBarLine()
{
    if (!m_barOpen)
        return;
    m_console.err << "\n";
    m_console.err.flush();
    m_barOpen = false;
}

void ConsoleRun::printSummary()
{
    printTitleSummary(m_engine.jobs(), m_names, m_console);
}

int ConsoleRun::exitStatus() const
{
    return m_stopSignal != 0 ? stoppedStatus(m_stopSignal) : titlesExitStatus(m_engine.jobs());
}

void printTitleSummary(const QList<ConvertJob> &jobs, const QStringList &names, Console &console)
{
    for (const ConvertJob &job : jobs) {
        console.out << names.value(job.index);
        if (!job.outputPath.isEmpty())
            console.out << " -> " << QDir::toNativeSeparators(job.outputPath);
        console.out << ": " << describeOutcome(job);
        if (job.scanDecision)
            console.out << QCoreApplication::translate("ConsoleRun", "; pictures: %1")
                               .arg(scanName(*job.scanDecision));
        if (job.cropDecision)
            console.out << "; " << cropDecisionText(*job.cropDecision);
        console.out << "\n";
        for (const QString &note : job.notes)
            console.out << "  " << note << "\n";
    }
    console.out << runHeadline(jobs) << "\n";
    console.out.flush();
}

int titlesExitStatus(const QList<ConvertJob> &jobs)
{
    for (const ConvertJob &job : jobs) {
        if ((job.outcome != JobOutcome::Succeeded && job.outcome != JobOutcome::Skipped) ||
            job.damagedSeconds > 0)
            return kExitTitleFailed;
    }
    return kExitOk;
}

bool askOnTerminal(Console &console, const QString &path, bool canAsk,
                   std::unique_lock<std::mutex> &lock, bool &asking,
                   const std::function<bool()> &waiting)
{
    const QString file = QDir::toNativeSeparators(path);
    if (!canAsk) {
        console.err << QCoreApplication::translate(
                           "ConsoleRun",
                           "\"%1\" already exists and is kept: there is no terminal to ask on "
                           "(--overwrite replaces existing files).")
                           .arg(file)
                    << "\n";
        console.err.flush();
        return false;
    }
    console.err << QCoreApplication::translate("ConsoleRun",
                                               "\"%1\" already exists. Replace it? [y/N] ")
                       .arg(file);
    console.err.flush();
    asking = true;
    lock.unlock();
    QByteArray answer;
    bool yes = false;
    while (waiting()) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, kPollMs) <= 0)
            continue;
        char c = 0;
        if (::read(STDIN_FILENO, &c, 1) != 1)
            break;
        if (c == '\n') {
            const QString typed = QString::fromLocal8Bit(answer).trimmed().toLower();
            yes = typed == QLatin1String("y") || typed == QLatin1String("yes") || isYes(typed);
            break;
        }
        answer += c;
    }
    lock.lock();
    asking = false;
    return yes;
}
