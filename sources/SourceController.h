#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class CLoadingDlg;
class CSourceViews;
class QMimeData;
class QTableWidget;
class QWidget;

// The window's one DVD source: chosen from a drive (Disc), a folder or ISO image (Folder), or a
// drop; loaded by the loading window, which reads the titles and probes the title files away
// from the window's thread; listed in the title-file list and the source views.
class SourceController : public QObject
{
    Q_OBJECT

public:
    // Runs a modal window that works on an engine; stop ends the work early.
    using BusyRun =
        std::function<int(const std::function<int()> &modalRun, const std::function<void()> &stop)>;

    SourceController(QWidget *window, QTableWidget *fileList, CSourceViews *views, BusyRun runBusy);
    ~SourceController() override;

    void chooseDisc();
    void chooseFolder();
    // Opens what a drop carried, after checking that it holds a DVD.
    void openDropped(const QString &path);
    // The one local folder or ISO image a drag carries, or "" when it carries anything else.
    static QString droppedSource(const QMimeData *data);
    // Loads a DVD source into the lists, replacing the one shown; false when it could not be read
    // (after saying why) or its load was cancelled. A folder that holds several DVDs offers them:
    // one to load, or all of them for the queue.
    bool load(const QString &source);
    void clear();
    bool hasSource() const;
    QString source() const { return m_strSource; }
    // The probed lengths of the listed title files in whole seconds, by path.
    QHash<QString, int> fileSeconds() const;

    // Picks a DVD folder for the folder chooser's Browse; replaceable by tests.
    std::function<QString(QWidget *parent, const QString &startFolder)> m_pickDvdFolder;
    CLoadingDlg *m_pLoadingDlg = nullptr;

signals:
    // The listed source goes: the preview drops what it shows.
    void sourceReplaced();
    // A source is listed; label is its disc's label, empty when its titles could not be read.
    void sourceLoaded(const QString &label, const QString &source);
    // The folder chooser's start folder changed.
    void settingsChanged();
    // The user asked to add every one of these DVDs to the queue.
    void allDvdsForQueue(const QStringList &dvds);

private:
    // The list itself is replaced only once the new source has loaded.
    bool mayReplaceSource();
    void openFolder(const QString &folder);
    void addFileRows();
    // Loads the DVD the user picks of those the folder holds, or hands them all to the queue.
    bool offerDvdsOf(const QString &folder, const QStringList &dvds);

    QWidget *m_window;
    QTableWidget *m_fileList;
    CSourceViews *m_views;
    BusyRun m_runBusy;
    QString m_strSource;
};
