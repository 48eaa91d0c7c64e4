/*
 * Builds the preview controls around an MpvView and keeps the two in step: clicks and slider moves
 * go to the view as commands, and its signals come back to set the slider, texts and buttons. A
 * load first goes through showEmptyState, which disables the controls until fileLoaded arrives.
 * Snapshots and covers share the view's saveSnapshot and snapshotFinished, and the path tells them
 * apart. A cover's frame goes to a temporary folder first, then gets its final name and is
 * announced with coverChosen. Slider changes that come from the view are made with its signals
 * blocked, or they would turn into seeks.
 */
#include "PreviewPane.h"

#include "CoverFiles.h"
#include "SnapshotNames.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

constexpr int kSeekStepMs = 1000;
constexpr int kSeekPageMs = 10000;
// OnSnapshotFinished knows a cover's frame by this prefix; the leading dot hides the folder on
// Unix.
constexpr char kCoverFramePrefix[] = ".frame-";

// The slider counts whole milliseconds: 12.3456 s becomes 12346.
int toMilliseconds(double seconds)
{
    return qRound(seconds * 1000.0);
}

// "1:05", or "1:02:05" from an hour on.
QString clockText(double seconds)
{
    // Cut, not rounded, so 65.9 s still reads "1:05"; a negative time reads "0:00".
    const int whole = qMax(0, int(seconds));
    // For 3725 s: 3725 / 60 % 60 is 2, padded to "02" as an hour has passed, and 3725 % 60 gives
    // "05"; the hour is then put in front for "1:02:05".
    const QString minutes = QStringLiteral("%1:%2")
                                .arg(whole / 60 % 60, whole < 3600 ? 1 : 2, 10, QLatin1Char('0'))
                                .arg(whole % 60, 2, 10, QLatin1Char('0'));
    return whole < 3600 ? minutes : QStringLiteral("%1:").arg(whole / 3600) + minutes;
}

// A slider that a click on its groove moves to the point clicked, and that a drag then carries on.
class SeekSlider final : public QSlider
{
public:
    using QSlider::QSlider;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && !onHandle(event->position().toPoint())) {
            QStyleOptionSlider option;
            initStyleOption(&option);
            const QRect groove =
                style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
            const QRect handle =
                style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
            // Half the handle is taken off so that its centre lands under the pointer. With a
            // groove at 0 that is 210 wide and a handle of 10, a click at 105 gives x = 100 of 200
            // positions, the middle of the range.
            const int x = qRound(event->position().x()) - groove.x() - handle.width() / 2;
            setValue(QStyle::sliderValueFromPosition(
                minimum(), maximum(), x, groove.width() - handle.width(), option.upsideDown));
        }
        // Runs after the value is set: the handle is by then under the pointer, so the base class
        // takes the press as the start of a drag.
        QSlider::mousePressEvent(event);
    }

