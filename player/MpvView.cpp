#include "MpvView.h"

#include "MpvEventData.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <mpv/client.h>
#include <mpv/render.h>

#include <clocale>
#include <vector>

namespace {

enum ObservedProperty : uint64_t
{
    kPropertyDuration = 1,
    kPropertyTimePos,
    kPropertyPause,
    kPropertyEofReached,
    kPropertyTrackList,
    kPropertyForcedSubtitlesOnly,
    kPropertyAspect,
};

// As long as a subtitle is commonly shown.
constexpr const char *kSubtitleLeadSeconds = "7";

} // namespace

MpvView::MpvView(const MpvOptions &options, QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!start(options))
        stop();
}

MpvView::~MpvView()
{
    stop();
}

bool MpvView::start(const MpvOptions &options)
{
    // libmpv refuses to start under any numeric locale but "C"; QApplication set the user's.
    std::setlocale(LC_NUMERIC, "C");
    m_mpv = mpv_create();
    if (!m_mpv)
        return false;
    for (const auto &[name, value] : options) {
        if (mpv_set_option_string(m_mpv, name.constData(), value.constData()) < 0)
            return false;
    }
    if (mpv_initialize(m_mpv) < 0)
        return false;

    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char *>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_render_context_create(&m_render, m_mpv, params) < 0) {
        m_render = nullptr;
        return false;
    }
    observeProperties();
    mpv_hook_add(m_mpv, 0, "on_load", 0);
    mpv_set_wakeup_callback(m_mpv, &MpvView::requestDrain, this);
    mpv_render_context_set_update_callback(m_render, &MpvView::requestRender, this);
    return true;
}

void MpvView::stop()
{
    if (m_mpv)
        mpv_set_wakeup_callback(m_mpv, nullptr, nullptr);
    if (m_render) {
        mpv_render_context_free(m_render);
        m_render = nullptr;
    }
    if (m_mpv) {
        mpv_terminate_destroy(m_mpv);
        m_mpv = nullptr;
    }
}

void MpvView::observeProperties()
{
    mpv_observe_property(m_mpv, kPropertyDuration, "duration", MPV_FORMAT_DOUBLE);
    mpv_observe_property(m_mpv, kPropertyTimePos, "time-pos", MPV_FORMAT_DOUBLE);
    mpv_observe_property(m_mpv, kPropertyPause, "pause", MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, kPropertyEofReached, "eof-reached", MPV_FORMAT_FLAG);
    mpv_observe_property(m_mpv, kPropertyTrackList, "track-list", MPV_FORMAT_NODE);
    // A string: newer players take "auto" beside "yes" and "no".
    mpv_observe_property(m_mpv, kPropertyForcedSubtitlesOnly, "sub-forced-only", MPV_FORMAT_STRING);
    mpv_observe_property(m_mpv, kPropertyAspect, "video-params/aspect", MPV_FORMAT_DOUBLE);
}

// Called on one of libmpv's threads: only queue the work for the GUI thread.
void MpvView::requestDrain(void *view)
{
    QMetaObject::invokeMethod(static_cast<MpvView *>(view), &MpvView::drainEvents,
                              Qt::QueuedConnection);
}

// Called on one of libmpv's threads: only queue the work for the GUI thread.
void MpvView::requestRender(void *view)
{
    QMetaObject::invokeMethod(static_cast<MpvView *>(view), &MpvView::onRenderUpdate,
                              Qt::QueuedConnection);
}

