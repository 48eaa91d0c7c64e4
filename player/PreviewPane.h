#pragma once

#include "MpvView.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

// The preview pane: a video area and under it a row with play/pause, a seek slider and a
// "Snapshot" button, which saves the shown frame as a PNG file into the snapshot folder.
class PreviewPane final : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewPane(QWidget *parent = nullptr,
                         const MpvOptions &options = previewMpvOptions());

    bool isAvailable() const { return m_view->isAvailable(); }
    void setSnapshotFolder(const QString &folder);
    QString snapshotFolder() const { return m_strSnapshotFolder; }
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

private:
    void OnPlayPause();
    void OnSeek(int milliseconds);
    void OnSnapshot();
    void OnSnapshotFinished(const QString &path, bool saved);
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
    QLabel *m_labelStatus = nullptr;
    QLabel *m_labelPosition = nullptr;
    double m_duration = 0;
    QString m_strSnapshotFolder;
    QString m_strStatus;
};
