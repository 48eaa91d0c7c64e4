#pragma once

#include "MpvView.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QPushButton;
class QSlider;
class QTemporaryDir;
class QToolButton;

// The preview pane: a video area and under it a row with play/pause, a seek slider and a
// "Snapshot" button, which saves the shown frame as a PNG file into the snapshot folder, and,
// for a DVD title, "Use as cover", which saves it as a new file in the cover folder for the
// window to make the disc's cover.
class PreviewPane final : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewPane(QWidget *parent = nullptr,
                         const MpvOptions &options = previewMpvOptions());
    ~PreviewPane() override;

    bool isAvailable() const { return m_view->isAvailable(); }
    void setSnapshotFolder(const QString &folder);
    QString snapshotFolder() const { return m_strSnapshotFolder; }
    // Where "Use as cover" keeps its pictures; made when first needed.
    void setCoverFolder(const QString &folder) { m_strCoverFolder = folder; }
    // Shows the title's first frame, paused; an empty path empties the pane.
    void setFile(const QString &path);
    // Shows the first frame of a DVD title (1-based) of a folder, image or disc, paused; the
    // whole title plays, its cells in the disc's order.
    void setDvdTitle(const QString &dvd, int titleNumber);
    // Shows the subpicture stream with that id (0x20 for the first) over the title last set, as
    // it is burned in; 0 shows no subtitles.
    void setSubtitleStream(int streamId, bool forcedOnly = false)
    {
        m_view->setSubtitleStream(streamId, forcedOnly);
    }
    // The stream id of the subtitles shown; 0 while none are.
    int subtitleStream() const { return m_view->subtitleStream(); }
    bool forcedSubtitlesOnly() const { return m_view->forcedSubtitlesOnly(); }
    // Drops the file and returns to the empty state.
    void reset();
    // The title set last; empty after a reset.
    QString file() const { return m_view->currentFile(); }
    // What the player reads of the title shown: its length in seconds and its picture's display
    // aspect (width / height); 0 until it knows them.
    double duration() const { return m_view->duration(); }
    double aspect() const { return m_view->aspect(); }
    // The last snapshot's outcome, as the status line under the controls shows it.
    QString status() const { return m_strStatus; }

signals:
    // The first frame of the file last set has been painted.
    void frameShown();
    // "Use as cover" has saved the frame of the DVD title shown as a picture at path.
    void coverChosen(const QString &path);

private:
    void OnPlayPause();
    void OnSeek(int milliseconds);
    void OnSnapshot();
    void OnSnapshotFinished(const QString &path, bool saved);
    void OnUseAsCover();
    void OnCoverFrameFinished(bool saved);
    // A cover asked for and not saved yet is dropped with the title it was taken of.
    void dropPendingCover();
    void showStatus(const QString &text, const QString &details = QString());
    void OnFileLoaded();
    void OnDurationChanged(double seconds);
    void OnPositionChanged(double seconds);
    void OnPausedChanged(bool paused);
    void OnEndReached();
    // "0:12 / 1:00" under the picture.
    void showPosition(double seconds);
    void showEmptyState();

    MpvView *m_view = nullptr;
    QLabel *m_labelUnavailable = nullptr;
    QToolButton *m_btnPlayPause = nullptr;
    QSlider *m_sliderSeek = nullptr;
    QPushButton *m_btnSnapshot = nullptr;
    QPushButton *m_btnCover = nullptr;
    QLabel *m_labelStatus = nullptr;
    QLabel *m_labelPosition = nullptr;
    double m_duration = 0;
    QString m_strSnapshotFolder;
    QString m_strCoverFolder;
    QString m_dvd; // the DVD whose title is shown; empty for a file
    int m_dvdTitle = 0;
    // The player writes the cover's frame into a folder of its own inside the cover folder,
    // which no one else can write to, before it gets its name.
    std::unique_ptr<QTemporaryDir> m_coverFrameFolder;
    QString m_pendingCover;
    QString m_strStatus;
};
