#include "COrvexDVDRipperDlg.h"
#include "CSelectDVDDirDlg.h"
#include "CSourceViews.h"
#include "CTitleList.h"
#include "DialogDriver.h"
#include "DvdFixture.h"
#include "FakeDvdReader.h"
#include "MessageBoxAnswerer.h"
#include "PreviewPane.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
        QVERIFY(authorDvd(m_dvd, mixedDiscSpec(), m_work.path()));
        m_image = m_work.path() + QStringLiteral("/mixed.iso");
        QVERIFY(makeIsoImage(m_image, m_dvd, QStringLiteral("MIXED")));
    }

    void init()
    {
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        m_dlg->m_pickDvdFolder = [this](QWidget *, const QString &) { return m_pick; };
        m_dlg->show();
        m_views = m_dlg->m_sourceViews;
        m_pane = m_dlg->findChild<PreviewPane *>();
        QVERIFY(m_views && m_pane);
    }

    void cleanup()
    {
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

        m_views->m_checkShortTitles->click();
        QCOMPARE(shownRows(m_views->m_titleList),
                 (QList<Row>{{"Title 01 (main)", "00:00:12", "3", "4:3", "en", true},
                             {"Title 02", "00:00:02", "1", "4:3", "en", false},
                             {"Title 03", "00:00:03", "1", "16:9", "de, fr", false}}));
        m_views->m_checkShortTitles->click();
        QCOMPARE(shownRows(m_views->m_titleList).size(), 1);
        QCOMPARE(m_views->m_titleList->tickedTitleNumbers(), QList<int>{1});
    }

    void convertMakesOneFilePerTickedTitle()
    {
        load(m_image);
        m_views->m_checkShortTitles->click();
        CTitleList *list = m_views->m_titleList;
        list->item(list->rowOfTitle(1), 0)->setCheckState(Qt::Unchecked);
        list->item(list->rowOfTitle(3), 0)->setCheckState(Qt::Checked);
        const QString out = m_work.path() + QStringLiteral("/converted");
        QDir().mkpath(out);
        m_dlg->m_editOutputFolder->setText(out);
        MessageBoxAnswerer answerer;
        m_dlg->OnConvert();

        QCOMPARE(answerer.texts(), QStringList{QStringLiteral("The conversion has ended:\n") +
                                               m_image + QStringLiteral(" (title 3): converted")});
        const QString mp4 = out + QStringLiteral("/MIXED - Title 03.mp4");
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{QFileInfo(mp4).fileName()});
        QVERIFY(qAbs(probeMedia(mp4).duration - 3) <= 0.5);
    }

    // The title files load with the titles, so the switch is immediate; the choice outlives the
    // window.
    void switchShowsTheTitleFilesAndIsRemembered()
    {
        load(m_dvd);
        QCOMPARE(m_dlg->m_listSources->rowCount(), 2);
        m_views->m_btnTitleFiles->click();
        QVERIFY(m_dlg->m_listSources->isVisible());
        QVERIFY(!m_views->m_titleList->isVisible());
        QVERIFY(!m_views->m_checkShortTitles->isEnabled());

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
        m_views->m_checkShortTitles->click();
        QSignalSpy shown(m_pane, &PreviewPane::frameShown);
        CTitleList *list = m_views->m_titleList;
        const QPoint third = list->visualRect(list->model()->index(2, 1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(list->currentRow(), 2);
        // The title's first cell, read from its title file.
        QVERIFY2(m_pane->file().startsWith(QStringLiteral("slice://0-")),
                 qPrintable(m_pane->file()));
        QVERIFY(m_pane->file().endsWith(QStringLiteral("@") + m_dvd + "/VIDEO_TS/VTS_02_1.VOB"));
        QVERIFY(shown.wait(10000));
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

private:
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