private:
    // A press on the handle must not move it, so the style, which knows the handle's real shape,
    // decides what was hit.
    bool onHandle(QPoint point)
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->hitTestComplexControl(QStyle::CC_Slider, &option, point, this) ==
               QStyle::SC_SliderHandle;
    }
};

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
        // Hidden, not deleted: the other methods call m_view without checking that it is
        // available.
        m_view->hide();
        m_labelUnavailable = new QLabel(tr("Preview unavailable"), this);
        m_labelUnavailable->setObjectName(QStringLiteral("unavailableLabel"));
        m_labelUnavailable->setAlignment(Qt::AlignCenter);
        layout->addWidget(m_labelUnavailable, 1);
    }

    m_btnPlayPause = new QToolButton(this);
    m_btnPlayPause->setObjectName(QStringLiteral("playPauseButton"));
    m_btnPlayPause->setAccessibleName(tr("Play or pause"));
    m_btnPlayPause->setAccessibleDescription(tr("Plays or pauses the preview"));
    m_sliderSeek = new SeekSlider(Qt::Horizontal, this);
    m_sliderSeek->setObjectName(QStringLiteral("seekSlider"));
    m_sliderSeek->setAccessibleName(tr("Position"));
    m_sliderSeek->setToolTip(tr("Where the preview is in the title: click or drag"));
    m_sliderSeek->setAccessibleDescription(m_sliderSeek->toolTip());
    m_sliderSeek->setSingleStep(kSeekStepMs);
    m_sliderSeek->setPageStep(kSeekPageMs);
    m_btnSnapshot = new QPushButton(tr("Snapshot"), this);
    m_btnSnapshot->setObjectName(QStringLiteral("snapshotButton"));
    m_btnSnapshot->setAccessibleName(m_btnSnapshot->text());
    m_btnSnapshot->setToolTip(tr("Save the picture shown in the snapshot folder"));
    m_btnSnapshot->setAccessibleDescription(m_btnSnapshot->toolTip());
    // Return in the window must never take a snapshot.
    m_btnSnapshot->setAutoDefault(false);
    m_btnCover = new QPushButton(tr("Use as cover"), this);
    m_btnCover->setObjectName(QStringLiteral("coverButton"));
    m_btnCover->setAccessibleName(m_btnCover->text());
    m_btnCover->setToolTip(
        tr("Embed the picture shown as the cover of the disc's converted files"));
    m_btnCover->setAccessibleDescription(m_btnCover->toolTip());
    m_btnCover->setAutoDefault(false);
    m_labelStatus = new QLabel(this);
    m_labelStatus->setObjectName(QStringLiteral("statusLabel"));
    // File and folder names appear here and must not be read as markup.
    m_labelStatus->setTextFormat(Qt::PlainText);
    // With the width ignored, a long message cannot widen the pane; showStatus shortens it to fit.
    m_labelStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_labelPosition = new QLabel(this);
    m_labelPosition->setObjectName(QStringLiteral("positionLabel"));
    auto *controls = new QHBoxLayout;
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(m_btnPlayPause);
    controls->addWidget(m_sliderSeek, 1);
    controls->addWidget(m_labelPosition);
    controls->addWidget(m_btnSnapshot);
    controls->addWidget(m_btnCover);
    layout->addLayout(controls);
    layout->addWidget(m_labelStatus);

    connect(m_btnPlayPause, &QToolButton::clicked, this, &PreviewPane::OnPlayPause);
    // valueChanged covers clicks, drags and keys alike, but also setValue and setRange from code,
    // hence the signal blockers in the handlers below.
    connect(m_sliderSeek, &QSlider::valueChanged, this, &PreviewPane::OnSeek);
    connect(m_btnSnapshot, &QPushButton::clicked, this, &PreviewPane::OnSnapshot);
    connect(m_btnCover, &QPushButton::clicked, this, &PreviewPane::OnUseAsCover);
    connect(m_view, &MpvView::fileLoaded, this, &PreviewPane::OnFileLoaded);
    connect(m_view, &MpvView::loadFailed, this, &PreviewPane::showEmptyState);
    connect(m_view, &MpvView::durationChanged, this, &PreviewPane::OnDurationChanged);
    connect(m_view, &MpvView::positionChanged, this, &PreviewPane::OnPositionChanged);
    connect(m_view, &MpvView::pausedChanged, this, &PreviewPane::OnPausedChanged);
    connect(m_view, &MpvView::endReached, this, &PreviewPane::OnEndReached);
    connect(m_view, &MpvView::firstFrameShown, this, &PreviewPane::frameShown);
    connect(m_view, &MpvView::snapshotFinished, this, &PreviewPane::OnSnapshotFinished);
    // Comes last because it touches the slider, the buttons and the position label, which must
    // exist by then.
    showEmptyState();
}

// Defined here, where QTemporaryDir is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
PreviewPane::~PreviewPane() = default;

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
    showEmptyState();
    // An empty m_dvd marks a plain file, for which OnFileLoaded leaves the cover button disabled.
    m_dvd.clear();
    m_view->loadFile(path);
}

