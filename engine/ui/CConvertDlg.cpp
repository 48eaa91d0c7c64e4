#include "CConvertDlg.h"

#include "DialogUnits.h"
#include "MessageBoxes.h"
#include "RunSummary.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

CConvertDlg::CConvertDlg(QWidget *parent)
    : PollingDialog(parent, kModalFrameFlags), m_progress(new QProgressBar(this)),
      m_labelCurrentFile(new QLabel(this)), m_btnStop(new QPushButton(QStringLiteral("Stop"), this))
{
    setWindowTitle(QStringLiteral("Converting..."));
    const DialogUnits units(font());
    setFixedSize(units.x(234), units.y(68));

    m_progress->setGeometry(units.rect(7, 25, 220, 14));
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_labelCurrentFile->setGeometry(units.rect(8, 10, 225, 8));
    m_btnStop->setGeometry(units.rect(176, 47, 51, 14));

    connect(m_btnStop, &QPushButton::clicked, this, &CConvertDlg::OnStop);
}

CConvertDlg::~CConvertDlg()
{
    // The engine goes with the dialog, so its runner must have ended first.
    if (runnerWorks()) {
        m_closing = true;
        m_engine.requestStop();
        waitForRunner();
    }
}

QStringList CConvertDlg::failedTitles() const
{
    QStringList titles;
    std::lock_guard lock(m_engine.m_hLock);
    for (const ConvertJob *job : m_engine.m_jobs) {
        if (job->outcome == JobOutcome::Failed)
            titles << job->sourcePath;
    }
    return titles;
}

QString CConvertDlg::summary() const
{
    QList<ConvertJob> jobs;
    {
        std::lock_guard lock(m_engine.m_hLock);
        for (const ConvertJob *job : m_engine.m_jobs)
            jobs << *job;
    }
    return runSummary(jobs);
}

bool CConvertDlg::askToReplace(const QString &question)
{
    if (m_closing)
        return false;
    return askYesNo(this, question);
}

void CConvertDlg::startWork()
{
    m_labelCurrentFile->setText(m_strCurrentFile);
    m_engine.m_mode = kModeConvert;
    m_engine.start();
    m_progress->setRange(0, 100);
}

bool CConvertDlg::pollWork()
{
    ConvertJob job;
    if (m_engine.getCurrentJob(job)) {
        m_strCurrentFile = job.sourcePath;
        m_progress->setValue(job.percent);
    }
    m_labelCurrentFile->setText(m_strCurrentFile);
    return runnerWorks();
}

void CConvertDlg::OnStop()
{
    if (askYesNo(this, QStringLiteral("Are you sure that you want to stop?")))
        m_engine.requestStop();
}

void CConvertDlg::OnOK()
{
    if (!runnerWorks())
        QDialog::accept();
}

void CConvertDlg::OnCancel()
{
    if (m_engine.m_state == kStateRunning) {
        showMessage(this,
                    QStringLiteral("Operation is not supported.\nPlease stop the converting."));
        return;
    }
    // While stopping, the runner is still at work: the dialog closes by itself once it ends.
    if (m_engine.m_state == kStateStopping)
        return;
    QDialog::reject();
}

bool CConvertDlg::runnerWorks() const
{
    const int state = m_engine.m_state;
    return state == kStateRunning || state == kStateStopping;
}

void CConvertDlg::waitForRunner()
{
    // A runner waiting for an overwrite answer needs this thread to deliver it (m_closing makes
    // the answer "keep" without asking).
    while (runnerWorks()) {
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        QThread::msleep(10);
    }
}

int ConfirmOverwrite(int query, void *context)
{
    if (!context || query != kQueryOutputExists)
        return 0;
    auto *dialog = static_cast<CConvertDlg *>(context);

    ConvertJob job;
    dialog->m_engine.getCurrentJob(job);
    const QString question = QStringLiteral("'") + job.outputPath +
                             QStringLiteral("' already exists.\nDo you want to replace it?");

    bool replace = false;
    const Qt::ConnectionType connection = QThread::currentThread() == dialog->thread()
                                              ? Qt::DirectConnection
                                              : Qt::BlockingQueuedConnection;
    QMetaObject::invokeMethod(
        dialog, [&] { replace = dialog->askToReplace(question); }, connection);
    return replace ? 1 : 0;
}
