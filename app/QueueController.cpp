/*
 * Joins the queue, its background runner and the pane: the pane's signals act on the queue or the
 * runner, and refresh then redraws the pane from both. While the runner works, a timer repeats
 * refresh; the first refresh that finds it idle stops the timer and drops the journal if no work
 * is left. m_journalKept tells whether the queue has a journal, so that run opens a new one only
 * when there is none.
 */
#include "QueueController.h"

#include "COrvexDVDRipperDlg.h"
#include "MessageBoxes.h"
#include "Options.h"
#include "QueuePane.h"
#include "RunJournal.h"
#include "TitleCopy.h"

#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int kPollMs = 500;

// The copies an entry read from its disc go with it.
void removeCopies(const QueueEntry &entry)
{
    for (const QString &copy : entry.copies)
        removeCopy(copy);
}

} // namespace

QueueController::QueueController(COrvexDVDRipperDlg &window)
    : QObject(&window), m_window(window), m_pane(new QueuePane(&window))
{
    m_pane->hide();
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &QueueController::refresh);
    connect(m_pane, &QueuePane::removeRequested, this, &QueueController::remove);
    connect(m_pane, &QueuePane::clearFinishedRequested, this, &QueueController::clearFinished);
    connect(m_pane, &QueuePane::pauseRequested, this, &QueueController::setPaused);
    connect(m_pane, &QueuePane::stopRequested, this, &QueueController::askToStop);
    connect(m_pane, &QueuePane::moveRequested, this, [this](int id, int toIndex) {
        if (m_queue.move(id, toIndex))
            m_pane->m_list->setCurrentCell(toIndex, 0);
        refresh();
    });
    // Told on the reading thread; shown on the window's.
    m_runner.setSourceRead([this](int, const QString &message) {
        // The message is captured by value, because the queued call runs after this callback has
        // returned.
        QMetaObject::invokeMethod(this, [this, message] { m_pane->showMessage(message); });
    });
}

// The runner, destroyed before the queue, stops its work and waits for its threads to end.
QueueController::~QueueController() = default;

// Only adds: an idle queue stays idle until run is called.
void QueueController::add(const RunJournal &run, const QMap<QString, bool> &existingOutputs)
{
    QueueEntry entry;
    entry.run = run;
    entry.existingOutputs = existingOutputs;
    // Only a disc in a drive is worth freeing early; images and folders convert where they are.
    entry.copyFirst = m_pane->copyDiscsFirst() && m_ejector.canEject(run.sourcePath);
    m_queue.add(entry);
    refresh();
    emit paneWanted();
    if (m_runner.isRunning())
        m_pane->showMessage(
            tr("Added %1: it converts after the entries before it.").arg(run.label));
}

void QueueController::offerToResume()
{
    for (const QString &path : QueueJournalFile::interruptedPaths()) {
        InterruptedQueue interrupted;
        QString error;
        // A journal that cannot be taken is passed over; the user hears of it only when there is
        // an error text.
        if (!takeInterruptedQueue(path, &interrupted, &error)) {
            if (!error.isEmpty())
                showMessage(&m_window, error);
            continue;
        }
        // The entries are what is left of the total: with a total of 5 and 2 entries left, the
        // question says 3 of 5.
        if (!askYesNo(&m_window, tr("A queue was interrupted: %1 of %2 sources are "
                                    "done. Convert the remaining sources?")
                                     .arg(interrupted.total - interrupted.entries.size())
                                     .arg(interrupted.total))) {
            dropInterruptedQueue(interrupted);
            continue;
        }
        // One queue at a time; the others are offered at the next start.
        for (const QueueEntry &entry : std::as_const(interrupted.entries))
            m_queue.add(entry);
        QString keepError;
        // Goes on in the interrupted queue's own file. With m_journalKept set, run opens no second
        // journal; if this fails, run tries a new one.
        m_journalKept = m_queue.keepJournal(interrupted.file, &keepError);
        if (!m_journalKept)
            qWarning("%s", qPrintable(keepError));
        run();
        return;
    }
}

bool QueueController::hasWaiting() const
{
    const QList<QueueEntry> entries = m_queue.entries();
    return std::any_of(entries.begin(), entries.end(), [](const QueueEntry &entry) {
        // Stopped entries count as well, because run puts them back to work with restartStopped.
        return entry.state == QueueState::Waiting || entry.state == QueueState::Stopped;
    });
}

void QueueController::stop()
{
    // The timer is left going here; refresh stops it once the runner has ended.
    m_runner.requestStop();
    m_pane->showMessage(QString());
    refresh();
}

bool QueueController::mayClose(bool ending)
{
    if (!m_runner.isRunning())
        return true;
    if (!ending && !askYesNo(&m_window, tr("The queue is converting. Stop it and quit?")))
        return false;
    stop();
    return true;
}

void QueueController::askToStop()
{
    if (m_runner.isRunning() &&
        askYesNo(&m_window, tr("Are you sure that you want to stop the queue?")))
        stop();
}

void QueueController::setPaused(bool paused)
{
    // The pane can be up to one poll behind, so a click may still come after the runner has ended.
    if (!m_runner.isRunning())
        return;
    m_runner.setPaused(paused);
    refresh();
}

void QueueController::remove(int id)
{
    // Fetched before the removal, since its list of copies is needed afterwards. The copies are
    // deleted only if the queue really gave the entry up.
    const std::optional<QueueEntry> entry = m_queue.entry(id);
    if (entry && m_queue.remove(id))
        removeCopies(*entry);
    refresh();
}

void QueueController::clearFinished()
{
    for (const QueueEntry &entry : m_queue.removeFinished())
        removeCopies(entry);
    refresh();
}

void QueueController::run()
{
    // Comes before the check, so that asking again during a run still brings the pane up.
    emit paneWanted();
    if (m_runner.isRunning())
        return;
    // A resumed queue arrives with its journal already kept. Failing to keep one is only logged,
    // and the conversion starts without it.
    if (!m_journalKept) {
        QString error;
        m_journalKept = m_queue.keepJournal(QueueJournalFile::forNewQueue(), &error);
        if (!m_journalKept)
            qWarning("%s", qPrintable(error));
    }
    m_queue.restartStopped();
    // Read from the pane once per run: ticking or unticking the box later counts from the next
    // run.
    m_runner.setEjector(m_pane->ejectWhenRead() ? &m_ejector : nullptr);
    m_runner.setTitlesAtOnce(g_pOptions ? g_pOptions->m_nTitlesAtOnce : 1);
    m_pane->showMessage(QString());
    m_runner.start();
    // Started before refresh, which stops it again if the runner is not running.
    m_poll.start();
    refresh();
}

void QueueController::refresh()
{
    // A pause counts only during a run, so an idle queue never shows Continue.
    m_pane->showQueue(m_queue.entries(), m_runner.figures(), m_runner.isRunning(),
                      m_runner.isRunning() && m_runner.isPaused());
    emit entriesShown(int(m_queue.entries().size()));
    if (m_runner.isRunning())
        return;
    m_poll.stop();
    // With work left, as after a stop, the journal stays and the next run goes on with it.
    if (!m_queue.hasWork() && m_journalKept) {
        m_queue.dropJournal();
        m_journalKept = false;
    }
}
