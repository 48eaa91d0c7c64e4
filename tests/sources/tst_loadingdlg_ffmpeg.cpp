// The title loading dialog with the system's FFmpeg as the converter, on a DVD folder authored
// here.

#include "CLoadingDlg.h"
#include "DvdFixture.h"
#include "TestEnvironment.h"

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
        for (const ConvertJob *title : std::as_const(dialog.m_titles))
            titles << title->sourcePath.mid(dvd.size() + 1);
        QCOMPARE(titles, (QStringList{"VIDEO_TS/VTS_01_1.VOB", "VIDEO_TS/VTS_02_1.VOB"}));
        QCOMPARE(dialog.m_titleInfos.size(), 2);
        QCOMPARE(dialog.m_titleInfos.at(0).duration, QStringLiteral(" 00:00:01"));
        QCOMPARE(dialog.m_titleInfos.at(1).duration, QStringLiteral(" 00:00:02"));
        for (const TitleInfo &info : std::as_const(dialog.m_titleInfos))
            QCOMPARE(info.format, QStringLiteral(" MPEG2"));
    }
};

QTEST_MAIN(LoadingDlgFfmpegTest)
#include "tst_loadingdlg_ffmpeg.moc"
