#include "QueueController.h"

#include "COrvexDVDRipperDlg.h"
#include "MessageBoxes.h"
#include "Options.h"
#include "QueuePane.h"
#include "RunJournal.h"

#include <QTableWidget>

namespace {

constexpr int kPollMs = 500;

} // namespace

QueueController::QueueController(COrvexDVDRipperDlg &window)
    : QObject(&window), m_window(window), m_pane(new QueuePane(&window))
{
    m_pane->hide();
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &QueueController::refresh);
    connect(m_pane, &QueuePane::removeRequested, this, [this](int id) {
        m_queue.remove(id);
        refresh();
    });
    connect(m_pane, &QueuePane::moveRequested, this, [this](int id, int toIndex) {
        if (m_queue.move(id, toIndex))
            m_pane->m_list->setCurrentCell(toIndex, 0);
        refresh();
    });
    // Told on the reading thread; shown on the window's.
    m_runner.setSourceRead([this](int, const QString &message) {
        QMetaObject::invokeMethod(this, [this, message] { m_pane->showMessage(message); });
    });
}

// The runner, destroyed before the queue, stops its work and waits for its threads to end.
QueueController::~QueueController() = default;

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
            QStringLiteral("Added %1: it converts after the entries before it.").arg(run.label));
}

void QueueController::offerToResume()
{
    for (const QString &path : QueueJournalFile::interruptedPaths()) {
        InterruptedQueue interrupted;
        QString error;
        if (!takeInterruptedQueue(path, &interrupted, &error)) {
            if (!error.isEmpty())
                showMessage(&m_window, error);
            continue;
        }
        if (!askYesNo(&m_window, QStringLiteral("A queue was interrupted: %1 of %2 sources are "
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
        m_journalKept = m_queue.keepJournal(interrupted.file, &keepError);
        if (!m_journalKept)
            qWarning("%s", qPrintable(keepError));
        run();
        return;
    }
}

bool QueueController::hasWaiting() const
{
    return m_queue.nextWaiting() != 0;
}

void QueueController::run()
{
    emit paneWanted();
    if (m_runner.isRunning())
        return;
    if (!m_journalKept) {
        QString error;
        m_journalKept = m_queue.keepJournal(QueueJournalFile::forNewQueue(), &error);
        if (!m_journalKept)
            qWarning("%s", qPrintable(error));
    }
    m_runner.setEjector(m_pane->ejectWhenRead() ? &m_ejector : nullptr);
    m_runner.setTitlesAtOnce(g_pOptions ? g_pOptions->m_nTitlesAtOnce : 1);
    m_pane->showMessage(QString());
    m_runner.start();
    m_poll.start();
    refresh();
}

void QueueController::refresh()
{
    m_pane->showQueue(m_queue.entries(), m_runner.figures());
    emit entriesShown(int(m_queue.entries().size()));
    if (m_runner.isRunning())
        return;
    m_poll.stop();
    if (!m_queue.hasWork() && m_journalKept) {
        m_queue.dropJournal();
        m_journalKept = false;
    }
}
