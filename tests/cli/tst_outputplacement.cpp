// What a run puts into its output folder: only checked files under their own names, never over a
// file it was not agreed to replace, never a file of another run.

#include "DvdFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <unistd.h>

namespace {

TestEnvironment environment;

constexpr int kConversionTimeoutMs = 240000;
const QString kFake = QStringLiteral(ORVEX_CLI_WITH_FAKE);

// A DVD folder of one fake title file, VTS_<number>_1.VOB, for the fake converter.
QString fakeDvd(const QString &folder, int number, const QByteArray &behaviour)
{
    writeFile(folder +
                  QStringLiteral("/VIDEO_TS/VTS_%1_1.VOB").arg(number, 2, 10, QLatin1Char('0')),
              behaviour);
    return folder;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The journals of interrupted runs, which a test that stops runs by signals leaves.
void removeJournals()
{
    QDir(environment.dataHome() + QStringLiteral("/Orvex DVD To MP4/runs")).removeRecursively();
}

// Fills the file system of folder with a file until nothing is free, while others may write.
bool fillUp(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray chunk(64 * 1024, 'x');
    while (filler.write(chunk) == chunk.size()) {
    }
    // What is left is less than a chunk; a byte at a time takes it.
    while (filler.write("x", 1) == 1) {
    }
    return QStorageInfo(folder).bytesAvailable() == 0;
}

} // namespace

class OutputPlacementTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_work.isValid()); }

    // The converter ends well but says the disk is full: the user's file stays as it was and
    // what the run made, cut short by the full disk, is removed.
    void aFileFailingItsCheckReplacesNothing()
    {
        const QString dvd =
            fakeDvd(m_work.filePath(QStringLiteral("full-dvd")), 1, "duration=10 pace=10 full=1");
        const QString out = m_work.filePath(QStringLiteral("full"));
        writeFile(out + QStringLiteral("/VTS_01_1.mp4"), "the user's film");
        const ToolRun run = runTool({QStringLiteral("convert"), QStringLiteral("--files"), dvd,
                                     QStringLiteral("-o"), out, QStringLiteral("--overwrite")},
                                    kConversionTimeoutMs, kFake);
        QCOMPARE(run.status, 1);
        QCOMPARE(readFile(out + QStringLiteral("/VTS_01_1.mp4")), QByteArray("the user's film"));
        QVERIFY2(run.out.contains(QStringLiteral("the file made was removed")),
                 qPrintable(run.out));
        QCOMPARE(filesIn(out), QStringList{"VTS_01_1.mp4"});
    }

    // The real converter on a disk that fills up while it converts (the run's own check of the
    // free space passed at its start): it says so and may still end well, and the file it made
    // is cut short. The user's file stays byte for byte.
    void aFullDiskReplacesNothing()
    {
        if (geteuid() != 0)
            QSKIP("a small file system to fill is mounted only where the test runs as root");
        const QString dvd = m_work.filePath(QStringLiteral("Full Disk"));
        AuthoredTitle title;
        title.chapterSeconds = {12};
        title.busyPictures = true;
        QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("full-work"))));
        QVERIFY(authorDvd(dvd, {{title}}, m_work.filePath(QStringLiteral("full-work"))));

        const QString out = m_work.filePath(QStringLiteral("small-disk"));
        QVERIFY(QDir().mkpath(out));
        // Room for what the run asks to find free before it starts, and not much more.
        if (QProcess::execute(QStringLiteral("mount"),
                              {"-t", "tmpfs", "-o", "size=112m", "tmpfs", out}) != 0)
            QSKIP("this machine cannot mount a small file system");
        const auto unmount = qScopeGuard([&out] { QProcess::execute("umount", {"-l", out}); });
        const QByteArray film(64 * 1024, 'f');
        writeFile(out + QStringLiteral("/Full Disk - Title 01.mp4"), film);

        QProcess tool;
        tool.start(QStringLiteral(ORVEX_CLI_PROGRAM),
                   {QStringLiteral("convert"), dvd, QStringLiteral("--overwrite"),
                    QStringLiteral("-o"), out});
        // The disk fills up as soon as the run's hidden file holds some of the title.
        const auto converting = [&out] {
            const QFileInfoList temporaries = QDir(out).entryInfoList(
                {QStringLiteral(".*.partial-*")}, QDir::Files | QDir::Hidden);
            return !temporaries.isEmpty() && temporaries.first().size() > 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(converting() || tool.state() == QProcess::NotRunning,
                                 kConversionTimeoutMs);
        QVERIFY2(converting(), qPrintable(QString::fromUtf8(tool.readAll())));
        QVERIFY(fillUp(out));
        QVERIFY(tool.waitForFinished(kConversionTimeoutMs));
        const QString printed = QString::fromUtf8(tool.readAllStandardOutput());
        QVERIFY2(tool.exitCode() != 0, qPrintable(printed));
        QCOMPARE(readFile(out + QStringLiteral("/Full Disk - Title 01.mp4")), film);
        QVERIFY2(printed.contains(QStringLiteral("the file made was removed")),
                 qPrintable(printed));
        QCOMPARE(filesIn(out), (QStringList{"Full Disk - Title 01.mp4", "filler"}));
    }

    // Stopped by a signal, the title is kept aside; the next run that keeps existing files
    // converts it whole and removes its part.
    void aStoppedTitleIsConvertedWholeNextTime_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("status");
        QTest::newRow("Ctrl+C") << int(SIGINT) << 130;
        QTest::newRow("SIGTERM") << int(SIGTERM) << 143;
    }

    void aStoppedTitleIsConvertedWholeNextTime()
    {
        QFETCH(int, signal);
        QFETCH(int, status);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const QString dvd =
            fakeDvd(m_work.filePath(QStringLiteral("shelf-dvd-") + tag), 1, "duration=30 pace=100");
        const QString out = m_work.filePath(QStringLiteral("shelf-") + tag);
        const QStringList arguments = {QStringLiteral("convert"),
                                       QStringLiteral("--files"),
                                       dvd,
                                       QStringLiteral("-o"),
                                       out,
                                       QStringLiteral("--no-overwrite")};
        QProcess stopped;
        QVERIFY(startUntil(stopped, arguments, "%  elapsed", kFake));
        ::kill(pid_t(stopped.processId()), signal);
        QVERIFY(stopped.waitForFinished(60000));
        QCOMPARE(stopped.exitCode(), status);
        const QString said = QString::fromUtf8(stopped.readAllStandardOutput());
        QVERIFY2(said.contains(QStringLiteral(", kept as \"VTS_01_1 (partial).mp4\"")),
                 qPrintable(said));
        QCOMPARE(filesIn(out), QStringList{"VTS_01_1 (partial).mp4"});

        const ToolRun again = runTool(arguments, kConversionTimeoutMs, kFake);
        removeJournals();
        QVERIFY2(again.status == 0, qPrintable(again.out + again.err));
        QVERIFY(readFile(out + QStringLiteral("/VTS_01_1.mp4")).endsWith("complete\n"));
        QCOMPARE(filesIn(out), QStringList{"VTS_01_1.mp4"});
    }

    // A run with another home (another user, or another machine on a shared folder) starts while
    // a run converts into the same folder: neither takes the other's hidden file.
    void aRunWithAnotherHomeLeavesTheFirstRunsFileAlone()
    {
        const QString out = m_work.filePath(QStringLiteral("shared"));
        const QString first =
            fakeDvd(m_work.filePath(QStringLiteral("shared-first")), 1, "duration=20 pace=100");
        const QString second =
            fakeDvd(m_work.filePath(QStringLiteral("shared-second")), 2, "duration=2 pace=10");
        QProcess running;
        QVERIFY(startUntil(running,
                           {QStringLiteral("convert"), QStringLiteral("--files"), first,
                            QStringLiteral("-o"), out},
                           "%  elapsed", kFake));
        QTemporaryDir otherHome;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), otherHome.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), otherHome.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), otherHome.filePath(QStringLiteral("data")));
        QProcess other;
        other.setProcessEnvironment(env);
        other.start(kFake, {QStringLiteral("convert"), QStringLiteral("--files"), second,
                            QStringLiteral("-o"), out});
        QVERIFY(other.waitForFinished(kConversionTimeoutMs));
        QCOMPARE(other.exitCode(), 0);

        QVERIFY(running.waitForFinished(kConversionTimeoutMs));
        QVERIFY2(running.exitCode() == 0, running.readAllStandardOutput().constData());
        QVERIFY(readFile(out + QStringLiteral("/VTS_01_1.mp4")).endsWith("complete\n"));
        QVERIFY(readFile(out + QStringLiteral("/VTS_02_1.mp4")).endsWith("complete\n"));
        QCOMPARE(filesIn(out), (QStringList{"VTS_01_1.mp4", "VTS_02_1.mp4"}));
    }

    // A label as long as a file name may be: the output's name is shortened at a character, keeps
    // the title's number and the extension, and the hidden file fits too.
    void aLongLabelIsShortenedToFit()
    {
        QString label = QString(127, QChar(0xe9)) + QLatin1Char('x'); // 255 bytes
        QCOMPARE(label.toUtf8().size(), 255);
        const QString dvd = m_work.filePath(label);
        QVERIFY(QDir().mkpath(m_work.filePath(QStringLiteral("long-work"))));
        AuthoredTitle title;
        title.chapterSeconds = {2};
        QVERIFY(authorDvd(dvd, {{title}}, m_work.filePath(QStringLiteral("long-work"))));
        const QString out = m_work.filePath(QStringLiteral("long-out"));
        const ToolRun run = runTool({QStringLiteral("convert"), dvd, QStringLiteral("-o"), out},
                                    kConversionTimeoutMs);
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        const QStringList made = filesIn(out);
        QCOMPARE(made.size(), 1);
        const QString name = made.first();
        QVERIFY2(name.toUtf8().size() <= 255 && name.startsWith(QString(8, QChar(0xe9))) &&
                     name.endsWith(QStringLiteral(" - Title 01.mp4")),
                 qPrintable(name));
    }

private:
    QTemporaryDir m_work;
};

QTEST_GUILESS_MAIN(OutputPlacementTest)
#include "tst_outputplacement.moc"
