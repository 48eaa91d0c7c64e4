#include "ConsoleRun.h"

#include "RunProgress.h"
#include "RunSummary.h"
#include "SignalWatcher.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kPollMs = 200;
constexpr int kBarWidth = 30;

bool isTerminal(int fd)
{
    return isatty(fd) == 1;
}

} // namespace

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
    QObject::connect(&watcher, &SignalWatcher::received, &loop, onSignal);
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
        return m_console.fail(kExitTitleFailed, QStringLiteral("the conversion could not start"));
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
    m_console.err << "Stopping: the title being converted ends here and what was converted of it "
                     "is kept.\n";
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
    const qint64 elapsedMs = m_runTime.elapsed();
    QString figures = QStringLiteral("elapsed ") + clockText(int(elapsedMs / 1000));
    const int left = RunProgress::secondsLeft(elapsedMs, done);
    if (left >= 0)
        figures += QStringLiteral(", left ") + clockText(left);
    if (job.speed > 0)
        figures += QStringLiteral(", %1x").arg(job.speed, 0, 'f', 1);
    if (m_names.size() > 1)
        figures += QStringLiteral(", run %1%").arg(int(done * 100));

    if (m_bar) {
        const QString line = QStringLiteral("  [") + progressBar(job.percent) + QStringLiteral("] ") +
                             QString::number(job.percent).rightJustified(3) +
                             QStringLiteral("%  ") + figures;
        if (!m_barOpen || line != m_barLine) {
            Console::writeControl(m_console.err, "\r");
            m_console.err << line;
            Console::writeControl(m_console.err, "\x1b[K");
        }
        m_barLine = line;
        m_barOpen = true;
    } else if (job.percent / 10 > m_shownTenth) {
        m_shownTenth = job.percent / 10;
        m_console.err << QStringLiteral("[%1/%2] %3%  ")
                             .arg(job.index + 1)
                             .arg(m_names.size())
                             .arg(job.percent)
                      << figures << "\n";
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
    return m_stopSignal != 0 ? kExitStopped : titlesExitStatus(m_engine.jobs());
}

void printTitleSummary(const QList<ConvertJob> &jobs, const QStringList &names, Console &console)
{
    for (const ConvertJob &job : jobs) {
        console.out << names.value(job.index);
        if (!job.outputPath.isEmpty())
            console.out << " -> " << QDir::toNativeSeparators(job.outputPath);
        console.out << ": " << describeOutcome(job);
        if (job.scanDecision)
            console.out << "; pictures: " << scanName(*job.scanDecision);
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
        console.err << "\"" << file
                    << "\" already exists and is kept: there is no terminal to ask on "
                       "(--overwrite replaces existing files).\n";
        console.err.flush();
        return false;
    }
    console.err << "\"" << file << "\" already exists. Replace it? [y/N] ";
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
            answer = answer.trimmed().toLower();
            yes = answer == "y" || answer == "yes";
            break;
        }
        answer += c;
    }
    lock.lock();
    asking = false;
    return yes;
}
