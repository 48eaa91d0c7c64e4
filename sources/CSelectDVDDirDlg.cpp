#include "CSelectDVDDirDlg.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "CXFolderDialog.h"
#include "DialogUnits.h"
#include "TemplateLabel.h"
#include "TitleFiles.h"

CSelectDVDDirDlg::CSelectDVDDirDlg(QWidget *parent)
    : QDialog(parent, kModalFrameFlags), m_pickFolder(&CXFolderDialog::pickFolder),
      m_search(new TitleFileSearch(this))
{
    setWindowTitle(QStringLiteral("Select DVD Folder"));
    const DialogUnits units(font());
    setFixedSize(units.x(315), units.y(66));

    addTemplateLabel(this, QStringLiteral("Browse & select the DVD folder path:"),
                     units.rect(7, 7, 106, 8));

    m_editFolder = new QLineEdit(this);
    m_editFolder->setGeometry(units.rect(7, 20, 245, 14));
    m_editFolder->setReadOnly(true);

    auto *browse = new QPushButton(QStringLiteral("Browse..."), this);
    browse->setGeometry(units.rect(258, 20, 50, 14));

    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setGeometry(units.rect(201, 45, 50, 14));

    m_btnOK = new QPushButton(QStringLiteral("OK"), this);
    m_btnOK->setGeometry(units.rect(258, 45, 50, 14));
    m_btnOK->setDefault(true);
    m_btnOK->setEnabled(false);

    connect(browse, &QPushButton::clicked, this, &CSelectDVDDirDlg::OnBrowse);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_search, &TitleFileSearch::done, this, &CSelectDVDDirDlg::onSearchDone);
}

void CSelectDVDDirDlg::OnBrowse()
{
    const QString startFolder = m_editFolder->text().isEmpty() ? m_strFolder : m_editFolder->text();
    const QString picked = m_pickFolder(this, startFolder);
    if (picked.isEmpty())
        return;

    m_editFolder->setText(picked);
    m_btnOK->setEnabled(false);
    m_strFolder.clear();
    const QFileInfo info(picked);
    if (info.isFile() && info.suffix().compare(QStringLiteral("iso"), Qt::CaseInsensitive) == 0) {
        m_search->cancel();
        onSearchDone(picked, true);
        return;
    }
    m_search->start(QStringLiteral(".VOB"), picked);
}

void CSelectDVDDirDlg::onSearchDone(const QString &folder, bool found)
{
    if (!found || folder != m_editFolder->text())
        return;
    m_btnOK->setEnabled(true);
    m_strFolder = folder;
}
