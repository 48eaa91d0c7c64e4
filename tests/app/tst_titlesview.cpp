#include "CConvertDlg.h"
#include "CLoadingDlg.h"
#include "COptionsDlg.h"
#include "COrvexDVDRipperDlg.h"
#include "CSelectDVDDirDlg.h"
#include "CSourceViews.h"
#include "CTitleChoices.h"
#include "CTitleList.h"
#include "DialogDriver.h"
#include "DvdFixture.h"
#include "FakeDvdReader.h"
#include "MessageBoxAnswerer.h"
#include "Options.h"
#include "PreviewPane.h"
#include "RunSummary.h"
#include "SourceController.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

struct Row
{
    QString title;
    QString duration;
    QString chapters;
    QString aspect;
    QString audio;
    bool ticked;

    bool operator==(const Row &) const = default;
};

// The rows the list shows, hidden ones left out.
QList<Row> shownRows(const CTitleList *list)
{
    QList<Row> rows;
    for (int row = 0; row < list->rowCount(); ++row) {
        if (list->isRowHidden(row))
            continue;
        rows.append({list->item(row, 0)->text(), list->item(row, 1)->text(),
                     list->item(row, 2)->text(), list->item(row, 3)->text(),
                     list->item(row, 4)->text(), list->item(row, 0)->checkState() == Qt::Checked});
    }
    return rows;
}

DvdTitle titleOf(int number, double seconds)
{
    DvdTitle title;
    title.number = number;
    title.titleSet = 1;
    title.seconds = seconds;
    title.chapterStarts = {0};
    title.aspect = QStringLiteral("16:9");
    title.audio = {{QStringLiteral("en"), QStringLiteral("ac3"), 6, 0x80},
                   {QString(), QStringLiteral("ac3"), 2, 0x81}};
    return title;
}

// The language tags of a media file's audio streams, in order.
QStringList audioLanguagesOf(const QString &path)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "a", "-show_entries",
                                            "stream_tags=language", "-of", "json", path});
    if (!probe.waitForFinished(30000))
        return {};
    QStringList languages;
    const QJsonObject info = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
    for (const QJsonValue &stream : info.value(QStringLiteral("streams")).toArray())
        languages << stream[QStringLiteral("tags")][QStringLiteral("language")].toString();
    return languages;
}

QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Picks an entry the way the user does, so that the choice is taken as the user's.
void choose(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Holds each read until the test lets it go, as a drive spinning up does.
class HeldDvdReader final : public DvdStructureReader
{
public:
    explicit HeldDvdReader(DvdReadResult result) : m_result(std::move(result)) {}

    DvdReadResult read(const QString &source) const override
    {
        m_entered = true;
        {
            std::unique_lock lock(m_lock);
            m_released.wait_for(lock, std::chrono::seconds(30), [this] { return m_free; });
        }
        DvdReadResult result = m_result;
        result.disc.source = source;
        m_finished = true;
        return result;
    }

    void release()
    {
        std::lock_guard lock(m_lock);
        m_free = true;
        m_released.notify_all();
    }

    bool entered() const { return m_entered; }
    bool finished() const { return m_finished; }

private:
    DvdReadResult m_result;
    mutable std::mutex m_lock;
    mutable std::condition_variable m_released;
    bool m_free = false;
    mutable std::atomic<bool> m_entered{false};
    mutable std::atomic<bool> m_finished{false};
};

} // namespace

