#include "CConvertDlg.h"
#include "COrvexDVDRipperDlg.h"
#include "CSelectDVDDirDlg.h"
#include "CSourceViews.h"
#include "DialogDriver.h"
#include "DvdFixture.h"
#include "MessageBoxAnswerer.h"
#include "RunSummary.h"
#include "SourceController.h"
#include "TestEnvironment.h"
#include "WidgetLookup.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

// From a DVD folder to MP4 files, through the main window as a user goes: Folder, tick, Convert.
class EndToEndTest final : public QObject
{
    Q_OBJECT

private slots:
    void convertsTwoTickedTitlesIntoMp4Files()
    {
        QTemporaryDir work;
        const QString dvd = work.path() + QStringLiteral("/dvd");
        QVERIFY(authorDvdFolder(dvd, {3, 2, 2}, work.path()));
        const QString output = work.path() + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(output));

        COrvexDVDRipperDlg dlg;
        dlg.m_sources->m_pickDvdFolder = [&dvd](QWidget *, const QString &) { return dvd; };
        dlg.show();
        {
            DialogDriver<CSelectDVDDirDlg> chooser([](CSelectDVDDirDlg *chooserDlg) {
                buttonNamed(chooserDlg, QStringLiteral("Browse..."))->click();
                QTRY_VERIFY_WITH_TIMEOUT(chooserDlg->m_btnOK->isEnabled(), 60000);
                chooserDlg->m_btnOK->click();
            });
            dlg.OnFolder();
        }
        // Title files convert from their own view.
        dlg.m_sourceViews->m_btnTitleFiles->click();
        QTableWidget *list = dlg.m_listSources;
        QCOMPARE(list->rowCount(), 3);
        list->item(0, 0)->setCheckState(Qt::Checked);
        list->item(2, 0)->setCheckState(Qt::Checked);
        dlg.m_editOutputFolder->setText(output);

        MessageBoxAnswerer answerer;
        int progressDialogs = 0;
        DialogDriver<CConvertDlg> progress(
            [&progressDialogs](CConvertDlg *) { ++progressDialogs; });
        dlg.OnConvert();
        QCOMPARE(answerer.texts(),
                 QStringList{QStringLiteral("The conversion has ended:\n") + dvd +
                             QStringLiteral("/VIDEO_TS/VTS_01_1.VOB: converted -> ") +
                             fileFacts(output + QStringLiteral("/VTS_01_1.mp4")) +
                             QStringLiteral("\n") + dvd +
                             QStringLiteral("/VIDEO_TS/VTS_03_1.VOB: converted -> ") +
                             fileFacts(output + QStringLiteral("/VTS_03_1.mp4"))});
        QCOMPARE(progressDialogs, 1);

        QCOMPARE(QDir(output).entryList(QDir::Files),
                 (QStringList{"VTS_01_1.mp4", "VTS_03_1.mp4"}));
        for (const QString &name : {QStringLiteral("VTS_01_1"), QStringLiteral("VTS_03_1")}) {
            const MediaInfo source = probeMedia(dvd + "/VIDEO_TS/" + name + ".VOB");
            const MediaInfo converted = probeMedia(output + "/" + name + ".mp4");
            QCOMPARE(converted.videoCodec, QStringLiteral("h264"));
            QCOMPARE(converted.audioCodec, QStringLiteral("aac"));
            QVERIFY2(qAbs(converted.duration - source.duration) <= 0.5,
                     qPrintable(QStringLiteral("%1: %2 s from %3 s")
                                    .arg(name)
                                    .arg(converted.duration)
                                    .arg(source.duration)));
        }
        dlg.close();
    }
};

int main(int argc, char *argv[])
{
    TestEnvironment env;
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(res);
    EndToEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_endtoend.moc"
