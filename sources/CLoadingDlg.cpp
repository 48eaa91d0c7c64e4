#include "CLoadingDlg.h"

#include "DialogUnits.h"

#include <QProgressBar>
#include <QPushButton>

CLoadingDlg::CLoadingDlg(QWidget *parent)
    : PollingDialog(parent, kModalFrameFlags), m_progress(new QProgressBar(this)),
      m_btnCancel(new QPushButton(tr("Cancel"), this))
{
    setWindowTitle(tr("Loading..."));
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
    m_cancelled = true;
    if (m_walk.joinable())
        m_walk.join();
    m_probes.requestStop();
}

void CLoadingDlg::SetSource(QString ext, QString folder)
{
    m_strExtension = std::move(ext);
    m_strFolder = std::move(folder);
}

void CLoadingDlg::ClearResults()
{
    m_titleFiles.clear();
}

void CLoadingDlg::startWork()
{
    ClearResults();
    m_titlesRead.reset();
    m_cancelled = false;
    m_btnCancel->setEnabled(true);
    m_progress->setValue(0);
    if (m_reader)
        m_structureRead.start(m_reader, m_strFolder);
    if (m_walk.joinable())
        m_walk.join();
    m_walkEnded = false;
    m_probing = false;
    m_probes.clear();
    m_walk = std::thread([this] { findAndProbe(); });
}

void CLoadingDlg::findAndProbe()
{
    m_probes.addFolder(m_strExtension, m_strFolder);
    if (!m_cancelled) {
        m_probing = m_probes.start();
        // A Cancel while the runner started may have found nothing to stop yet.
        if (m_cancelled)
            m_probes.requestStop();
    }
    m_walkEnded = true;
}

bool CLoadingDlg::probesEnded()
{
    if (!m_walkEnded)
        return false;
    // Finished, or stopped when the runner could not be started: the probes have ended either way.
    return !m_probing || m_probes.hasEnded();
}

bool CLoadingDlg::pollWork()
{
    if (probesEnded() && !m_structureRead.pending()) {
        if (m_walk.joinable())
            m_walk.join();
        // A cancelled load keeps the titles whose probe had ended, in scan order.
        m_titleFiles = m_probes.results();
        m_titlesRead = m_structureRead.result();
        m_structureRead.abandon();
        m_progress->setValue(100);
        return false;
    }

    const qsizetype count = m_probing ? m_probes.files().size() : 0;
    m_progress->setValue(count > 0 ? int(m_probes.probedCount() * 100 / count) : 0);
    return true;
}

void CLoadingDlg::OnCancel()
{
    if (m_cancelled || (probesEnded() && !m_structureRead.pending()))
        return;
    m_cancelled = true;
    m_probes.requestStop();
    m_structureRead.abandon();
    m_btnCancel->setEnabled(false);
}
