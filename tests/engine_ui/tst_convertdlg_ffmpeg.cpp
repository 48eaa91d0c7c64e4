// The conversion progress dialog with the system's FFmpeg as the converter, on DVD titles made
// here.

#include "CConvertDlg.h"
#include "DvdFixture.h"
#include "MessageBoxAnswerer.h"
#include "PresetCatalogue.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

TestEnvironment g_environment;

} // namespace

class ConvertDlgFfmpegTest final : public QObject
{
    Q_OBJECT

private slots:
    void convertsTheGoodTitlesAndNamesTheOneThatFailed()
    {
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("VTS_01_1.VOB"));
        const QString broken = dir.filePath(QStringLiteral("VTS_01_2.VOB"));
        QVERIFY(makeDvdTitle(good, 2));
        QFile garbage(broken);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, 'x'));
        garbage.close();

        PresetCatalogue catalogue;
        BuildPresetCatalogue(catalogue);
        CConvertDlg dialog;
        dialog.m_engine.addFile(good);
        dialog.m_engine.addFile(broken);
        dialog.m_engine.setConverterArgs(GetPresetArgs(catalogue, kDefaultCategory, 0));
        dialog.m_engine.setOutputExtension(QStringLiteral("mp4"));
        dialog.setOverwrite(OverwritePolicy::Ask);
        dialog.m_engine.setOutputFolder(dir.path());
        MessageBoxAnswerer answerer;

        QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
        QVERIFY(answerer.seen().isEmpty());
        QCOMPARE(dialog.m_engine.state(), EngineState::Finished);
        QCOMPARE(dialog.failedTitles(), QStringList{broken});
        const MediaInfo converted = probeMedia(dir.filePath(QStringLiteral("VTS_01_1.mp4")));
        QCOMPARE(converted.videoCodec, QStringLiteral("h264"));
        QVERIFY(converted.duration > 1.5);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("VTS_01_2.mp4"))));
    }
};

QTEST_MAIN(ConvertDlgFfmpegTest)
#include "tst_convertdlg_ffmpeg.moc"