class TitlesViewTest final : public QObject
{
    Q_OBJECT

public:
    explicit TitlesViewTest(TestEnvironment &env) : m_env(env) {}

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_dvd = m_work.path() + QStringLiteral("/Mixed Disc");
        QVERIFY(authorDvd(m_dvd, mixedDisc(), m_work.path()));
        m_image = m_work.path() + QStringLiteral("/mixed.iso");
        QVERIFY(makeIsoImage(m_image, m_dvd, QStringLiteral("MIXED")));
    }

    void init()
    {
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        m_dlg->m_sources->m_pickDvdFolder = [this](QWidget *, const QString &) { return m_pick; };
        m_dlg->show();
        m_views = m_dlg->m_sourceViews;
        m_pane = m_dlg->findChild<PreviewPane *>();
        QVERIFY(m_views && m_pane);
    }

    void cleanup()
    {
        if (m_dlg)
            m_dlg->close();
        m_dlg.reset();
    }

    void folderWithTitlesOpensInTheTitlesView()
    {
        load(m_dvd);
        QVERIFY(m_views->m_titleList->isVisible());
        QVERIFY(!m_dlg->m_listSources->isVisible());
        QVERIFY(m_views->m_btnTitles->isChecked());
        QVERIFY(m_views->m_btnTitleFiles->isEnabled());
        QCOMPARE(shownRows(m_views->m_titleList),
                 (QList<Row>{{"Title 01 (main)", "00:00:12", "3", "4:3", "en", true}}));

        m_views->m_checkAllTitles->click();
        QCOMPARE(shownRows(m_views->m_titleList),
                 (QList<Row>{{"Title 01 (main)", "00:00:12", "3", "4:3", "en", true},
                             {"Title 02", "00:00:02", "1", "4:3", "en", false},
                             {"Title 03", "00:00:03", "1", "16:9", "de, fr", false}}));
        m_views->m_checkAllTitles->click();
        QCOMPARE(shownRows(m_views->m_titleList).size(), 1);
        QCOMPARE(m_views->m_titleList->tickedTitleNumbers(), QList<int>{1});
    }

    void convertMakesOneFilePerTickedTitle()
    {
        load(m_image);
        m_views->m_checkAllTitles->click();
        CTitleList *list = m_views->m_titleList;
        list->item(list->rowOfTitle(1), 0)->setCheckState(Qt::Unchecked);
        list->item(list->rowOfTitle(3), 0)->setCheckState(Qt::Checked);
        const QString out = m_work.path() + QStringLiteral("/converted");
        QDir().mkpath(out);
        m_dlg->m_editOutputFolder->setText(out);
        MessageBoxAnswerer answerer;
        m_dlg->OnConvert();

        const QString mp4 = out + QStringLiteral("/MIXED - Title 03.mp4");
        QCOMPARE(answerer.texts(),
                 QStringList{QStringLiteral("The conversion has ended:\n") + m_image +
                             QStringLiteral(" (title 3): converted -> ") + fileFacts(mp4)});
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{QFileInfo(mp4).fileName()});
        QVERIFY(qAbs(probeMedia(mp4).duration - 3) <= 0.5);
    }

    // The title files load with the titles, so the switch is immediate; the choice outlives the
    // window.
    void switchShowsTheTitleFilesAndIsRemembered()
    {
        load(m_dvd);
        QCOMPARE(m_dlg->m_listSources->rowCount(), 2);
        QVERIFY(m_views->m_titleChoices->m_comboAudio->isVisible());
        m_views->m_btnTitleFiles->click();
        QVERIFY(m_dlg->m_listSources->isVisible());
        QVERIFY(!m_views->m_titleList->isVisible());
        QVERIFY(!m_views->m_checkAllTitles->isEnabled());
        for (QWidget *control :
             {m_views->m_titleChoices->m_comboAudio, m_views->m_titleChoices->m_comboSubtitles,
              m_views->m_titleChoices->m_comboAngle})
            QVERIFY(!control->isVisible());
        QVERIFY(m_views->m_titleChoices->m_btnOptions->isVisible());

        cleanup();
        init();
        QVERIFY(m_views->m_btnTitleFiles->isChecked());
        load(m_dvd);
        QVERIFY(m_dlg->m_listSources->isVisible());
        m_views->m_btnTitles->click();
        QVERIFY(m_views->m_titleList->isVisible());

        cleanup();
        init();
        QVERIFY(m_views->m_btnTitles->isChecked());
    }

    void clickedTitlePlaysInThePreview()
    {
        load(m_dvd);
        m_views->m_checkAllTitles->click();
        QSignalSpy shown(m_pane, &PreviewPane::frameShown);
        CTitleList *list = m_views->m_titleList;
        const QPoint third = list->visualRect(list->model()->index(2, 1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(list->currentRow(), 2);
        // Through libmpv's DVD reader, which counts titles from 0.
        QCOMPARE(m_pane->file(), QStringLiteral("dvd://2/") + m_dvd);
        QVERIFY(shown.wait(10000));
    }

    // The preview follows the row the arrow keys move to, as the label over the title's choices
    // does, once the keys rest: the player reads that title's length and shape.
    void arrowKeysMoveThePreviewToTheirTitle()
    {
        load(m_dvd);
        m_views->m_checkAllTitles->click();
        CTitleList *list = m_views->m_titleList;
        QCOMPARE(list->currentRow(), list->rowOfTitle(1));
        list->setFocus();
        struct Step
        {
            Qt::Key key;
            int title;
            double seconds;
            double aspect;
        };
        for (const Step &step :
             {Step{Qt::Key_Down, 2, 2, 4.0 / 3}, Step{Qt::Key_Down, 3, 3, 16.0 / 9},
              Step{Qt::Key_Up, 2, 2, 4.0 / 3}}) {
            QTest::keyClick(list, step.key);
            const QString label =
                QStringLiteral("Title %1:").arg(step.title, 2, 10, QLatin1Char('0'));
            QCOMPARE(m_views->m_titleChoices->m_labelTitle->text(), label);
            QTRY_COMPARE_WITH_TIMEOUT(
                m_pane->file(), QStringLiteral("dvd://%1/").arg(step.title - 1) + m_dvd, 10000);
            QTRY_VERIFY2_WITH_TIMEOUT(qAbs(m_pane->duration() - step.seconds) < 0.3,
                                      qPrintable(QString::number(m_pane->duration())), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(qAbs(m_pane->aspect() - step.aspect) < 0.02, 10000);
        }

        // Keys pressed one after the other without a rest go straight to the last row's title.
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentRow(), list->rowOfTitle(1));
        QTRY_COMPARE_WITH_TIMEOUT(m_pane->file(), QStringLiteral("dvd://0/") + m_dvd, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(m_pane->duration() - 12) < 0.3, 10000);

        // The title-file view is left as it is.
        m_views->m_btnTitleFiles->click();
        QCOMPARE(m_pane->file(), m_dlg->m_listSources->item(0, 0)->text());
        m_views->m_btnTitles->click();
    }

    // A title of several cells previews whole from a DVD folder, as from the image of that
    // folder, whatever case its file names are in.
    void aFolderTitlePreviewsWhole()
    {
        const QString lower = m_work.path() + QStringLiteral("/lower case");
        const QDir videoTs(m_dvd + QStringLiteral("/VIDEO_TS"));
        QVERIFY(QDir().mkpath(lower + QStringLiteral("/video_ts")));
        for (const QString &file : videoTs.entryList(QDir::Files)) {
            const QString copy = lower + QStringLiteral("/video_ts/") + file.toLower();
            QVERIFY(QFileInfo::exists(copy) || QFile::copy(videoTs.filePath(file), copy));
        }
        QList<double> durations;
        for (const QString &source : {m_image, m_dvd, lower}) {
            cleanup();
            init();
            load(source);
            QCOMPARE(m_views->m_titleList->currentRow(), m_views->m_titleList->rowOfTitle(1));
            QTRY_VERIFY_WITH_TIMEOUT(m_pane->duration() > 0, 10000);
            durations << m_pane->duration();
        }
        QVERIFY2(qAbs(durations.at(0) - 12) < 0.3, qPrintable(QString::number(durations.at(0))));
        for (double duration : durations)
            QVERIFY2(qAbs(duration - durations.at(0)) < 0.1, qPrintable(QString::number(duration)));
    }

    void imageListsItsTitlesWithoutTitleFiles()
    {
        load(m_image);
        QVERIFY(m_views->m_titleList->isVisible());
        QCOMPARE(m_dlg->m_listSources->rowCount(), 0);
        QVERIFY(!m_views->m_btnTitleFiles->isEnabled());
        QCOMPARE(m_views->m_titleList->disc().label, QStringLiteral("MIXED"));
        QCOMPARE(shownRows(m_views->m_titleList).size(), 1);

        // An image's titles play through libmpv's DVD reader, which counts titles from 0.
        QSignalSpy shown(m_pane, &PreviewPane::frameShown);
        CTitleList *list = m_views->m_titleList;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(0, 1)).center());
        QCOMPARE(m_pane->file(), QStringLiteral("dvd://0/") + m_image);
        QVERIFY(shown.wait(10000));

        MessageBoxAnswerer answerer;
        m_dlg->OnClear();
        QVERIFY(answerer.seen().isEmpty());
        QCOMPARE(m_views->m_titleList->rowCount(), 0);
        QVERIFY(m_views->m_btnTitles->isEnabled() && m_views->m_btnTitleFiles->isEnabled());
    }

    // The read runs while the window goes on: the loading window shows and Cancel ends the load
    // before the read has returned.
    void aSlowTitleReadLeavesTheWindowResponsive()
    {
        DvdReadResult result;
        result.disc.label = QStringLiteral("SLOW");
        result.disc.titles = {titleOf(1, 600)};
        const auto reader = std::make_shared<HeldDvdReader>(result);
        m_views->m_reader = reader;
        const QString image = m_work.path() + QStringLiteral("/slow.iso");
        writeFile(image, {});
        // Looked at from the window's own events while the load runs.
        bool sawTheLoadWindow = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (!reader->entered() || !m_dlg->m_sources->m_pLoadingDlg->isVisible() ||
                reader->finished())
                return;
            watch.stop();
            sawTheLoadWindow = true;
            for (QPushButton *button :
                 m_dlg->m_sources->m_pLoadingDlg->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Cancel"))
                    button->click();
            }
        });
        watch.start(20);
        const bool loaded = m_dlg->loadTitles(image);
        watch.stop();
        QVERIFY(sawTheLoadWindow);
        QVERIFY(!loaded);
        QVERIFY(!reader->finished());
        QCOMPARE(m_views->m_titleList->rowCount(), 0);
        reader->release();
        QTRY_VERIFY_WITH_TIMEOUT(reader->finished(), 30000);

        // The next load takes its own read.
        auto quick = std::make_shared<HeldDvdReader>(result);
        quick->release();
        m_views->m_reader = quick;
        QVERIFY(m_dlg->loadTitles(image));
        QCOMPARE(m_views->m_titleList->rowCount(), 1);
    }

    // A title set that cannot be read leaves the other titles in the list; its title shows
    // greyed with the cause and cannot be ticked.
    void aDamagedTitleSetShowsItsTitleAsUnreadable()
    {
        const QString damaged = m_work.path() + QStringLiteral("/Half Damaged");
        QDir().mkpath(damaged + QStringLiteral("/VIDEO_TS"));
        for (const QString &file : QDir(m_dvd + QStringLiteral("/VIDEO_TS")).entryList(QDir::Files))
            QFile::copy(m_dvd + QStringLiteral("/VIDEO_TS/") + file,
                        damaged + QStringLiteral("/VIDEO_TS/") + file);
        for (const char *ifo : {"VTS_02_0.IFO", "VTS_02_0.BUP"})
            writeFile(damaged + QStringLiteral("/VIDEO_TS/") + QLatin1String(ifo),
                      QByteArray(4096, 'x'));

        load(damaged);
        CTitleList *list = m_views->m_titleList;
        QVERIFY(list->isVisible());
        QVERIFY(!m_views->m_note->isVisible());
        QCOMPARE(list->rowCount(), 3);
        const int lost = list->rowOfTitle(3);
        QVERIFY(lost >= 0 && !list->isRowHidden(lost));
        QCOMPARE(list->item(lost, 0)->text(), QStringLiteral("Title 03"));
        QCOMPARE(list->item(lost, 1)->text(), QStringLiteral("title set 2 cannot be read"));
        QVERIFY(!(list->item(lost, 0)->flags() & Qt::ItemIsUserCheckable));
        QVERIFY(!(list->item(lost, 0)->flags() & Qt::ItemIsEnabled));
        QCOMPARE(list->item(list->rowOfTitle(1), 0)->text(), QStringLiteral("Title 01 (main)"));
        QCOMPARE(list->tickedTitleNumbers(), QList<int>{1});
    }

    void damagedIfoFilesOpenInTheTitleFileViewWithANote()
    {
        const QString damaged = m_work.path() + QStringLiteral("/Damaged");
        QDir().mkpath(damaged + QStringLiteral("/VIDEO_TS"));
        for (const QString &file : QDir(m_dvd + QStringLiteral("/VIDEO_TS")).entryList(QDir::Files))
            QFile::copy(m_dvd + QStringLiteral("/VIDEO_TS/") + file,
                        damaged + QStringLiteral("/VIDEO_TS/") + file);
        for (const char *ifo : {"VIDEO_TS.IFO", "VIDEO_TS.BUP"})
            writeFile(damaged + QStringLiteral("/VIDEO_TS/") + QLatin1String(ifo),
                      QByteArray(4096, 'x'));

        load(damaged);
        QVERIFY(m_dlg->m_listSources->isVisible());
        QCOMPARE(m_dlg->m_listSources->rowCount(), 2);
        QVERIFY(!m_views->m_btnTitles->isEnabled());
        QVERIFY(m_views->m_note->isVisible());
        QVERIFY2(m_views->m_note->text().contains(QStringLiteral("VIDEO_TS.IFO) is damaged")),
                 qPrintable(m_views->m_note->text()));
        QVERIFY(m_views->m_note->text().contains(damaged));

        load(m_dvd, {QMessageBox::Yes});
        QVERIFY(!m_views->m_note->isVisible());
        QVERIFY(m_views->m_titleList->isVisible());
    }

    void unreadableImageIsReportedAndNothingLoads()
    {
        const QString image = m_work.path() + QStringLiteral("/broken.iso");
        writeFile(image, QByteArray(100000, 'x'));
        MessageBoxAnswerer answerer;
        load(image);
        QCOMPARE(answerer.texts().size(), 1);
        QVERIFY2(answerer.texts().first().contains(image), qPrintable(answerer.texts().first()));
        QCOMPARE(m_views->m_titleList->rowCount(), 0);
        QCOMPARE(m_dlg->m_listSources->rowCount(), 0);
    }

    // With a reader that gives many titles: the longest is main and the only one ticked, and
    // short ones stay out of sight until asked for.
    void longestTitleIsMainAmongMany()
    {
        DvdReadResult result;
        result.disc.label = QStringLiteral("SERIES");
        result.disc.titles = {titleOf(1, 5), titleOf(2, 1500.4), titleOf(3, 3599.6), titleOf(4, 45),
                              titleOf(5, 2)};
        m_views->m_reader = std::make_unique<FakeDvdReader>(result);
        const QString image = m_work.path() + QStringLiteral("/series.iso");
        writeFile(image, {});
        load(image);
        QCOMPARE(shownRows(m_views->m_titleList),
                 (QList<Row>{{"Title 02", "00:25:00", "1", "16:9", "en, ?", false},
                             {"Title 03 (main)", "01:00:00", "1", "16:9", "en, ?", true},
                             {"Title 04", "00:00:45", "1", "16:9", "en, ?", false}}));
    }

    // The controls show the selected title's choices, keep each title's own, and Convert
    // converts with them.
    void chosenAudioGoesIntoTheConversion()
    {
        setOptions(QStringLiteral("First track"), QStringLiteral("Automatic"));
        load(m_image);
        m_views->m_checkAllTitles->click();
        CTitleList *list = m_views->m_titleList;
        CTitleChoices *choices = m_views->m_titleChoices;
        QCOMPARE(list->currentRow(), list->rowOfTitle(1));
        QCOMPARE(choices->m_comboAudio->currentText(),
                 QStringLiteral("Audio: English (AC-3 stereo)"));
        QVERIFY(!choices->m_comboAudio->isEnabled());
        QCOMPARE(itemsOf(choices->m_comboSubtitles), QStringList{"Subtitles: None"});
        QVERIFY(!choices->m_comboSubtitles->isEnabled());
        QCOMPARE(choices->m_comboAngle->currentText(), QStringLiteral("Angle 1"));
        QVERIFY(!choices->m_comboAngle->isEnabled());

        list->item(list->rowOfTitle(1), 0)->setCheckState(Qt::Unchecked);
        list->item(list->rowOfTitle(3), 0)->setCheckState(Qt::Checked);
        clickRow(list->rowOfTitle(3));
        QCOMPARE(itemsOf(choices->m_comboAudio),
                 (QStringList{"Audio: German (AC-3 stereo)", "Audio: French (AC-3 stereo)",
                              "All audio tracks"}));
        QCOMPARE(choices->m_comboAudio->currentText(),
                 QStringLiteral("Audio: German (AC-3 stereo)"));
        choose(choices->m_comboAudio, QStringLiteral("Audio: French (AC-3 stereo)"));
        clickRow(list->rowOfTitle(2));
        QCOMPARE(choices->m_comboAudio->currentText(),
                 QStringLiteral("Audio: English (AC-3 stereo)"));
        clickRow(list->rowOfTitle(3));
        QCOMPARE(choices->m_comboAudio->currentText(),
                 QStringLiteral("Audio: French (AC-3 stereo)"));

        const QString mp4 = convertInto(QStringLiteral("chosen")) + "/MIXED - Title 03.mp4";
        QCOMPARE(audioLanguagesOf(mp4), QStringList{"fra"});

        choose(choices->m_comboAudio, QStringLiteral("All audio tracks"));
        QCOMPARE(audioLanguagesOf(convertInto(QStringLiteral("all")) + "/MIXED - Title 03.mp4"),
                 (QStringList{"deu", "fra"}));

        // A new source starts from the defaults again.
        load(m_image, {QMessageBox::Yes});
        QCOMPARE(choices->choicesFor(list->disc().titles.at(2)).audioTracks, QList<int>{0});
    }

    // Titles the user has not changed start with the preferred language's track, or the first.
    void preferredLanguagePicksTheDefaultTrack()
    {
        setOptions(QStringLiteral("French"), QStringLiteral("Automatic"));
        load(m_dvd);
        CTitleChoices *choices = m_views->m_titleChoices;
        const QList<DvdTitle> &titles = m_views->m_titleList->disc().titles;
        QCOMPARE(choices->choicesFor(titles.at(2)).audioTracks, QList<int>{1});
        QCOMPARE(choices->choicesFor(titles.at(0)).audioTracks, QList<int>{0});
        m_views->m_checkAllTitles->click();
        clickRow(2);
        QCOMPARE(choices->m_comboAudio->currentText(),
                 QStringLiteral("Audio: French (AC-3 stereo)"));

        setOptions(QStringLiteral("German"), QStringLiteral("Automatic"));
        QCOMPARE(choices->m_comboAudio->currentText(),
                 QStringLiteral("Audio: German (AC-3 stereo)"));
        choose(choices->m_comboAudio, QStringLiteral("All audio tracks"));
        setOptions(QStringLiteral("First track"), QStringLiteral("Automatic"));
        QCOMPARE(choices->choicesFor(titles.at(2)).audioTracks, (QList<int>{0, 1}));
    }

    void subtitleAndAngleChoicesAreKeptPerTitle()
    {
        DvdReadResult result;
        result.disc.label = QStringLiteral("ANGLES");
        result.disc.titles = {titleOf(1, 600), titleOf(2, 1200)};
        DvdTitle &second = result.disc.titles[1];
        second.angles = 3;
        second.subtitles = {{QStringLiteral("en"), 0x20}, {QStringLiteral("fr"), 0x21}};
        m_views->m_reader = std::make_unique<FakeDvdReader>(result);
        const QString image = m_work.path() + QStringLiteral("/angles.iso");
        writeFile(image, {});
        load(image);

        CTitleChoices *choices = m_views->m_titleChoices;
        QCOMPARE(m_views->m_titleList->currentRow(), 1);
        QCOMPARE(itemsOf(choices->m_comboAudio),
                 (QStringList{"Audio: English (AC-3 5.1)", "Audio: Unknown language (AC-3 stereo)",
                              "All audio tracks"}));
        QCOMPARE(
            itemsOf(choices->m_comboSubtitles),
            (QStringList{"Subtitles: None", "Burn in: English", "Burn in: French", "Text: English",
                         "Text: French", "Text: all languages", "Keep as pictures"}));
        QCOMPARE(itemsOf(choices->m_comboAngle), (QStringList{"Angle 1", "Angle 2", "Angle 3"}));
        QVERIFY(choices->m_comboSubtitles->isEnabled() && choices->m_comboAngle->isEnabled());

        struct Case
        {
            QString subtitles;
            SubtitleMode mode;
            int burnTrack;
            bool forcedOnly;
        };
        for (const Case &c : {Case{"Burn in: French", SubtitleMode::Burn, 1, false},
                              Case{"Text: French", SubtitleMode::Text, 1, false},
                              Case{"Text: all languages", SubtitleMode::TextAll, 0, false},
                              Case{"Keep as pictures", SubtitleMode::Keep, 0, false},
                              Case{"Subtitles: None", SubtitleMode::None, 0, false}}) {
            choose(choices->m_comboSubtitles, c.subtitles);
            const TitleChoices chosen = choices->choicesFor(second);
            QCOMPARE(chosen.subtitles, c.mode);
            QCOMPARE(chosen.burnTrack, c.burnTrack);
            QCOMPARE(chosen.forcedOnly, c.forcedOnly);
        }
        choose(choices->m_comboSubtitles, QStringLiteral("Text: French"));
        clickRow(0);
        clickRow(1);
        QCOMPARE(choices->m_comboSubtitles->currentText(), QStringLiteral("Text: French"));
        choose(choices->m_comboSubtitles, QStringLiteral("Burn in: English"));
        choose(choices->m_comboAngle, QStringLiteral("Angle 2"));
        QCOMPARE(choices->choicesFor(second).angle, 2);

        clickRow(0);
        QVERIFY(!choices->m_comboAngle->isEnabled());
        QVERIFY(!choices->m_comboSubtitles->isEnabled());
        QCOMPARE(choices->choicesFor(result.disc.titles.at(0)).angle, 1);
        clickRow(1);
        QCOMPARE(choices->m_comboAngle->currentText(), QStringLiteral("Angle 2"));
        QCOMPARE(choices->m_comboSubtitles->currentText(), QStringLiteral("Burn in: English"));
        const TitleChoices kept = choices->choicesFor(second);
        QCOMPARE(kept.subtitles, SubtitleMode::Burn);
        QCOMPARE(kept.burnTrack, 0);
        QCOMPARE(kept.audioTracks, QList<int>{0});
    }

    // The progress window says per title what the check of its pictures found; with
    // deinterlacing off there is no check.
    void deinterlaceSettingDecidesTheCheckShownWhileConverting()
    {
        for (const auto &[setting, shown] :
             {std::pair{QStringLiteral("Automatic"), true}, {QStringLiteral("Off"), false}}) {
            setOptions(QStringLiteral("First track"), setting);
            load(m_image, m_views->hasTitles() ? QList{QMessageBox::Yes}
                                               : QList<QMessageBox::StandardButton>{});
            CTitleList *list = m_views->m_titleList;
            list->item(list->rowOfTitle(1), 0)->setCheckState(Qt::Unchecked);
            list->item(list->rowOfTitle(2), 0)->setCheckState(Qt::Checked);
            QStringList counts;
            DialogDriver<CConvertDlg> watcher([&counts](CConvertDlg *dialog) {
                auto *count = dialog->findChild<QLabel *>(QStringLiteral("titleCountLabel"));
                auto *timer = new QTimer(dialog);
                QObject::connect(timer, &QTimer::timeout, dialog, [&counts, count] {
                    if (counts.isEmpty() || counts.last() != count->text())
                        counts << count->text();
                });
                timer->start(10);
            });
            convertInto(QStringLiteral("scan-") + setting);
            QCOMPARE(counts.contains(QStringLiteral("Title 1 of 1    Progressive")), shown);
            QVERIFY2(counts.contains(QStringLiteral("Title 1 of 1")), qPrintable(counts.join('|')));
        }
    }

    // Black bars are looked for with a Recommended preset, or with any preset when the setting
    // says so; the progress window shows the decision after the picture check's.
    void cropSettingAndPresetDecideTheBarCheckShown_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("shown");
        const QString recommended = QStringLiteral("H.264 - small file");
        const QString catalogue = QStringLiteral("MPEG-4 H.264 video (high quality)");
        const QString withRecommended = QStringLiteral("Automatic with Recommended presets");
        // The last row leaves the window's first preset and the setting's default.
        QTest::newRow("off") << recommended << QStringLiteral("Off") << false;
        QTest::newRow("every preset")
            << catalogue << QStringLiteral("Automatic with every preset") << true;
        QTest::newRow("recommended preset") << recommended << withRecommended << true;
        QTest::newRow("catalogue preset") << catalogue << withRecommended << false;
    }

    void cropSettingAndPresetDecideTheBarCheckShown()
    {
        QFETCH(QString, preset);
        QFETCH(QString, setting);
        QFETCH(bool, shown);
        setOptions(QStringLiteral("First track"), QStringLiteral("Automatic"), setting);
        m_dlg->selectPreset(preset);
        QCOMPARE(m_dlg->m_comboPreset->currentText(), preset);
        load(m_image,
             m_views->hasTitles() ? QList{QMessageBox::Yes} : QList<QMessageBox::StandardButton>{});
        CTitleList *list = m_views->m_titleList;
        list->item(list->rowOfTitle(1), 0)->setCheckState(Qt::Unchecked);
        list->item(list->rowOfTitle(2), 0)->setCheckState(Qt::Checked);
        QStringList counts;
        DialogDriver<CConvertDlg> watcher([&counts](CConvertDlg *dialog) {
            auto *count = dialog->findChild<QLabel *>(QStringLiteral("titleCountLabel"));
            auto *timer = new QTimer(dialog);
            QObject::connect(timer, &QTimer::timeout, dialog, [&counts, count] {
                if (counts.isEmpty() || counts.last() != count->text())
                    counts << count->text();
            });
            timer->start(10);
        });
        convertInto(QStringLiteral("crop-") + QTest::currentDataTag());
        QVERIFY2(counts.contains(QStringLiteral("Title 1 of 1    Progressive, no black bars")) ==
                     shown,
                 qPrintable(counts.join('|')));
    }

    // The settings outlive the window, next to the folders in the settings file.
    void optionsAreKeptInTheSettings()
    {
        setOptions(QStringLiteral("French"), QStringLiteral("Off"));
        cleanup();
        QCOMPARE(stored("AudioLanguage"), QStringLiteral("fr"));
        QCOMPARE(stored("Deinterlace"), QStringLiteral("off"));

        init();
        QString language;
        QString deinterlace;
        {
            DialogDriver<COptionsDlg> reader([&](COptionsDlg *dialog) {
                language = dialog->m_comboAudioLanguage->currentText();
                deinterlace = dialog->m_comboDeinterlace->currentText();
                dialog->reject();
            });
            m_dlg->OnOptions();
        }
        QCOMPARE(language, QStringLiteral("French"));
        QCOMPARE(deinterlace, QStringLiteral("Off"));

        setOptions(QStringLiteral("First track"), QStringLiteral("Automatic"));
        cleanup();
        QCOMPARE(stored("AudioLanguage"), QString());
        QCOMPARE(stored("Deinterlace"), QStringLiteral("auto"));

        // Without a stored choice a title starts with the system's language.
        QSettings(m_env.settingsFile(), QSettings::IniFormat).remove("AudioLanguage");
        init();
        QCOMPARE(g_pOptions->m_strAudioLanguage, SystemAudioLanguage());
    }

