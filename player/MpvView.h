#pragma once

#include "MpvOptions.h"
#include "MpvSoftwareFrame.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <initializer_list>
#include <memory>

struct mpv_handle;
struct mpv_render_context;
struct mpv_event;

// A video area driven by libmpv's software renderer. Each frame is rendered into an image of
// the widget's size on the GUI thread; libmpv's callbacks only queue calls to it. Since that
// thread renders, it must never wait for the player core: every request is asynchronous.
// When libmpv cannot start, the view stays black and every operation does nothing.
class MpvView final : public QWidget
{
    Q_OBJECT

public:
    explicit MpvView(const MpvOptions &options, QWidget *parent = nullptr);
    ~MpvView() override;

    bool isAvailable() const { return m_render != nullptr; }
    // True from the moment the current file is open until it is unloaded or fails.
    bool hasFile() const { return m_fileLoaded; }
    QString currentFile() const { return m_path; }
    // Played to the end: paused there, on the last frame.
    bool isAtEnd() const { return m_atEnd; }
    // The current file's length in seconds and its picture's display aspect (width / height);
    // 0 until the player knows them.
    double duration() const { return m_duration; }
    double aspect() const { return m_aspect; }

    // Opens the file paused, so that its first frame shows.
    void loadFile(const QString &path);
    // Loads a title of a DVD (folder, image or device) through libmpv's DVD reader; the current
    // file is then its dvd:// address.
    void loadDvdTitle(const QString &dvd, int titleNumber);
    void unload();
    // Shows the subtitle track of the subpicture stream with that id (0x20 for the first) once
    // the current file has it, only its forced subtitles when forcedOnly; 0 shows none. Each file
    // starts without subtitles.
    void setSubtitleStream(int streamId, bool forcedOnly = false);
    // The stream id of the subtitle track shown; 0 while none is.
    int subtitleStream() const { return m_shownSubtitleStream; }
    // Whether the player shows only the forced subtitles of that track.
    bool forcedSubtitlesOnly() const { return m_forcedSubtitlesOnly; }
    void togglePause();
    void seek(double seconds);
    // Starts writing the current video frame (without overlays) to the path, in the format
    // that the extension names; snapshotFinished follows unless it returns false.
    bool saveSnapshot(const QString &path);
    // The paths of snapshots asked for and not finished yet.
    QStringList pendingSnapshots() const { return m_pendingSnapshots.values(); }

signals:
    void fileLoaded();
    void loadFailed();
    void firstFrameShown();
    void durationChanged(double seconds);
    void positionChanged(double seconds);
    void pausedChanged(bool paused);
    // The file played to its end and stays open, paused on its last frame.
    void endReached();
    void snapshotFinished(const QString &path, bool saved);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void load(const QByteArray &file);

    bool start(const MpvOptions &options);
    void stop();
    void observeProperties();
    void drainEvents();
    void handleEvent(const mpv_event &event);
    void handleCommandReply(const mpv_event &event);
    void handleHook(const mpv_event &event);
    void handleProperty(const mpv_event &event);
    void forgetFile();
    void selectSubtitleTrack();
    void onRenderUpdate();
    void renderFrame();
    bool command(std::initializer_list<const char *> words, uint64_t replyId = 0);
    static void requestDrain(void *view);
    static void requestRender(void *view);

    mpv_handle *m_mpv = nullptr;
    mpv_render_context *m_render = nullptr;
    MpvSoftwareFrame m_frame;
    QString m_path;
    uint64_t m_lastReplyId = 0;
    uint64_t m_loadReplyId = 0;
    QHash<uint64_t, QString> m_pendingSnapshots;
    // The current file's subtitle tracks: the player's track id by stream id.
    QHash<int, int64_t> m_subtitleTracks;
    int m_wantedSubtitleStream = 0;
    int64_t m_selectedSubtitleTrack = 0; // the track last asked for; 0 for none
    int m_shownSubtitleStream = 0;
    bool m_forcedSubtitlesOnly = false;
    double m_duration = 0;
    double m_aspect = 0;
    int64_t m_entryId = -1;
    int64_t m_startedEntryId = -1;
    bool m_fileLoaded = false;
    bool m_atEnd = false;
    bool m_firstFramePending = false;
    bool m_firstFrameShown = false;
};
