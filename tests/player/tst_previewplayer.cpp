#include "DvdFixture.h"
#include "MpvView.h"
#include "PreviewPane.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr int kFrameTimeoutMs = 10000;
const QRect kPaneRect(20, 30, 360, 300);

QStringList pngsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

bool isAllBlack(const QImage &image)
{
    for (int y = 0; y < image.height(); y += 8) {
        for (int x = 0; x < image.width(); x += 8) {
            if (qGray(image.pixel(x, y)) > 16)
                return false;
        }
    }
    return true;
}

// A subtitle that fills the picture's lower part with white for most of a title of 6 s.
const AuthoredSubtitle kLongSubtitle{
    0.5,
    5.5,
    QStringLiteral("Due"),
    QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
    28,
    false,
    QStringLiteral("white"),
    {},
    QStringLiteral("white")};

// Whether the picture, a 4:3 frame fitted into the image, shows kLongSubtitle (white over
// 20,320 to 700,460 of the 720x480 frame) over its test pattern.
bool showsLongSubtitle(const QImage &image)
{
    const double width = qMin(double(image.width()), image.height() * 4.0 / 3);
    const double height = width * 3 / 4;
    const QPointF origin((image.width() - width) / 2, (image.height() - height) / 2);
    for (int x = 40; x <= 680; x += 40) {
        for (int y = 330; y <= 450; y += 40) {
            const QPointF point = origin + QPointF(x * width / 720, y * height / 480);
            if (qGray(image.pixel(point.toPoint())) < 200)
                return false;
        }
    }
    return true;
}

} // namespace

class PreviewPlayerTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_firstTitle = m_dir.filePath(QStringLiteral("dvd/VTS_01_1.VOB"));
        m_secondTitle = m_dir.filePath(QStringLiteral("dvd/VTS_02_1.VOB"));
        QVERIFY(makeDvdTitle(m_firstTitle, 2));
        QVERIFY(makeDvdTitle(m_secondTitle, 2));
        AuthoredTitle subtitled;
        subtitled.chapterSeconds = {5};
        subtitled.subtitleLanguages = {QStringLiteral("en"), QStringLiteral("fr")};
        m_subtitledDvd = m_dir.filePath(QStringLiteral("subtitled"));
        QVERIFY(authorDvd(m_subtitledDvd, {{subtitled}}, m_dir.path()));
        AuthoredTitle longSubtitle;
        longSubtitle.chapterSeconds = {6};
        longSubtitle.subtitleLanguages = {QStringLiteral("en")};
        longSubtitle.subtitleTracks = {{kLongSubtitle}};
        m_longSubtitleDvd = m_dir.filePath(QStringLiteral("long subtitle"));
        QVERIFY(authorDvd(m_longSubtitleDvd, {{longSubtitle}}, m_dir.path()));
    }

    void init()
    {
        m_parent = std::make_unique<QWidget>();
        m_parent->resize(640, 480);
        m_parent->show();
        m_pane = new PreviewPane(m_parent.get());
        m_pane->setGeometry(kPaneRect);
        m_pane->show();
        QVERIFY(m_pane->isAvailable());
        m_snapshots = std::make_unique<QTemporaryDir>();
        m_pane->setSnapshotFolder(m_snapshots->path());
    }

    void cleanup() { m_parent.reset(); }

    void paneCoversTheRectangleAndStartsEmpty()
    {
        QCOMPARE(m_pane->parentWidget(), m_parent.get());
        QCOMPARE(m_pane->geometry(), kPaneRect);
        QVERIFY(m_pane->isVisible());
        QVERIFY(!button("snapshotButton")->isEnabled());
        QVERIFY(!button("playPauseButton")->isEnabled());
        QVERIFY(!slider()->isEnabled());
    }

    void showsTheFirstFrameAndSavesEachSnapshotAsANewPng()
    {
        showTitle(m_firstTitle);
        QVERIFY(!isAllBlack(view()->grab().toImage()));
        QVERIFY(button("snapshotButton")->isEnabled());

        QSignalSpy finished(view(), &MpvView::snapshotFinished);
        QTest::mouseClick(button("snapshotButton"), Qt::LeftButton);
        QTest::mouseClick(button("snapshotButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, kFrameTimeoutMs);
        QVERIFY(finished.at(0).at(1).toBool());
        QVERIFY(finished.at(1).at(1).toBool());

        const QStringList files = pngsIn(m_snapshots->path());
        QCOMPARE(files.size(), 2);
        const QString lastSaved = QFileInfo(finished.at(1).at(0).toString()).fileName();
        QCOMPARE(m_pane->status(), QStringLiteral("Snapshot saved: ") + lastSaved);
        QCOMPARE(statusLabel()->toolTip(), finished.at(1).at(0).toString());
        const QRegularExpression name(QStringLiteral(R"(^VTS_01_1-\d{8}-\d{6}-\d+\.png$)"));
        for (const QString &file : files) {
            QVERIFY2(name.match(file).hasMatch(), qPrintable(file));
            const QImage snapshot(m_snapshots->filePath(file), "PNG");
            QVERIFY(!snapshot.isNull());
            QVERIFY(!isAllBlack(snapshot));
        }
    }

    void snapshotNamesFollowTheTitleLastSet()
    {
        m_pane->setFile(m_firstTitle);
        showTitle(m_secondTitle);
        QSignalSpy finished(view(), &MpvView::snapshotFinished);
        QTest::mouseClick(button("snapshotButton"), Qt::LeftButton);
        QVERIFY(finished.wait(kFrameTimeoutMs));
        const QStringList files = pngsIn(m_snapshots->path());
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().startsWith(QStringLiteral("VTS_02_1-")));
    }

    void snapshotIntoAMissingFolderWritesNothing()
    {
        const QString missing = m_snapshots->filePath(QStringLiteral("gone"));
        m_pane->setSnapshotFolder(missing);
        showTitle(m_firstTitle);
        QTest::mouseClick(button("snapshotButton"), Qt::LeftButton);
        QVERIFY(view()->pendingSnapshots().isEmpty());
        QVERIFY(!QFileInfo::exists(missing));
        QVERIFY(pngsIn(m_snapshots->path()).isEmpty());
        QCOMPARE(
            m_pane->status(),
            QStringLiteral("Snapshot not saved: the folder \"%1\" does not exist.").arg(missing));
        QVERIFY(statusLabel()->isVisible());
    }

    void snapshotThatCannotBeWrittenSaysSo()
    {
        // A folder name that the writer cannot create a file in, though the folder exists: the
        // snapshot's own name is taken by a folder.
        showTitle(m_firstTitle);
        QSignalSpy finished(view(), &MpvView::snapshotFinished);
        const QString path = m_snapshots->filePath(QStringLiteral("taken.png"));
        QVERIFY(QDir().mkdir(path));
        QVERIFY(view()->saveSnapshot(path));
        QVERIFY(finished.wait(kFrameTimeoutMs));
        QCOMPARE(finished.first().at(1).toBool(), false);
        QCOMPARE(m_pane->status(),
                 QStringLiteral("Snapshot not saved: \"%1\" could not be written.").arg(path));
    }

    void clickOnTheSeekBarSeeksToThePointAndDragCarriesOn()
    {
        showTitle(m_firstTitle);
        QSlider *bar = slider();
        QTRY_VERIFY(bar->maximum() > 1500);
        // A click at three quarters of the bar lands near three quarters of the title, not a
        // page step (10 s, past the end of this title) further.
        const QPoint threeQuarters(bar->width() * 3 / 4, bar->height() / 2);
        QTest::mouseClick(bar, Qt::LeftButton, {}, threeQuarters);
        const int expected = bar->maximum() * 3 / 4;
        QVERIFY2(qAbs(bar->value() - expected) < bar->maximum() / 10,
                 qPrintable(QString::number(bar->value())));

        const QPoint quarter(bar->width() / 4, bar->height() / 2);
        QTest::mousePress(bar, Qt::LeftButton, {}, quarter);
        QVERIFY(bar->isSliderDown());
        QTest::mouseMove(bar, QPoint(bar->width() / 2, bar->height() / 2));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
        QVERIFY2(qAbs(bar->value() - bar->maximum() / 2) < bar->maximum() / 10,
                 qPrintable(QString::number(bar->value())));
        // The player follows: its position comes back onto the bar near the point.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(bar->value() - bar->maximum() / 2) < bar->maximum() / 10,
                                 kFrameTimeoutMs);
    }

    void playAdvancesAndSeekMovesThePosition()
    {
        showTitle(m_firstTitle);
        QTest::mouseClick(button("playPauseButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(slider()->value() > 300, kFrameTimeoutMs);
        QTest::mouseClick(button("playPauseButton"), Qt::LeftButton);

        slider()->setValue(1500);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(slider()->value() - 1500) < 200, kFrameTimeoutMs);
    }

    void playAtTheEndStartsOver()
    {
        showTitle(m_firstTitle);
        QSignalSpy paused(view(), &MpvView::pausedChanged);
        slider()->setValue(1000);
        QTest::mouseClick(button("playPauseButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(paused.size(), 2, kFrameTimeoutMs);
        QCOMPARE(paused.last().first().toBool(), true);

        QTest::mouseClick(button("playPauseButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(paused.size(), 3, kFrameTimeoutMs);
        QCOMPARE(paused.last().first().toBool(), false);
        QTRY_VERIFY(slider()->value() < 1000);
    }

    // At the end the picture stays on the last frame, the bar at its end, the button offers to
    // play and the text shows the whole length.
    void theEndKeepsBarButtonAndTextInStep()
    {
        showTitle(m_firstTitle);
        QLabel *position = m_pane->findChild<QLabel *>(QStringLiteral("positionLabel"));
        QVERIFY(position->text().startsWith(QStringLiteral("0:00 / 0:0")));
        const QString length = position->text().section(QStringLiteral(" / "), 1);
        QSignalSpy end(view(), &MpvView::endReached);
        slider()->setValue(1000);
        QTest::mouseClick(button("playPauseButton"), Qt::LeftButton);
        QVERIFY(end.wait(kFrameTimeoutMs));
        QTest::qWait(300);
        QCOMPARE(slider()->value(), slider()->maximum());
        QCOMPARE(position->text(), length + QStringLiteral(" / ") + length);
        QCOMPARE(button("playPauseButton")->toolTip(), QStringLiteral("Play"));
        QVERIFY(view()->isAtEnd());
    }

    void resetEmptiesThePane()
    {
        showTitle(m_firstTitle);
        m_pane->reset();
        QVERIFY(isAllBlack(view()->grab().toImage()));
        QVERIFY(!button("snapshotButton")->isEnabled());
        QVERIFY(!button("playPauseButton")->isEnabled());
        QVERIFY(!slider()->isEnabled());
        QTest::mouseClick(button("snapshotButton"), Qt::LeftButton);
        QVERIFY(pngsIn(m_snapshots->path()).isEmpty());

        showTitle(m_secondTitle);
    }

    void missingFileLeavesThePaneEmpty()
    {
        QSignalSpy failed(view(), &MpvView::loadFailed);
        m_pane->setFile(m_dir.filePath(QStringLiteral("dvd/VTS_09_1.VOB")));
        QVERIFY(failed.wait(kFrameTimeoutMs));
        QVERIFY(!button("snapshotButton")->isEnabled());

        showTitle(m_firstTitle);
    }

    void playlistPosingAsTitleIsNotFollowed()
    {
        const QString playlist = m_dir.filePath(QStringLiteral("dvd/VTS_03_1.VOB"));
        QFile file(playlist);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#EXTM3U\n" + QFile::encodeName(m_firstTitle) + '\n');
        file.close();

        QSignalSpy failed(view(), &MpvView::loadFailed);
        QSignalSpy shown(m_pane, &PreviewPane::frameShown);
        m_pane->setFile(playlist);
        QVERIFY(failed.wait(kFrameTimeoutMs));
        QVERIFY(!shown.wait(500));
        QVERIFY(isAllBlack(view()->grab().toImage()));
        QVERIFY(!button("snapshotButton")->isEnabled());
    }

    void theChosenSubtitleStreamShows_data()
    {
        QTest::addColumn<bool>("throughDvdReader");
        QTest::newRow("title file") << false;
        QTest::newRow("DVD title") << true;
    }

    // Streams are told apart by their id on the disc (0x20 for the first), whatever the order in
    // which the player finds them; each title starts without subtitles.
    void theChosenSubtitleStreamShows()
    {
        QFETCH(bool, throughDvdReader);
        const auto load = [&] {
            if (throughDvdReader)
                m_pane->setDvdTitle(m_subtitledDvd, 1);
            else
                m_pane->setFile(m_subtitledDvd + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
        };
        load();
        // Asked for before the title has loaded, as a click on a title does.
        m_pane->setSubtitleStream(0x21);
        QTRY_COMPARE_WITH_TIMEOUT(m_pane->subtitleStream(), 0x21, kFrameTimeoutMs);
        for (int stream : {0x20, 0, 0x21}) {
            m_pane->setSubtitleStream(stream);
            QTRY_COMPARE_WITH_TIMEOUT(m_pane->subtitleStream(), stream, kFrameTimeoutMs);
        }
        m_pane->setSubtitleStream(0x20, true);
        QTRY_VERIFY_WITH_TIMEOUT(m_pane->forcedSubtitlesOnly(), kFrameTimeoutMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_pane->subtitleStream(), 0x20, kFrameTimeoutMs);

        QSignalSpy shown(m_pane, &PreviewPane::frameShown);
        load();
        QVERIFY(shown.wait(kFrameTimeoutMs));
        QTRY_COMPARE_WITH_TIMEOUT(m_pane->subtitleStream(), 0, kFrameTimeoutMs);
        QVERIFY(!m_pane->forcedSubtitlesOnly());
    }

    void theSubtitleDueAfterASeekShows_data() { theChosenSubtitleStreamShows_data(); }

    // Paused, the picture a seek lands on carries the subtitle shown at that moment, though the
    // subtitle started before it.
    void theSubtitleDueAfterASeekShows()
    {
        QFETCH(bool, throughDvdReader);
        QSignalSpy shown(m_pane, &PreviewPane::frameShown);
        if (throughDvdReader)
            m_pane->setDvdTitle(m_longSubtitleDvd, 1);
        else
            m_pane->setFile(m_longSubtitleDvd + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB"));
        m_pane->setSubtitleStream(0x20);
        QVERIFY(shown.wait(kFrameTimeoutMs));
        QTRY_COMPARE_WITH_TIMEOUT(m_pane->subtitleStream(), 0x20, kFrameTimeoutMs);
        QVERIFY(!showsLongSubtitle(view()->grab().toImage()));
        QTRY_VERIFY_WITH_TIMEOUT(m_pane->duration() > 0, kFrameTimeoutMs);

        slider()->setValue(qRound((kLongSubtitle.end - 1) * 1000));
        QTRY_VERIFY_WITH_TIMEOUT(showsLongSubtitle(view()->grab().toImage()), kFrameTimeoutMs);
    }

    void unavailablePlayerSaysSoAndIgnoresCalls()
    {
        PreviewPane pane(m_parent.get(), {{"no-such-option", "yes"}});
        QVERIFY(!pane.isAvailable());
        auto *label = pane.findChild<QLabel *>(QStringLiteral("unavailableLabel"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Preview unavailable"));

        pane.setSnapshotFolder(m_snapshots->path());
        pane.setFile(m_firstTitle);
        QVERIFY(!pane.findChild<QPushButton *>(QStringLiteral("snapshotButton"))->isEnabled());
        pane.reset();
    }

private:
    QAbstractButton *button(const char *name) const
    {
        return m_pane->findChild<QAbstractButton *>(QLatin1String(name));
    }

    MpvView *view() const { return m_pane->findChild<MpvView *>(); }

    QLabel *statusLabel() const
    {
        return m_pane->findChild<QLabel *>(QStringLiteral("statusLabel"));
    }

    QSlider *slider() const { return m_pane->findChild<QSlider *>(QStringLiteral("seekSlider")); }

    void showTitle(const QString &path)
    {
        QSignalSpy shown(m_pane, &PreviewPane::frameShown);
        m_pane->setFile(path);
        QVERIFY(shown.wait(kFrameTimeoutMs));
        QTRY_VERIFY(button("snapshotButton")->isEnabled());
    }

    QTemporaryDir m_dir;
    QString m_firstTitle;
    QString m_secondTitle;
    QString m_subtitledDvd;
    QString m_longSubtitleDvd;
    std::unique_ptr<QWidget> m_parent;
    std::unique_ptr<QTemporaryDir> m_snapshots;
    PreviewPane *m_pane = nullptr;
};

QTEST_MAIN(PreviewPlayerTest)
#include "tst_previewplayer.moc"