void MpvView::drainEvents()
{
    while (m_mpv) {
        const mpv_event *event = mpv_wait_event(m_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        handleEvent(*event);
    }
}

void MpvView::handleEvent(const mpv_event &event)
{
    switch (event.event_id) {
    case MPV_EVENT_COMMAND_REPLY:
        handleCommandReply(event);
        break;
    case MPV_EVENT_START_FILE:
        m_startedEntryId = static_cast<mpv_event_start_file *>(event.data)->playlist_entry_id;
        m_subtitleTracks.clear();
        break;
    case MPV_EVENT_HOOK:
        handleHook(event);
        break;
    case MPV_EVENT_FILE_LOADED:
        if (m_entryId >= 0 && m_startedEntryId == m_entryId && !m_fileLoaded) {
            m_fileLoaded = true;
            selectSubtitleTrack();
            emit fileLoaded();
        }
        break;
    case MPV_EVENT_END_FILE: {
        const auto *end = static_cast<mpv_event_end_file *>(event.data);
        // A redirect means the title was read as a playlist.
        if (end->playlist_entry_id == m_entryId && (end->reason == MPV_END_FILE_REASON_ERROR ||
                                                    end->reason == MPV_END_FILE_REASON_REDIRECT)) {
            unload();
            emit loadFailed();
        }
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE:
        handleProperty(event);
        break;
    default:
        break;
    }
}

void MpvView::handleCommandReply(const mpv_event &event)
{
    const auto &reply = *static_cast<mpv_event_command *>(event.data);
    if (m_loadReplyId != 0 && event.reply_userdata == m_loadReplyId) {
        m_loadReplyId = 0;
        m_entryId = event.error < 0 ? -1 : playlistEntryIdOf(reply.result);
        if (m_entryId < 0) {
            unload();
            emit loadFailed();
        }
    } else if (m_pendingSnapshots.contains(event.reply_userdata)) {
        const QString path = m_pendingSnapshots.take(event.reply_userdata);
        emit snapshotFinished(path, event.error >= 0 && QFileInfo::exists(path));
    }
}

// The player announces each file before opening it. Only the title asked for last may be
// opened: entries that a playlist posing as a title brought in, and titles clicked past, are
// given an empty name to open, so that they fail before anything is read.
void MpvView::handleHook(const mpv_event &event)
{
    // The calls below wait for the core, which may itself be waiting for a frame to be
    // rendered on this thread: render it first.
    onRenderUpdate();
    if (m_startedEntryId != m_entryId)
        mpv_set_property_string(m_mpv, "stream-open-filename", "");
    mpv_hook_continue(m_mpv, static_cast<mpv_event_hook *>(event.data)->id);
}

void MpvView::handleProperty(const mpv_event &event)
{
    const auto &property = *static_cast<mpv_event_property *>(event.data);
    switch (event.reply_userdata) {
    case kPropertyDuration:
        m_duration = doubleOf(property);
        emit durationChanged(m_duration);
        break;
    case kPropertyTimePos:
        emit positionChanged(doubleOf(property));
        break;
    case kPropertyPause:
        emit pausedChanged(flagOf(property));
        break;
    case kPropertyEofReached:
        m_atEnd = flagOf(property);
        if (m_atEnd)
            emit endReached();
        break;
    case kPropertyTrackList:
        // A file's tracks may come to light while it plays, as their first packets are read.
        m_subtitleTracks =
            property.format == MPV_FORMAT_NODE
                ? subtitleTracksOf(*static_cast<mpv_node *>(property.data), &m_shownSubtitleStream)
                : QHash<int, int64_t>();
        if (property.format != MPV_FORMAT_NODE)
            m_shownSubtitleStream = 0;
        selectSubtitleTrack();
        break;
    case kPropertyAspect:
        m_aspect = doubleOf(property);
        break;
    case kPropertyForcedSubtitlesOnly:
        m_forcedSubtitlesOnly = property.format == MPV_FORMAT_STRING &&
                                qstrcmp(*static_cast<char **>(property.data), "yes") == 0;
        break;
    default:
        break;
    }
}

void MpvView::loadFile(const QString &path)
{
    forgetFile();
    if (!m_render)
        return;
    m_path = path;
    // An absolute path is never read as a URL, an option or standard input.
    load(QFile::encodeName(QFileInfo(path).absoluteFilePath()));
}

void MpvView::loadDvdTitle(const QString &dvd, int titleNumber)
{
    forgetFile();
    if (!m_render)
        return;
    // dvd://<title from 0>/<device>: the title is a number and the device an absolute path.
    const QString address = QStringLiteral("dvd://%1/%2")
                                .arg(qMax(0, titleNumber - 1))
                                .arg(QFileInfo(dvd).absoluteFilePath());
    m_path = address;
    load(QFile::encodeName(address));
}

void MpvView::setSubtitleStream(int streamId, bool forcedOnly)
{
    m_wantedSubtitleStream = streamId;
    command({"set", "sub-forced-only", forcedOnly ? "yes" : "no"});
    selectSubtitleTrack();
}

// Only the tracks of the file loaded now are asked for: a track id of the file before could name
// another track in the next.
void MpvView::selectSubtitleTrack()
{
    if (!m_fileLoaded)
        return;
    const int64_t track = m_subtitleTracks.value(m_wantedSubtitleStream, 0);
    if (track == m_selectedSubtitleTrack)
        return;
    m_selectedSubtitleTrack = track;
    const QByteArray id = track > 0 ? QByteArray::number(qlonglong(track)) : QByteArray("no");
    command({"set", "sid", id.constData()});
    // A seek then reads from that far before its target, so that the subtitle due there, which
    // began before it, is drawn at once; without subtitles a seek reads no more than it must.
    command({"set", "hr-seek-demuxer-offset", track > 0 ? kSubtitleLeadSeconds : "0"});
}

void MpvView::load(const QByteArray &file)
{
    m_loadReplyId = ++m_lastReplyId;
    // The player keeps the subtitle choice from file to file.
    m_wantedSubtitleStream = 0;
    m_selectedSubtitleTrack = 0;
    if (!command({"set", "sid", "no"}) || !command({"set", "hr-seek-demuxer-offset", "0"}) ||
        !command({"set", "sub-forced-only", "no"}) || !command({"set", "pause", "yes"}) ||
        !command({"loadfile", file.constData(), "replace"}, m_loadReplyId)) {
        unload();
        emit loadFailed();
    }
}

void MpvView::unload()
{
    forgetFile();
    m_frame.clear();
    update();
    if (m_render)
        command({"stop"});
}

void MpvView::forgetFile()
{
    m_path.clear();
    m_loadReplyId = 0;
    m_entryId = -1;
    m_fileLoaded = false;
    m_firstFramePending = false;
    m_firstFrameShown = false;
    m_duration = 0;
    m_aspect = 0;
}

void MpvView::togglePause()
{
    if (!m_fileLoaded)
        return;
    // At the end the file stays open and paused; playing again starts from the beginning.
    if (m_atEnd) {
        command({"seek", "0", "absolute"});
        command({"set", "pause", "no"});
    } else {
        command({"cycle", "pause"});
    }
}

void MpvView::seek(double seconds)
{
    if (!m_fileLoaded)
        return;
    const QByteArray position = QByteArray::number(seconds, 'f', 3);
    command({"seek", position.constData(), "absolute"});
}

bool MpvView::saveSnapshot(const QString &path)
{
    if (!m_fileLoaded)
        return false;
    const QByteArray file = QFile::encodeName(path);
    const uint64_t replyId = ++m_lastReplyId;
    if (!command({"screenshot-to-file", file.constData(), "video"}, replyId))
        return false;
    m_pendingSnapshots.insert(replyId, path);
    return true;
}

bool MpvView::command(std::initializer_list<const char *> words, uint64_t replyId)
{
    std::vector<const char *> args(words);
    args.push_back(nullptr);
    return mpv_command_async(m_mpv, replyId, args.data()) >= 0;
}

void MpvView::onRenderUpdate()
{
    if (m_render && (mpv_render_context_update(m_render) & MPV_RENDER_UPDATE_FRAME))
        renderFrame();
}

void MpvView::renderFrame()
{
    const qreal ratio = devicePixelRatioF();
    const QSize size = (QSizeF(this->size()) * ratio).toSize();
    if (size.isEmpty())
        return;
    // Without a file the pane stays black, though a last frame may still come to be drawn:
    // it is rendered all the same, so that libmpv does not wait for it.
    if (!m_frame.render(m_render, size) || m_path.isEmpty())
        return;
    m_frame.show(ratio);
    // A redraw repeats the frame shown before, which may still be the previous file's.
    if (m_fileLoaded && !m_firstFrameShown && m_frame.isNewFrame())
        m_firstFramePending = true;
    update();
}

void MpvView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!m_frame.image().isNull())
        painter.drawImage(QPoint(0, 0), m_frame.image());
    if (m_firstFramePending) {
        m_firstFramePending = false;
        m_firstFrameShown = true;
        emit firstFrameShown();
    }
}

void MpvView::resizeEvent(QResizeEvent *)
{
    if (m_render)
        renderFrame();
}
