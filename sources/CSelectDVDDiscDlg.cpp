#include "CSelectDVDDiscDlg.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "DialogUnits.h"
#include "TemplateLabel.h"
#include "TitleFiles.h"

CSelectDVDDiscDlg::CSelectDVDDiscDlg(QWidget *parent)
    : QDialog(parent, kModalFrameFlags), m_search(new TitleFileSearch(this))
{
    setWindowTitle(tr("Select DVD disc"));
    const DialogUnits units(font());
    setFixedSize(units.x(288), units.y(65));

    addTemplateLabel(this, tr("Select the Source DVD disc:"), units.rect(11, 7, 89, 8));

    m_comboDisc = new QComboBox(this);
    m_comboDisc->setGeometry(units.x(7), units.y(26), units.x(274),
                             m_comboDisc->sizeHint().height());

    m_labelNoTitles = new QLabel(tr("No DVD title files on this disc"), this);
    m_labelNoTitles->setGeometry(units.rect(7, 44, 170, 14));
    m_labelNoTitles->hide();

    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setGeometry(units.rect(179, 44, 50, 14));

    m_btnOK = new QPushButton(tr("OK"), this);
    m_btnOK->setGeometry(units.rect(231, 44, 50, 14));
    m_btnOK->setDefault(true);

    connect(m_comboDisc, &QComboBox::activated, this, &CSelectDVDDiscDlg::OnSelchangeDisc);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_search, &TitleFileSearch::done, this, &CSelectDVDDiscDlg::onSearchDone);
}

void CSelectDVDDiscDlg::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        OnInitDialog();
    QDialog::showEvent(event);
}

void CSelectDVDDiscDlg::OnInitDialog()
{
    m_comboDisc->clear();
    if (!m_pDiscNames || m_pDiscNames->isEmpty()) {
        m_btnOK->setEnabled(false);
        return;
    }
    m_comboDisc->addItems(*m_pDiscNames);
    m_comboDisc->setCurrentIndex(0);
    OnSelchangeDisc();
    m_nSelDisc = 0;
}

void CSelectDVDDiscDlg::OnSelchangeDisc()
{
    m_nSelDisc = m_comboDisc->currentIndex();
    const QString root = m_pDiscRoots ? m_pDiscRoots->value(m_nSelDisc) : QString();
    m_btnOK->setEnabled(false);
    m_labelNoTitles->hide();
    // A drive whose disc is not mounted is read through its device node when loaded.
    const bool unmounted = !root.isEmpty() && !QFileInfo(root).isDir();
    if (root.isEmpty() || unmounted) {
        m_search->cancel();
        m_btnOK->setEnabled(unmounted);
    } else {
        m_search->start(QStringLiteral(".VOB"), root);
    }
}

void CSelectDVDDiscDlg::onSearchDone(const QString &root, bool found)
{
    const QString selected = m_pDiscRoots ? m_pDiscRoots->value(m_nSelDisc) : QString();
    if (root != selected)
        return;
    m_btnOK->setEnabled(found);
    m_labelNoTitles->setVisible(!found);
}
