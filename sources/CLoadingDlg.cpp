#include "CLoadingDlg.h"

#include "DialogUnits.h"

#include <QProgressBar>
#include <QPushButton>

CLoadingDlg::CLoadingDlg(QWidget *parent)
    : PollingDialog(parent, kModalFrameFlags), m_progress(new QProgressBar(this)),
      m_btnCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(QStringLiteral("Loading..."));
    const DialogUnits units(font());
    setFixedSize(units.x(290), units.y(47));

    m_progress->setGeometry(units.rect(7, 7, 276, 14));
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_btnCancel->setGeometry(units.rect(233, 26, 50, 14));
    m_btnCancel->setAutoDefault(false);

    connect(m_btnCancel, &QPushButton::clicked, this, &CLoadingDlg::OnCancel);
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

void CLoadingDlg::ClearResults()
{
    m_titles.clear();
    m_titleInfos.clear();
}

void CLoadingDlg::startWork()
{
    // clearJobs deletes the records of the last load, so its results go with them.
    ClearResults();
    m_cancelled = false;
    m_btnCancel->setEnabled(true);
    m_progress->setValue(0);
    m_engine.clearJobs();
    m_engine.scanFolder(m_strExtension, m_strFolder);
    m_engine.m_outputFolder.clear();
    m_engine.m_mode = kModeProbe;
    m_engine.start();
}

bool CLoadingDlg::pollWork()
{
    // Finished, or stopped when the runner could not be started: the load has ended either way.
    if (m_engine.m_state > kStateStopping) {
        m_titles = m_engine.m_jobs;
        m_titleInfos = m_engine.m_titleInfos;
        if (m_cancelled)
            m_titles.resize(std::min(m_titles.size(), m_titleInfos.size()));
        m_titleInfos.resize(m_titles.size());
        m_progress->setValue(100);
        return false;
    }

    ConvertJob job;
    const qsizetype probed = m_engine.getCurrentJob(job) ? job.index : 0;
    const qsizetype count = m_engine.m_jobs.size();
    m_progress->setValue(count > 0 ? int(probed * 100 / count) : 0);
    return true;
}

void CLoadingDlg::OnCancel()
{
    if (!m_engine.requestStop())
        return;
    m_cancelled = true;
    m_btnCancel->setEnabled(false);
}
