#include "CXFolderDialog.h"

#include <QDir>
#include <QFileInfo>

#include "MessageBoxes.h"
#include "Profile.h"

namespace {

const QString kViewModeKey = QStringLiteral("XFolderDialog/ViewMode");
const QString kHistoryGroup = QStringLiteral("FolderHistory");
const QString kLastFolderKey = QStringLiteral("Folder");

QString historyKey(int index)
{
    return QStringLiteral("Folder%1").arg(index, 4, 10, QLatin1Char('0'));
}

bool isReadableImage(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable() &&
           info.suffix().compare(QStringLiteral("iso"), Qt::CaseInsensitive) == 0;
}

bool isReachableFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

} // namespace

CXFolderDialog::CXFolderDialog(const QString &startFolder, QWidget *parent)
    : QFileDialog(parent, tr("Select a folder"))
{
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ReadOnly);
    setFileMode(QFileDialog::Directory);
    // ISO images show beside the folders: a DVD image is picked like a DVD folder.
    setNameFilter(tr("DVD folders and images (*.iso *.ISO)"));
    setDirectory(QFileInfo(startFolder).isDir() ? startFolder : QDir::homePath());
    loadSettings();
}

QString CXFolderDialog::pickFolder(QWidget *parent, const QString &startFolder)
{
    CXFolderDialog picker(startFolder, parent);
    return picker.DoModal() == QDialog::Accepted ? picker.GetPath() : QString();
}

void CXFolderDialog::accept()
{
    const QString folder = selectedFiles().value(0);
    if (folder.isEmpty()) {
        showMessage(this, tr("Please select a folder."));
        return;
    }
    if (isReadableImage(folder)) {
        // The file dialog itself accepts folders only in this mode.
        m_strPath = QDir::cleanPath(folder);
        saveHistory(QFileInfo(m_strPath).absolutePath());
        QDialog::accept();
        return;
    }
    if (!isReachableFolder(folder)) {
        showMessage(this, tr("The folder '%1' isn't accessible.").arg(folder));
        return;
    }
    m_strPath = QDir::cleanPath(folder);
    saveHistory(m_strPath);
    QFileDialog::accept();
}

void CXFolderDialog::done(int result)
{
    Profile().setValue(kViewModeKey, int(viewMode()));
    QFileDialog::done(result);
}

void CXFolderDialog::loadSettings()
{
    Profile profile;
    const int viewMode = profile.value(kViewModeKey, -1).toInt();
    if (viewMode == QFileDialog::Detail || viewMode == QFileDialog::List)
        setViewMode(QFileDialog::ViewMode(viewMode));

    QStringList folders;
    profile.beginGroup(kHistoryGroup);
    for (int i = 0; i < kMaxHistory; ++i) {
        const QString folder = profile.value(historyKey(i)).toString();
        if (!folder.isEmpty())
            folders.append(folder);
    }
    setHistory(folders);
}

void CXFolderDialog::saveHistory(const QString &folder)
{
    Profile profile;
    profile.beginGroup(kHistoryGroup);
    QStringList folders{folder};
    for (int i = 0; i < kMaxHistory; ++i) {
        const QString earlier = profile.value(historyKey(i)).toString();
        if (!earlier.isEmpty() && !folders.contains(earlier))
            folders.append(earlier);
        profile.remove(historyKey(i));
    }
    folders = folders.mid(0, kMaxHistory);
    for (int i = 0; i < folders.size(); ++i)
        profile.setValue(historyKey(i), folders[i]);
    profile.setValue(kLastFolderKey, folder);
}
