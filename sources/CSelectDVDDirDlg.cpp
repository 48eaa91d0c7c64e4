#include "CSelectDVDDirDlg.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "CXFolderDialog.h"
#include "DialogUnits.h"
#include "TemplateLabel.h"
#include "TitleFiles.h"

namespace {

// How long typing rests before the typed path is looked at.
constexpr int kTypingPauseMs = 300;

} // namespace

CSelectDVDDirDlg::CSelectDVDDirDlg(QWidget *parent)
    : QDialog(parent, kModalFrameFlags), m_pickFolder(&CXFolderDialog::pickFolder),
      m_search(new TitleFileSearch(this))
{
    setWindowTitle(tr("Select DVD Folder"));
    const DialogUnits units(font());
    setFixedSize(units.x(315), units.y(66));

    addTemplateLabel(this, tr("Browse & select the DVD folder path:"), units.rect(7, 7, 106, 8));

    m_editFolder = new QLineEdit(this);
    m_editFolder->setGeometry(units.rect(7, 20, 245, 14));

    auto *browse = new QPushButton(tr("Browse..."), this);
    browse->setGeometry(units.rect(258, 20, 50, 14));

    m_labelNoTitles = new QLabel(tr("No DVD title files in this folder"), this);
    m_labelNoTitles->setGeometry(units.rect(7, 36, 245, 8));
    m_labelNoTitles->hide();

    auto *cancel = new QPushButton(tr("Cancel"), this);
    cancel->setGeometry(units.rect(201, 45, 50, 14));

    m_btnOK = new QPushButton(tr("OK"), this);
    m_btnOK->setGeometry(units.rect(258, 45, 50, 14));
    m_btnOK->setDefault(true);
    m_btnOK->setEnabled(false);

    connect(browse, &QPushButton::clicked, this, &CSelectDVDDirDlg::OnBrowse);
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_search, &TitleFileSearch::done, this, &CSelectDVDDirDlg::onSearchDone);
    // A path being typed is checked once the typing pauses, quietly: a path half typed is no
    // fault, so only its end says why OK stays disabled.
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(kTypingPauseMs);
    connect(&m_typingPause, &QTimer::timeout, this, [this] {
        if (!typedPath().isEmpty())
            checkPath(typedPath(), Check::Quiet);
    });
    connect(m_editFolder, &QLineEdit::textEdited, this, [this] {
        m_pathEdited = true;
        m_search->cancel();
        m_btnOK->setEnabled(false);
        m_labelNoTitles->hide();
        m_typingPause.start();
    });
    connect(m_editFolder, &QLineEdit::editingFinished, this, &CSelectDVDDirDlg::onPathEdited);
}

CSelectDVDDirDlg::~CSelectDVDDirDlg()
{
    // The field ends its edit as it loses the focus while the window goes.
    m_editFolder->disconnect(this);
}

void CSelectDVDDirDlg::OnBrowse()
{
    const QString startFolder = m_editFolder->text().isEmpty() ? m_strFolder : m_editFolder->text();
    const QString picked = m_pickFolder(this, startFolder);
    if (picked.isEmpty())
        return;
    m_editFolder->setText(picked);
    checkPath(picked);
}

QString CSelectDVDDirDlg::typedPath() const
{
    const QString typed = m_editFolder->text().trimmed();
    return typed.isEmpty() ? typed : QDir::cleanPath(QDir::fromNativeSeparators(typed));
}

void CSelectDVDDirDlg::onPathEdited()
{
    const QString path = typedPath();
    if (!m_pathEdited || path.isEmpty())
        return;
    m_editFolder->setText(path);
    // Found while typing: Return confirms it.
    if (m_btnOK->isEnabled() && m_strFolder == path) {
        m_typingPause.stop();
        m_pathEdited = false;
        m_btnOK->setFocus();
        return;
    }
    checkPath(path, Check::Said);
}

void CSelectDVDDirDlg::checkPath(const QString &picked, Check check)
{
    m_check = check;
    // A quiet check leaves the edit open, so that its end still tidies the text.
    if (check == Check::Said) {
        m_typingPause.stop();
        m_pathEdited = false;
    }
    m_btnOK->setEnabled(false);
    m_labelNoTitles->hide();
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
    if (folder != typedPath())
        return;
    m_labelNoTitles->setVisible(!found && m_check == Check::Said);
    if (!found)
        return;
    m_btnOK->setEnabled(true);
    m_strFolder = folder;
    // Return now confirms instead of browsing again; typing goes on in the field.
    if (m_check == Check::Said)
        m_btnOK->setFocus();
}
