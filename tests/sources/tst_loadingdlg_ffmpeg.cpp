// The title loading dialog with the system's FFmpeg as the converter, on a DVD folder authored
// here.

#include "CLoadingDlg.h"
#include "ConverterProcess.h"
#include "DvdFixture.h"
#include "TestEnvironment.h"
#include "WidgetLookup.h"

#include <QFile>
#include <QTimer>

#include <sys/stat.h>

#include <QTemporaryDir>
#include <QTest>

namespace {

TestEnvironment g_environment;

} // namespace

class LoadingDlgFfmpegTest final : public QObject
{
    Q_OBJECT

private slots:
    void listsEachTitleOfADvdFolderWithDurationAndFormat()
    {
        QTemporaryDir dir;
        const QString dvd = dir.filePath(QStringLiteral("dvd"));
        QVERIFY(authorDvdFolder(dvd, {1, 2}, dir.path()));

        CLoadingDlg dialog;
        dialog.SetSource(QStringLiteral(".VOB"), dvd);
        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));

        QStringList titles;
        for (const ProbedFile &title : std::as_const(dialog.m_titleFiles))
            titles << title.path.mid(dvd.size() + 1);
        QCOMPARE(titles, (QStringList{"VIDEO_TS/VTS_01_1.VOB", "VIDEO_TS/VTS_02_1.VOB"}));
        QCOMPARE(dialog.m_titleFiles.size(), 2);
        QCOMPARE(dialog.m_titleFiles.at(0).info.duration, QStringLiteral(" 00:00:01"));
        QCOMPARE(dialog.m_titleFiles.at(1).info.duration, QStringLiteral(" 00:00:02"));
        for (const ProbedFile &title : std::as_const(dialog.m_titleFiles))
            QCOMPARE(title.info.format, QStringLiteral(" MPEG2"));
    }

    // A title file that never answers, as a scratched disc may: a FIFO without a writer. (The
    // time limit on probes is tested with the fake converter: a real start may take as long.)
    void stalledTitleCanBeCancelled()
    {
        QTemporaryDir dir;
        const QString dvd = dir.filePath(QStringLiteral("dvd"));
        QVERIFY(authorDvdFolder(dvd, {1}, dir.path()));
        const QString stalled = dvd + QStringLiteral("/VIDEO_TS/VTS_01_2.VOB");
        QCOMPARE(mkfifo(QFile::encodeName(stalled).constData(), 0600), 0);

        CLoadingDlg dialog;
        dialog.m_probes.setTimeout(600000);
        dialog.SetSource(QStringLiteral(".VOB"), dvd);
        QTimer::singleShot(0, &dialog, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(dialog.m_probes.probedCount() == 1, 120000);
            QTRY_COMPARE_WITH_TIMEOUT(ConverterProcess::liveCount(), 1, 120000);
            buttonNamed(&dialog, QStringLiteral("Cancel"))->click();
        });
        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));

        QCOMPARE(dialog.m_titleFiles.size(), 1);
        QCOMPARE(dialog.m_titleFiles.first().info.duration, QStringLiteral(" 00:00:01"));
        QVERIFY(!dialog.m_titleFiles.first().info.unreadable);
    }
};

QTEST_MAIN(LoadingDlgFfmpegTest)
#include "tst_loadingdlg_ffmpeg.moc"
