/*
 * Builds the pane's widgets and ties them to the video view: clicks and slider moves become
 * requests, and the view's signals come back to update the controls. Setting a title empties the
 * controls first and then asks for the load; they are enabled only when the view reports the file
 * open. The slider counts milliseconds while the view counts seconds. Values that come from the
 * view are written with the slider's signals blocked, so that they do not turn into seeks.
 */
#include "PreviewPane.h"

#include "SnapshotNames.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr int kSeekStepMs = 1000;
constexpr int kSeekPageMs = 10000;

// Rounds to the nearest millisecond, so 1.2346 seconds becomes 1235.
int toMilliseconds(double seconds)
{
    return qRound(seconds * 1000.0);
}

} // namespace

PreviewPane::PreviewPane(QWidget *parent, const MpvOptions &options)
    : QWidget(parent), m_view(new MpvView(options, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    if (m_view->isAvailable()) {
        layout->addWidget(m_view, 1);
    } else {
        // The view stays a hidden child, so the rest of the pane can go on calling it without a
        // check.
        m_view->hide();
        m_labelUnavailable = new QLabel(QStringLiteral("Preview unavailable"), this);
        m_labelUnavailable->setObjectName(QStringLiteral("unavailableLabel"));
        m_labelUnavailable->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_labelUnavailable, 1);
    }

    m_btnPlayPause = new QToolButton(this);
    m_btnPlayPause->setObjectName(QStringLiteral("playPauseButton"));
    m_sliderSeek = new QSlider(Qt::Horizontal, this);
    m_sliderSeek->setObjectName(QStringLiteral("seekSlider"));
    m_sliderSeek->setSingleStep(kSeekStepMs);
    m_sliderSeek->setPageStep(kSeekPageMs);
    m_btnSnapshot = new QPushButton(QStringLiteral("Snapshot"), this);
    m_btnSnapshot->setObjectName(QStringLiteral("snapshotButton"));
    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(m_btnPlayPause);
    controls->addWidget(m_sliderSeek, 1);
    controls->addWidget(m_btnSnapshot);
    layout->addLayout(controls);

    connect(m_btnPlayPause, &QToolButton::clicked, this, &PreviewPane::OnPlayPause);
    connect(m_sliderSeek, &QSlider::valueChanged, this, &PreviewPane::OnSeek);
    connect(m_btnSnapshot, &QPushButton::clicked, this, &PreviewPane::OnSnapshot);
    connect(m_view, &MpvView::fileLoaded, this, &PreviewPane::OnFileLoaded);
    connect(m_view, &MpvView::loadFailed, this, &PreviewPane::showEmptyState);
    connect(m_view, &MpvView::durationChanged, this, &PreviewPane::OnDurationChanged);
    connect(m_view, &MpvView::positionChanged, this, &PreviewPane::OnPositionChanged);
    connect(m_view, &MpvView::pausedChanged, this, &PreviewPane::OnPausedChanged);
    connect(m_view, &MpvView::firstFrameShown, this, &PreviewPane::frameShown);
    // Must come after the three controls are created, since it sets all of them.
    showEmptyState();
}

void PreviewPane::setSnapshotFolder(const QString &folder)
{
    m_strSnapshotFolder = folder;
}

void PreviewPane::setFile(const QString &path)
{
    if (path.isEmpty()) {
        reset();
        return;
    }
    // Otherwise the previous title's range and enabled buttons would stay until the new file is
    // open.
    showEmptyState();
    m_view->loadFile(path);
}

void PreviewPane::setDvdTitle(const QString &dvd, int titleNumber)
{
    showEmptyState();
    m_view->loadDvdTitle(dvd, titleNumber);
}

void PreviewPane::setFileRange(const QString &path, qint64 from, qint64 to)
{
    showEmptyState();
    m_view->loadFileRange(path, from, to);
}

void PreviewPane::reset()
{
    m_view->unload();
    // Unloading emits no signal, so the controls have to be emptied here.
    showEmptyState();
}

void PreviewPane::OnPlayPause()
{
    m_view->togglePause();
}

void PreviewPane::OnSeek(int milliseconds)
{
    // Integer division would lose the fraction: 12500 has to become 12.5 seconds.
    m_view->seek(milliseconds / 1000.0);
}

void PreviewPane::OnSnapshot()
{
    if (!m_view->hasFile() || !QFileInfo(m_strSnapshotFolder).isDir())
        return;
    // The file is written later, so a second click within the same second may come before the
    // first file exists; the pending paths keep the two names apart.
    m_view->saveSnapshot(nextSnapshotPath(m_strSnapshotFolder, m_view->currentFile(),
                                          QDateTime::currentDateTime(),
                                          m_view->pendingSnapshots()));
}

void PreviewPane::OnFileLoaded()
{
    m_btnPlayPause->setEnabled(true);
    m_sliderSeek->setEnabled(true);
    m_btnSnapshot->setEnabled(true);
}

void PreviewPane::OnDurationChanged(double seconds)
{
    // A shorter range can clamp the slider's value, and that change would otherwise reach OnSeek.
    const QSignalBlocker blocker(m_sliderSeek);
    m_sliderSeek->setRange(0, toMilliseconds(seconds));
}

void PreviewPane::OnPositionChanged(double seconds)
{
    // While the user drags the handle, playback must not pull it away.
    if (m_sliderSeek->isSliderDown())
        return;
    const QSignalBlocker blocker(m_sliderSeek);
    m_sliderSeek->setValue(toMilliseconds(seconds));
}

void PreviewPane::OnPausedChanged(bool paused)
{
    // The icon shows what a click will do, not the present state.
    m_btnPlayPause->setIcon(
        style()->standardIcon(paused ? QStyle::SP_MediaPlay : QStyle::SP_MediaPause));
    m_btnPlayPause->setToolTip(paused ? QStringLiteral("Play") : QStringLiteral("Pause"));
}

void PreviewPane::showEmptyState()
{
    {
        // Setting the range to zero moves the slider to 0, which would seek in the old file if it
        // is still open.
        const QSignalBlocker blocker(m_sliderSeek);
        m_sliderSeek->setRange(0, 0);
    }
    m_btnPlayPause->setEnabled(false);
    m_sliderSeek->setEnabled(false);
    m_btnSnapshot->setEnabled(false);
    OnPausedChanged(true);
}