void PreviewPane::setDvdTitle(const QString &dvd, int titleNumber)
{
    showEmptyState();
    // Set before the load starts, so that OnFileLoaded finds it and enables the cover button.
    m_dvd = dvd;
    m_dvdTitle = titleNumber;
    m_view->loadDvdTitle(dvd, titleNumber);
}

void PreviewPane::reset()
{
    m_view->unload();
    showEmptyState();
    m_dvd.clear();
}

void PreviewPane::OnPlayPause()
{
    m_view->togglePause();
}

void PreviewPane::OnSeek(int milliseconds)
{
    m_view->seek(milliseconds / 1000.0);
}

void PreviewPane::OnSnapshot()
{
    if (!m_view->hasFile())
        return;
    const QFileInfo folder(m_strSnapshotFolder);
    if (!folder.isDir()) {
        showStatus(
            tr("Snapshot not saved: the folder \"%1\" does not exist.").arg(m_strSnapshotFolder));
        return;
    }
    if (!folder.isWritable()) {
        showStatus(
            tr("Snapshot not saved: the folder \"%1\" is not writable.").arg(m_strSnapshotFolder));
        return;
    }
    // Snapshots still being written are not in the folder yet, so their paths are passed as
    // reserved; two quick clicks within one second then get names ending in -1 and -2.
    const QString path = nextSnapshotPath(m_strSnapshotFolder, m_view->currentFile(),
                                          QDateTime::currentDateTime(), m_view->pendingSnapshots());
    // A refused request is reported at once; an accepted one is reported later, through
    // snapshotFinished.
    if (!m_view->saveSnapshot(path))
        OnSnapshotFinished(path, false);
}

void PreviewPane::OnSnapshotFinished(const QString &path, bool saved)
{
    // A cover's frame dropped before it was written is no snapshot.
    if (path.startsWith(QDir(m_strCoverFolder).filePath(QLatin1String(kCoverFramePrefix)))) {
        // The answer for a dropped cover finds m_pendingCover empty or naming a newer frame, and
        // is ignored without a message.
        if (path == m_pendingCover)
            OnCoverFrameFinished(saved);
        return;
    }
    if (saved)
        showStatus(tr("Snapshot saved: %1").arg(QFileInfo(path).fileName()), path);
    else
        showStatus(tr("Snapshot not saved: \"%1\" could not be written.").arg(path));
}

void PreviewPane::OnUseAsCover()
{
    if (!m_view->hasFile() || m_dvd.isEmpty())
        return;
    // Only the latest click counts: a frame still awaited from an earlier one is given up.
    dropPendingCover();
    if (!QDir().mkpath(m_strCoverFolder)) {
        showStatus(tr("Cover not chosen: the folder \"%1\" cannot be made.").arg(m_strCoverFolder));
        return;
    }
    // QTemporaryDir replaces the XXXXXX with random characters, which gives each attempt its own
    // path, and deletes the folder when the object is destroyed.
    m_coverFrameFolder = std::make_unique<QTemporaryDir>(
        QDir(m_strCoverFolder)
            .filePath(QLatin1String(kCoverFramePrefix) + QStringLiteral("XXXXXX")));
    const QString path = m_coverFrameFolder->filePath(QStringLiteral("frame.png"));
    if (!m_coverFrameFolder->isValid() || !m_view->saveSnapshot(path)) {
        dropPendingCover();
        showStatus(tr("Cover not chosen: the picture could not be saved."));
        return;
    }
    // From here the cover is awaited until OnCoverFrameFinished takes it or dropPendingCover gives
    // it up.
    m_pendingCover = path;
}