private:
    QString stored(const QString &key) const
    {
        return QSettings(m_env.settingsFile(), QSettings::IniFormat).value(key).toString();
    }

    // Sets the title settings in the options window, as the user does, and confirms; the crop
    // setting stays as it is without one.
    void setOptions(const QString &language, const QString &deinterlace,
                    const QString &crop = QString())
    {
        DialogDriver<COptionsDlg> driver([&](COptionsDlg *dialog) {
            dialog->m_comboAudioLanguage->setCurrentText(language);
            dialog->m_comboDeinterlace->setCurrentText(deinterlace);
            if (!crop.isEmpty())
                dialog->m_comboCropBars->setCurrentText(crop);
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QTest::mouseClick(m_views->m_titleChoices->m_btnOptions, Qt::LeftButton);
        QCOMPARE(driver.seen(), 1);
    }

    void clickRow(int row)
    {
        CTitleList *list = m_views->m_titleList;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(row, 1)).center());
        QCOMPARE(list->currentRow(), row);
    }

    // Converts the ticked titles into a new folder under the work folder; returns the folder.
    QString convertInto(const QString &name)
    {
        const QString out = m_work.path() + u'/' + name;
        QDir().mkpath(out);
        m_dlg->m_editOutputFolder->setText(out);
        MessageBoxAnswerer answerer;
        m_dlg->OnConvert();
        return out;
    }

    void load(const QString &source, QList<QMessageBox::StandardButton> answers = {})
    {
        m_pick = source;
        std::unique_ptr<MessageBoxAnswerer> replace;
        if (!answers.isEmpty())
            replace = std::make_unique<MessageBoxAnswerer>(answers);
        DialogDriver<CSelectDVDDirDlg> chooser([](CSelectDVDDirDlg *dlg) {
            for (QPushButton *button : dlg->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Browse..."))
                    button->click();
            }
            QTRY_VERIFY_WITH_TIMEOUT(dlg->m_btnOK->isEnabled(), 60000);
            dlg->m_btnOK->click();
        });
        m_dlg->OnFolder();
    }

    TestEnvironment &m_env;
    QTemporaryDir m_work;
    QString m_dvd;
    QString m_image;
    QString m_pick;
    std::unique_ptr<COrvexDVDRipperDlg> m_dlg;
    CSourceViews *m_views = nullptr;
    PreviewPane *m_pane = nullptr;
};

int main(int argc, char *argv[])
{
    TestEnvironment env;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(res);
    TitlesViewTest test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_titlesview.moc"
