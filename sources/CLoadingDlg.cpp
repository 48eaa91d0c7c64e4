#include "CLoadingDlg.h"

#include "DialogUnits.h"

#include <QProgressBar>
#include <QTimerEvent>

namespace {

constexpr int kPollTimer = 0;
constexpr int kPollIntervalMs = 300;

} // namespace

CLoadingDlg::CLoadingDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_progress(new QProgressBar(this))
{
    setWindowTitle(QStringLiteral("Loading..."));
    const DialogUnits units(font());
    setFixedSize(units.x(290), units.y(28));

    m_progress->setGeometry(units.rect(7, 7, 269, 14));
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
}

CLoadingDlg::~CLoadingDlg()
{
    // Only reached mid-load when the application quits: end the probes early.
    m_engine.requestStop();
}

void CLoadingDlg::SetSource(QString ext, QString folder)
{
    m_strExtension = std::move(ext);
    m_strFolder = std::move(folder);
}

int CLoadingDlg::DoModal()
{
    OnInitDialog();
    return exec();
}

void CLoadingDlg::ClearResults()
{
    m_titles.clear();
    m_titleInfos.clear();
}

void CLoadingDlg::timerEvent(QTimerEvent *event)
{
    OnTimer(event->timerId() == m_pollTimerId ? kPollTimer : event->timerId());
}

bool CLoadingDlg::OnInitDialog()
{
    // clearJobs deletes the records of the last load, so its results go with them.
    ClearResults();
    m_progress->setValue(0);
    m_engine.clearJobs();
    m_engine.scanFolder(m_strExtension, m_strFolder);
    m_engine.m_outputFolder.clear();
    m_engine.m_mode = kModeProbe;
    m_engine.start();
    m_pollTimerId = startTimer(kPollIntervalMs);
    return true;
}

void CLoadingDlg::OnTimer(int nIDEvent)
{
    if (nIDEvent != kPollTimer)
        return;

    // Finished, or stopped when the runner could not be started: the load has ended either way.
    if (m_engine.m_state > kStateStopping) {
        m_titles = m_engine.m_jobs;
        m_titleInfos = m_engine.m_titleInfos;
        m_titleInfos.resize(m_titles.size());
        m_progress->setValue(100);
        killTimer(m_pollTimerId);
        m_pollTimerId = 0;
        QDialog::accept();
        return;
    }

    ConvertJob job;
    const qsizetype probed = m_engine.getCurrentJob(job) ? job.index : 0;
    const qsizetype count = m_engine.m_jobs.size();
    m_progress->setValue(count > 0 ? int(probed * 100 / count) : 0);
}
