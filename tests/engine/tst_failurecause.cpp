// A failed title's cause is the converter's error line, never a statistics or status line that
// came after it, and a write error fails the title even where the converter exits with 0.

#include "ConvertEng.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "WaitFor.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Set up during static initialisation, before the test's main function starts.
TestEnvironment environment;

constexpr int kRunTimeoutMs = 20000;

// A marker for the table, not the message itself: the real text holds the output folder and the
// free space, which differ from run to run, so the test matches a pattern instead.
const char kDiskFull[] = "the output folder is full";

} // namespace

// Each test runs a whole conversion through ConvertEng with the fake converter and then reads the
// job's outcome and error. The source file's text tells the fake how long to run, what to print
// and how to exit.
class FailureCauseTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // errors: the fake converter's lines halfway ("|" between lines, "~" for a blank).
    void theConvertersErrorIsTheCause_data()
    {
        QTest::addColumn<QByteArray>("errors");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("cause");
        // The line that names the full disk is followed by a repeat notice, stream sizes and an
        // encoder statistic, so taking the last line would give "Qavg: 720.777" as the cause.
        QTest::newRow("full disk, statistics last")
            << QByteArray("av_interleaved_write_frame():~No~space~left~on~device|~~~~Last~"
                          "message~repeated~2~times|Error~writing~trailer~of~/o/a.mp4:~No~space~"
                          "left~on~device|video:319kB~audio:20kB~subtitle:0kB~other~streams:0kB|"
                          "Error~closing~file~/o/a.mp4:~No~space~left~on~device|[aac~@~"
                          "0x55eb7cf06800]~Qavg:~720.777")
            << 1 << kDiskFull;
        QTest::newRow("full disk, trailer error, exit 0")
            << QByteArray("[out#0/mp4~@~0x55d0]~Error~writing~trailer:~No~space~left~on~device|"
                          "[aac~@~0x55d1]~Qavg:~720.777")
            << 0 << kDiskFull;
        // Only the part after the file name is kept: "Error writing trailer of /o/a.mp4:
        // Input/output error" becomes "Input/output error".
        QTest::newRow("trailer not written, exit 0")
            << QByteArray("Error~writing~trailer~of~/o/a.mp4:~Input/output~error") << 0
            << "Input/output error";
        // The first error wins over the vaguer "Could not write header" that follows from it, and
        // its "[mp4 @ 0x55d0]" prefix is dropped.
        QTest::newRow("codec the container lacks")
            << QByteArray("[mp4~@~0x55d0]~Could~not~find~tag~for~codec~dvd_subtitle~in~stream~"
                          "#2,~codec~not~currently~supported~in~container|Could~not~write~header~"
                          "for~output~file~#0~(incorrect~codec~parameters~?):~Invalid~argument|"
                          "[aac~@~0x55d1]~2~frames~left~in~the~queue~on~closing")
            << 1
            << "Could not find tag for codec dvd_subtitle in stream #2, codec not currently "
               "supported in container";
        QTest::newRow("folder not writable")
            << QByteArray("/o/a.mp4:~Permission~denied|[aac~@~0x55d1]~Qavg:~720.777") << 1
            << "Permission denied";
        // The folder /gone exists only in the printed text. The engine's own output folder is
        // still there, so the converter's words are the cause, unlike in
        // aVanishedOutputFolderIsTheCause().
        QTest::newRow("vanished output folder")
            << QByteArray("[out#0/mp4~@~0x55d0]~Error~opening~output~/gone/a.mp4:~No~such~file~"
                          "or~directory|Error~opening~output~files:~No~such~file~or~directory|"
                          "[aac~@~0x55d1]~2~frames~left~in~the~queue~on~closing")
            << 1 << "No such file or directory";
        QTest::newRow("a VAAPI device failing mid-way")
            << QByteArray("[h264_vaapi~@~0x55d0]~Failed~to~end~picture~encode~issue:~23~(internal~"
                          "encoding~error).|[h264_vaapi~@~0x55d0]~Encode~failed:~-5.|Video~"
                          "encoding~failed")
            << 1 << "Failed to end picture encode issue: 23 (internal encoding error).";
        QTest::newRow("an NVIDIA card out of encoder sessions")
            << QByteArray("[hevc_nvenc~@~0x55d0]~OpenEncodeSessionEx~failed:~incompatible~client~"
                          "key~(21):~(no~details)|Error~initializing~output~stream~0:0~--~Error~"
                          "while~opening~encoder~for~output~stream~#0:0")
            << 1 << "OpenEncodeSessionEx failed: incompatible client key (21): (no details)";
        // A line of no known kind still becomes the cause, and the statistic after it is passed
        // over.
        QTest::newRow("an error this list lacks, then statistics")
            << QByteArray("Unknown~decoder~'xyz'|[aac~@~0x55d1]~Qavg:~720.777") << 1
            << "Unknown decoder 'xyz'";
    }

    void theConvertersErrorIsTheCause()
    {
        QFETCH(QByteArray, errors);
        QFETCH(int, status);
        QFETCH(QString, cause);
        const QString outputs = m_dir.filePath(QStringLiteral("out"));
        // Emptied for every row, so that the check for leftovers at the end sees this run's files
        // only.
        QDir(outputs).removeRecursively();
        QVERIFY(QDir().mkpath(outputs));
        const QString source = m_dir.filePath(QStringLiteral("a.VOB"));
        // The fields are parted by blanks, which is why the error lines write a blank as "~": a
        // real one would end the errors field early.
        writeFile(source,
                  "duration=4 pace=10 errors=" + errors + " status=" + QByteArray::number(status));

        ConvertEng engine;
        engine.setOutputFolder(outputs);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(QStringLiteral("-f mp4"));
        engine.setAutoDeinterlace(false);
        engine.addFile(source);
        engine.start();
        waitFor([&engine] { return engine.hasEnded(); }, kRunTimeoutMs);

        const ConvertJob job = engine.jobs().first();
        QCOMPARE(job.outcome, JobOutcome::Failed);
        if (cause == QLatin1String(kDiskFull)) {
            // The path is escaped because it is matched literally, and \d+ stands for the free
            // space, which cannot be known beforehand. The anchors rule out any text before or
            // after the message.
            const QRegularExpression full(QStringLiteral("^The output folder %1 is full "
                                                         "\\(\\d+ MB free\\)$")
                                              .arg(QRegularExpression::escape(outputs)));
            QVERIFY2(full.match(job.error).hasMatch(), qPrintable(job.error));
        } else {
            QCOMPARE(job.error, cause);
        }
        // A failed title leaves nothing in the output folder, hidden files included, even where
        // the converter exited with 0.
        QCOMPARE(QDir(outputs).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void aVanishedOutputFolderIsTheCause()
    {
        const QString outputs = m_dir.filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkpath(outputs));
        const QString source = m_dir.filePath(QStringLiteral("b.VOB"));
        // A longer title than in the table test, so that the conversion is still running when its
        // folder is removed.
        writeFile(source, "duration=40 pace=25");
        ConvertEng engine;
        engine.setOutputFolder(outputs);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(QStringLiteral("-f mp4"));
        engine.setAutoDeinterlace(false);
        engine.addFile(source);
        engine.start();
        ConvertJob job;
        // Progress above 0 shows that the converter is at work. Removing the folder earlier would
        // test a folder missing at the start instead. getCurrentJob() comes first because it fills
        // job, whose percent is read after it.
        waitFor([&] { return engine.getCurrentJob(job) && job.percent > 0; }, kRunTimeoutMs);
        // On Linux a process can go on writing to a file whose folder has been deleted, so the
        // converter itself may notice nothing.
        QVERIFY(QDir(outputs).removeRecursively());
        waitFor([&engine] { return engine.hasEnded(); }, kRunTimeoutMs);

        QCOMPARE(engine.jobs().first().outcome, JobOutcome::Failed);
        // The message names the folder and says that it is gone, rather than passing on a general
        // converter error.
        QCOMPARE(engine.jobs().first().error,
                 QStringLiteral("The output folder %1 no longer exists").arg(outputs));
    }
};

QTEST_GUILESS_MAIN(FailureCauseTest)
#include "tst_failurecause.moc"
