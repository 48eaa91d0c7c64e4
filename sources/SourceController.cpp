#include "SourceController.h"

#include "CLoadingDlg.h"
#include "CSelectDVDDirDlg.h"
#include "CSelectDVDDiscDlg.h"
#include "CSeveralDvdsDlg.h"
#include "CSourceViews.h"
#include "DvdsInFolder.h"
#include "MessageBoxes.h"
#include "OpticalDrives.h"
#include "Options.h"
#include "RowTicks.h"
#include "TitleFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QTableWidget>
#include <QUrl>

namespace {

// The title-file list's column of each file's length.
constexpr int kColumnLength = 1;

} // namespace

SourceController::SourceController(QWidget *window, QTableWidget *fileList, CSourceViews *views,
                                   BusyRun runBusy)
    : QObject(window), m_pLoadingDlg(new CLoadingDlg(window)), m_window(window),
      m_fileList(fileList), m_views(views), m_runBusy(std::move(runBusy))
{
    describeRowTicks(fileList, kColumnLength);
}

SourceController::~SourceController()
{
    delete m_pLoadingDlg;
}

bool SourceController::hasSource() const
{
    return m_fileList->rowCount() > 0 || m_views->hasTitles();
}

bool SourceController::mayReplaceSource()
{
    return !hasSource() ||
           askYesNo(m_window,
                    tr("You can add only one media source!\nIf you continue, the "
                       "previously added will be removed.\nAre you sure that you want "
                       "to continue?"),
                    QMessageBox::Warning);
}

void SourceController::clear()
{
    if (!hasSource())
        return;
    m_strSource.clear();
    emit sourceReplaced();
    m_fileList->setRowCount(0);
    m_pLoadingDlg->ClearResults();
    m_views->clear();
}

void SourceController::chooseDisc()
{
    QStringList roots;
    QStringList names;
    EnumerateDiscDrives(roots, names);
    if (roots.isEmpty()) {
        showMessage(m_window, CountOpticalDrives() == 0 ? tr("No DVD drive was found.")
                                                        : tr("There is no disc in the DVD drive."));
        return;
    }
    if (!mayReplaceSource())
        return;
    CSelectDVDDiscDlg chooser(m_window);
    chooser.m_pDiscNames = &names;
    chooser.m_pDiscRoots = &roots;
    if (chooser.DoModal() != QDialog::Accepted)
        return;
    load(roots.at(chooser.m_nSelDisc));
}

void SourceController::chooseFolder()
{
    if (!mayReplaceSource())
        return;
    CSelectDVDDirDlg chooser(m_window);
    if (m_pickDvdFolder)
        chooser.m_pickFolder = m_pickDvdFolder;
    chooser.m_strFolder = g_pOptions->m_strInitDirectory;
    if (chooser.DoModal() != QDialog::Accepted)
        return;
    openFolder(chooser.GetFolder());
}

void SourceController::openFolder(const QString &folder)
{
    g_pOptions->m_strInitDirectory = folder;
    emit settingsChanged();
    load(folder);
}

void SourceController::openDropped(const QString &path)
{
    if (!QFileInfo(path).isFile() && !HasTitleFiles(QStringLiteral(".VOB"), path)) {
        showMessage(m_window, tr("No DVD title files in \"%1\".").arg(path));
        return;
    }
    if (!mayReplaceSource())
        return;
    openFolder(path);
}

QString SourceController::droppedSource(const QMimeData *data)
{
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QFileInfo info(urls.first().toLocalFile());
    const bool isImage =
        info.isFile() && info.suffix().compare(QLatin1String("iso"), Qt::CaseInsensitive) == 0;
    return info.isDir() || isImage ? QDir::cleanPath(info.absoluteFilePath()) : QString();
}

bool SourceController::load(const QString &source)
{
    if (const QStringList dvds = dvdsInFolder(source); dvds.size() > 1)
        return offerDvdsOf(source, dvds);
    // The titles are read and the title files found and probed off the window's thread.
    m_pLoadingDlg->SetSource(QStringLiteral(".VOB"), source);
    m_pLoadingDlg->m_reader = m_views->m_reader;
    if (m_runBusy([this] { return m_pLoadingDlg->DoModal(); },
                  [this] { m_pLoadingDlg->reject(); }) != QDialog::Accepted ||
        !m_pLoadingDlg->m_titlesRead)
        return false;
    const DvdReadResult titles = *m_pLoadingDlg->m_titlesRead;
    const bool titleFiles = !m_pLoadingDlg->m_probes.files().isEmpty();
    if (!titleFiles && !titles.ok()) {
        showMessage(m_window, titles.error);
        return false;
    }
    m_strSource = source;
    emit sourceReplaced();
    m_fileList->setRowCount(0);
    if (titleFiles)
        addFileRows();
    else
        m_pLoadingDlg->ClearResults();
    m_views->showSource(titles);
    emit sourceLoaded(titles.ok() ? titles.disc.label : QString(), source);
    return true;
}

bool SourceController::offerDvdsOf(const QString &folder, const QStringList &dvds)
{
    CSeveralDvdsDlg offer(folder, dvds, m_window);
    switch (offer.exec()) {
    case CSeveralDvdsDlg::LoadPicked:
        return load(offer.picked());
    case CSeveralDvdsDlg::AddAll:
        emit allDvdsForQueue(dvds);
        break;
    }
    return false;
}

void SourceController::addFileRows()
{
    for (const auto &[path, info] : std::as_const(m_pLoadingDlg->m_titleFiles)) {
        const int row = m_fileList->rowCount();
        m_fileList->insertRow(row);
        auto *name = new QTableWidgetItem(path);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        name->setCheckState(Qt::Unchecked);
        name->setToolTip(path);
        m_fileList->setItem(row, 0, name);
        for (const auto &[column, text] :
             {std::pair{kColumnLength, info.unreadable ? tr("Could not be read") : info.duration},
              std::pair{2, info.format}}) {
            auto *item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            m_fileList->setItem(row, column, item);
        }
    }
}

QHash<QString, int> SourceController::fileSeconds() const
{
    QHash<QString, int> seconds;
    for (const ProbedFile &file : std::as_const(m_pLoadingDlg->m_titleFiles))
        seconds.insert(file.path, file.info.seconds);
    return seconds;
}