// Title 3 of "/media/MOVIE/" gives the stem "MOVIE - Title 03 - " plus the date and time.
// cleanPath removes the trailing slash, after which fileName() would otherwise be empty.
void PreviewPane::OnCoverFrameFinished(bool saved)
{
    // Of its own for each disc and title, so that choosing one never changes another's cover.
    const QString stem = QFileInfo(QDir::cleanPath(m_dvd)).fileName() +
                         QStringLiteral(" - Title %1 - ").arg(m_dvdTitle, 2, 10, QLatin1Char('0')) +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    // Must come before dropPendingCover, which deletes the frame along with its folder.
    const QString cover = saved ? linkAsNewFile(m_pendingCover, m_strCoverFolder, stem) : QString();
    dropPendingCover();
    if (cover.isEmpty()) {
        showStatus(tr("Cover not chosen: the picture could not be saved."));
        return;
    }
    showStatus(tr("Cover chosen: %1").arg(QFileInfo(cover).fileName()), cover);
    // Emitted last, when nothing is pending any more, so a receiver may load another title or
    // reset the pane.
    emit coverChosen(cover);
}

void PreviewPane::dropPendingCover()
{
    m_pendingCover.clear();
    m_coverFrameFolder.reset();
}

// m_strStatus keeps the full text, while the label gets it shortened in the middle to its present
// width. The tooltip shows the details, such as a saved file's path, or else the full text.
void PreviewPane::showStatus(const QString &text, const QString &details)
{
    m_strStatus = text;
    m_labelStatus->setText(
        m_labelStatus->fontMetrics().elidedText(text, Qt::ElideMiddle, m_labelStatus->width()));
    m_labelStatus->setToolTip(details.isEmpty() ? text : details);
}

void PreviewPane::OnFileLoaded()
{
    m_btnPlayPause->setEnabled(true);
    m_sliderSeek->setEnabled(true);
    m_btnSnapshot->setEnabled(true);
    m_btnCover->setEnabled(!m_dvd.isEmpty());
}

void PreviewPane::OnDurationChanged(double seconds)
{
    // A shorter range can pull the slider's value down, which would otherwise send a seek.
    const QSignalBlocker blocker(m_sliderSeek);
    m_duration = seconds;
    m_sliderSeek->setRange(0, toMilliseconds(seconds));
    showPosition(m_sliderSeek->value() / 1000.0);
}

void PreviewPane::OnPositionChanged(double seconds)
{
    // At the end the bar and the text stay there, whatever position the last frame reports.
    if (m_view->isAtEnd())
        return;
    showPosition(seconds);
    // The time text follows playback even during a drag, but the slider stays where the user holds
    // it.
    if (m_sliderSeek->isSliderDown())
        return;
    const QSignalBlocker blocker(m_sliderSeek);
    m_sliderSeek->setValue(toMilliseconds(seconds));
}

// The icon and tooltip name what a click will do, not the current state: paused shows Play.
void PreviewPane::OnPausedChanged(bool paused)
{
    m_btnPlayPause->setIcon(
        style()->standardIcon(paused ? QStyle::SP_MediaPlay : QStyle::SP_MediaPause));
    m_btnPlayPause->setToolTip(paused ? tr("Play") : tr("Pause"));
}

// The last frame stays: the bar stands at the end, the button offers to play from the start.
void PreviewPane::OnEndReached()
{
    {
        // Unblocked, the move to the end would seek there.
        const QSignalBlocker blocker(m_sliderSeek);
        m_sliderSeek->setValue(m_sliderSeek->maximum());
    }
    showPosition(m_duration);
    OnPausedChanged(true);
}

void PreviewPane::showPosition(double seconds)
{
    m_labelPosition->setText(clockText(seconds) + QStringLiteral(" / ") + clockText(m_duration));
}

// Also the answer to a failed load. It leaves m_dvd to its callers and keeps the status line, so
// the last snapshot's message outlives a change of title.
void PreviewPane::showEmptyState()
{
    {
        // Setting the range to 0..0 moves the value to 0, which must not reach the view as a seek.
        const QSignalBlocker blocker(m_sliderSeek);
        m_sliderSeek->setRange(0, 0);
    }
    m_duration = 0;
    m_labelPosition->clear();
    m_btnPlayPause->setEnabled(false);
    m_sliderSeek->setEnabled(false);
    m_btnSnapshot->setEnabled(false);
    m_btnCover->setEnabled(false);
    dropPendingCover();
    OnPausedChanged(true);
}
