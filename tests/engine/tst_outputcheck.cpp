// Checking a converted file against its source with the converter's own description of it.

#include "DvdFixture.h"
#include "OutputCheck.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray describe(const QString &path)
{
    QProcess converter;
    converter.setProcessChannelMode(QProcess::MergedChannels);
    converter.start(ffmpegProgram(), {"-nostdin", "-hide_banner", "-i", path});
    converter.waitForFinished(30000);
    return converter.readAll();
}

bool makeFile(const QString &path, const QStringList &arguments)
{
    QProcess converter;
    converter.start(ffmpegProgram(),
                    QStringList{"-nostdin", "-v", "error", "-y"} + arguments + QStringList{path});
    return converter.waitForFinished(60000) && converter.exitCode() == 0;
}

} // namespace

class OutputCheckTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        const QStringList video = {"-f", "lavfi", "-i", "testsrc=duration=3:size=160x120"};
        const QStringList audio = {"-f", "lavfi", "-i", "sine=duration=3"};
        const QStringList encode = {"-c:v", "libx264", "-preset", "ultrafast"};
        QVERIFY(makeFile(m_dir.filePath("whole.mp4"), video + audio + encode));
        QVERIFY(makeFile(m_dir.filePath("silent.mp4"), video + encode));
        QVERIFY(makeFile(m_dir.filePath("sound.mp4"), audio));
        QFile whole(m_dir.filePath("whole.mp4"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile cut(m_dir.filePath("cut.mp4"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(whole.read(whole.size() / 2)); // the index comes last and is lost
    }

    void filesAreCheckedAgainstTheirSource_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("audio");
        QTest::addColumn<QString>("problem");
        QTest::newRow("whole") << "whole.mp4" << 3.0 << true << "";
        QTest::newRow("within a second") << "whole.mp4" << 3.9 << true << "";
        QTest::newRow("short") << "whole.mp4" << 15.0 << true << "12.0 s shorter than the title";
        QTest::newRow("long") << "whole.mp4" << 1.5 << true << "1.5 s longer than the title";
        QTest::newRow("source of unknown length") << "whole.mp4" << -1.0 << true << "";
        QTest::newRow("unknown length, cut")
            << "cut.mp4" << -1.0 << true << "the file cannot be read";
        QTest::newRow("no audio") << "silent.mp4" << 3.0 << true << "no audio";
        QTest::newRow("no audio wanted") << "silent.mp4" << 3.0 << false << "";
        QTest::newRow("no video") << "sound.mp4" << 3.0 << true << "no video";
        QTest::newRow("cut") << "cut.mp4" << 3.0 << true << "the file cannot be read";
        QTest::newRow("missing") << "missing.mp4" << 3.0 << true << "the file cannot be read";
    }

    void filesAreCheckedAgainstTheirSource()
    {
        QFETCH(QString, file);
        QFETCH(double, expected);
        QFETCH(bool, audio);
        QFETCH(QString, problem);
        QCOMPARE(outputProblem(describe(m_dir.filePath(file)), expected, audio), problem);
    }

    // A source is described as a converted file is: its length and whether it has audio.
    void sourcesAreReadAsTheyAreChecked()
    {
        const QByteArray whole = describe(m_dir.filePath("whole.mp4"));
        QVERIFY(qAbs(probedSeconds(whole) - 3.0) < 0.1);
        QVERIFY(probedAudio(whole));
        QVERIFY(!probedAudio(describe(m_dir.filePath("silent.mp4"))));
        QCOMPARE(probedSeconds(describe(m_dir.filePath("missing.mp4"))), -1.0);
    }
};

QTEST_GUILESS_MAIN(OutputCheckTest)
#include "tst_outputcheck.moc"
