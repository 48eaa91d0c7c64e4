/*
 * Keeps the window's output and snapshot folders in step with their fields, whether a folder is
 * typed or picked in a chooser. The folders themselves are members of the window. Browsing first
 * takes what the fields hold with UpdateData(true), replaces the member only for an accepted
 * folder, and refreshes the fields with UpdateData(false). Accepted changes are reported through
 * the callback given at construction.
 */
#include "FolderFields.h"

#include "COrvexDVDRipperDlg.h"
#include "CSourceViews.h"
#include "MessageBoxes.h"
#include "PreviewPane.h"
#include "TypedFolder.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QScopedValueRollback>
#include <QUrl>

FolderFields::FolderFields(COrvexDVDRipperDlg &window, std::function<void()> settingsChanged)
    : QObject(&window), m_window(window), m_settingsChanged(std::move(settingsChanged))
{
}

QString FolderFields::browseWithFileDialog(QWidget *owner)
{
    return QFileDialog::getExistingDirectory(owner, tr("Select a folder"), QString(),
                                             QFileDialog::ShowDirsOnly | QFileDialog::ReadOnly |
                                                 QFileDialog::DontResolveSymlinks);
}

bool FolderFields::openInFileBrowser(const QString &folder)
{
    // fromLocalFile keeps a # in a folder's name as part of the path; parsed as a plain URL, it
    // would start a fragment.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void FolderFields::browseOutput()
{
    m_window.UpdateData(true);
    const QString folder = m_window.m_browseForFolder(&m_window);
    // An empty path means that nothing was chosen. Then, or when the check refuses the folder, the
    // old one stays and no change is reported.
    if (!folder.isEmpty() && checkWritableOutputFolder(&m_window, folder)) {
        m_window.m_strOutputFolder = folder;
        m_settingsChanged();
    }
    m_window.UpdateData(false);
}

void FolderFields::browseSnapshot()
{
    m_window.UpdateData(true);
    const QString folder = m_window.m_browseForFolder(&m_window);
    if (!folder.isEmpty()) {
        m_window.m_strSnapshotFolder = folder;
        m_window.m_pPlayer->setSnapshotFolder(folder);
        m_settingsChanged();
    }
    m_window.UpdateData(false);
}

void FolderFields::takeTypedOutput()
{
    // A question or message about the folder takes the focus from the field, which ends its edit
    // again: that end is the same one.
    if (m_takingOutput)
        return;
    // Set before the call that may ask a question, and reset on leaving, so the next edit is taken
    // again.
    const QScopedValueRollback taking(m_takingOutput, true);
    if (takeTypedOutputFolder(m_window.m_editOutputFolder, m_window.m_strOutputFolder)) {
        m_window.m_sourceViews->setOutputFolder(m_window.m_strOutputFolder);
        m_settingsChanged();
    }
}

void FolderFields::takeTypedSnapshot()
{
    if (takeTypedFolder(m_window.m_editSnapshotFolder, m_window.m_strSnapshotFolder)) {
        m_window.m_pPlayer->setSnapshotFolder(m_window.m_strSnapshotFolder);
        m_settingsChanged();
    }
}

void FolderFields::openOutput()
{
    m_window.UpdateData(true);
    const QString &folder = m_window.m_strOutputFolder;
    if (folder.isEmpty())
        return;
    if (!m_window.m_openFolder(folder))
        showMessage(&m_window, tr("No file manager could be started to show \"%1\".").arg(folder));
}
