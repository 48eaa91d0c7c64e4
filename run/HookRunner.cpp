/*
 * Runs queued hooks one at a time on a worker thread and reports those that go wrong. Callers add
 * to the queue under the mutex; the worker takes from its front and lets the mutex go while the
 * process runs, so queuing never waits for a hook. One condition variable wakes the worker for a
 * new hook or the end, and wakes waiters when a hook is done. The destructor joins the worker, so
 * no report comes after it.
 */
#include "HookRunner.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>

namespace {

// How long the hook under way may still take once the watch ends.
constexpr int kEndingGraceMs = 3000;
constexpr int kPollMs = 100;
// What is kept of a failing hook's output for its report.
constexpr qsizetype kOutputTail = 300;

QString lastLine(const QByteArray &output)
{
    // Trimming first drops the final line end, which would otherwise make the last section empty.
    // A line longer than the tail loses its beginning.
    const QString text = QString::fromUtf8(output.right(kOutputTail)).trimmed();
    return text.section(QLatin1Char('\n'), -1).trimmed();
}

} // namespace

// The thread starts here and uses the other members at once. Members are initialised in the order
// of their declaration, so m_thread must stay the last one.
HookRunner::HookRunner(Report report, int limitMs)
    : m_report(std::move(report)), m_limitMs(limitMs), m_thread([this] { work(); })
{
}

HookRunner::~HookRunner()
{
    {
        std::lock_guard lock(m_lock);
        m_ending = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void HookRunner::run(const Hook &hook)
{
    {
        std::lock_guard lock(m_lock);
        m_waiting.push_back(hook);
    }
    m_changed.notify_all();
}

void HookRunner::waitForIdle()
{
    std::unique_lock lock(m_lock);
    // An empty queue is not enough, as the hook under way has already left it. A report made while
    // a hook runs must not call this: it would wait for itself.
    m_changed.wait(lock, [this] { return m_waiting.empty() && !m_busy; });
}

void HookRunner::work()
{
    std::unique_lock lock(m_lock);
    for (;;) {
        m_changed.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
        // Tested before the queue is used, so hooks still waiting are not started once the end is
        // set.
        if (m_ending)
            break;
        const Hook hook = m_waiting.front();
        m_waiting.pop_front();
        // Set under the same lock as the removal, so waitForIdle cannot see an idle moment in
        // between.
        m_busy = true;
        lock.unlock();
        runOne(hook);
        lock.lock();
        m_busy = false;
        m_changed.notify_all();
    }
    // The lock is held during these reports, so the report must not call back into run or
    // waitForIdle.
    for (const Hook &hook : m_waiting)
        m_report(QCoreApplication::translate("HookRunner", "%1 \"%2\" was not run: the watch ended")
                     .arg(hook.name, hook.words.join(QLatin1Char(' '))));
    m_waiting.clear();
}

void HookRunner::runOne(const Hook &hook)
{
    const QString shown = QStringLiteral("%1 \"%2\"").arg(hook.name, hook.words.join(u' '));
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = hook.environment.begin(); it != hook.environment.end(); ++it)
        environment.insert(it.key(), it.value());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(hook.words.first(), hook.words.mid(1));
    if (!process.waitForStarted()) {
        m_report(QCoreApplication::translate("HookRunner", "%1 could not start: %2")
                     .arg(shown, process.errorString()));
        return;
    }
    process.write(hook.input);
    // Gives the hook an end of input; one that reads to the end would otherwise hang until its
    // limit.
    process.closeWriteChannel();
    QByteArray output;
    const auto started = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point endingSince{};
    while (!process.waitForFinished(kPollMs)) {
        output += process.readAll();
        // A false wait can also mean that the process has already ended, not just that the poll
        // timed out.
        if (process.state() == QProcess::NotRunning)
            break;
        const auto now = std::chrono::steady_clock::now();
        bool ending;
        {
            std::lock_guard lock(m_lock);
            ending = m_ending;
        }
        // The default time point means "not yet seen"; the grace runs from the first poll that
        // notices the end.
        if (ending && endingSince == std::chrono::steady_clock::time_point{})
            endingSince = now;
        const bool pastLimit = now - started >= std::chrono::milliseconds(m_limitMs);
        const bool pastGrace =
            ending && now - endingSince >= std::chrono::milliseconds(kEndingGraceMs);
        if (pastLimit || pastGrace) {
            process.kill();
            process.waitForFinished();
            m_report(pastLimit ? QCoreApplication::translate(
                                     "HookRunner", "%1 ran for more than %2 s and was killed")
                                     .arg(shown, QLocale().toString(m_limitMs / 1000.0, 'g',
                                                                    QLocale::FloatingPointShortest))
                               : QCoreApplication::translate("HookRunner",
                                                             "%1 was killed: the watch ended")
                                     .arg(shown));
            return;
        }
    }
    // Fetches what came after the last poll.
    output += process.readAll();
    if (process.exitStatus() != QProcess::NormalExit)
        m_report(QCoreApplication::translate("HookRunner", "%1 ended by a signal").arg(shown));
    else if (process.exitCode() != 0 && lastLine(output).isEmpty())
        m_report(QCoreApplication::translate("HookRunner", "%1 failed with exit status %2")
                     .arg(shown)
                     .arg(process.exitCode()));
    else if (process.exitCode() != 0)
        m_report(QCoreApplication::translate("HookRunner", "%1 failed with exit status %2: %3")
                     .arg(shown, QString::number(process.exitCode()), lastLine(output)));
}
