// Reading the converter's output, the converter's arguments and the output paths, without running
// a converter.

#include "ConvertEng.h"
#include "ConvertEngTestAccess.h"
#include "ConverterProcess.h"
#include "OutputLines.h"
#include "PictureDamage.h"
#include "RunSummary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TickCount.h"
#include "TitleFileProbes.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

TestEnvironment environment;

const QByteArray kStatusLine =
    "frame= 1000 fps=50 q=28.0 size= 2048kB time=00:00:40.04 bitrate= 418.9kbits/s\r";

// The converter's description of a title read from a pipe and of its MP4 output.
const QByteArray kTitleHead =
    "Input #0, mpeg, from '/dev/fd/3':\n"
    "  Duration: N/A, start: 0.280633, bitrate: N/A\n"
    "  Stream #0:0[0x1bf]: Data: dvd_nav_packet\n"
    "  Stream #0:1[0x1e0]: Video: mpeg2video (Main), yuv420p(tv, progressive), 720x480 [SAR 8:9 "
    "DAR 4:3], 29.97 fps, 29.97 tbr, 90k tbn\n"
    "  Stream #0:2[0x80]: Audio: ac3, 48000 Hz, stereo, fltp, 448 kb/s\n"
    "Input #1, ffmetadata, from 'x.chapters':\n"
    "Output #0, mp4, to 'out.mp4':\n"
    "  Stream #0:0: Video: h264 (avc1 / 0x31637661), yuv420p(progressive), 720x480, q=2-31, "
    "%1 fps, 30k tbn\n"
    "  Stream #0:1(eng): Audio: aac (LC) (mp4a / 0x6134706D), 48000 Hz, stereo, fltp\n";

QByteArray status(const char *time, int dup)
{
    return QByteArray("frame=  199 fps= 62 q=21.0 size=    2304kB time=") + time +
           " bitrate=2915.8kbits/s dup=" + QByteArray::number(dup) + " drop=0 speed=   2x\n";
}

} // namespace

class OutputParsingTest final : public QObject
{
    Q_OBJECT

private slots:
    void parseTimeReadsClockTexts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("seconds");

        QTest::newRow("one hour") << QByteArray("01:00:00.00") << 3600;
        QTest::newRow("rounded down") << QByteArray("00:01:02.49") << 62;
        QTest::newRow("rounded up") << QByteArray("00:01:02.50") << 63;
        QTest::newRow("leading blank") << QByteArray(" 00:21:35.12") << 1295;
        QTest::newRow("half a second up") << QByteArray("00:00:41.50") << 42;
        QTest::newRow("below half a second") << QByteArray("00:00:00.40") << 0;
        QTest::newRow("two fields") << QByteArray("1:2") << 0;
        QTest::newRow("colon at the end") << QByteArray("1:2:3:") << 3723;
        QTest::newRow("two colons at the end") << QByteArray("1:2:3::") << 0;
        QTest::newRow("empty middle field") << QByteArray("1::3") << 3603;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("N/A") << QByteArray("N/A") << 0;
        QTest::newRow("number prefixes") << QByteArray(" +1:2x:3.5s") << 3724;
        QTest::newRow("comma is no decimal point") << QByteArray("0:0:5,9") << 5;
        QTest::newRow("exponent") << QByteArray("1e1:0:0") << 36000;
        QTest::newRow("hexadecimal as strtod") << QByteArray("0x10:0:0") << 57600;
        QTest::newRow("negative clock") << QByteArray("-577014:32:22.77") << -2077248456;
        QTest::newRow("low 32 bits") << QByteArray("99999999:0:0") << -777256464;
        QTest::newRow("infinite") << QByteArray("inf:0:0") << 0;
    }

    void parseTimeReadsClockTexts()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, seconds);
        QCOMPARE(ConvertEng::parseTime(text), seconds);
    }

    void probeOutputGivesDurationAndFormat_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("format");

        QTest::newRow("DVD title")
            << QByteArray("Input #0, mpeg, from 'VTS_01_1.VOB':\n"
                          "  Duration: 00:21:35.12, start: 0.280633, bitrate: 8 kb/s\n"
                          "  Stream #0:0[0x1e0]: Video: mpeg2video (Main), yuv420p\n")
            << 1295 << " 00:21:35"
            << " MPEG2";
        QTest::newRow("no duration")
            << QByteArray("  Duration: N/A, start: 0.000000, bitrate: N/A\n") << 0
            << " N/A, start: 0"
            << "";
        QTest::newRow("duration without comma or dot")
            << QByteArray("  Duration: 00:00:10") << 0 << ""
            << "";
        QTest::newRow("codec name without video")
            << QByteArray("  Stream #0:0: Video: h264 (High), yuv420p\n") << 0 << ""
            << "";
        QTest::newRow("first video stream counts")
            << QByteArray("Stream #0:0: Video: mpeg1video\nStream #0:1: Video: mpeg2video\n") << 0
            << ""
            << " MPEG1";
        QTest::newRow("invalid UTF-8 before the lines")
            << QByteArray("\xff\xfe\xc3 '/dvd/\xe9t\xe9.VOB'\n"
                          "  Duration: 00:00:02.00, start: 0.2\n"
                          "  Stream #0:0: Video: mpeg2video\n")
            << 2 << " 00:00:02"
            << " MPEG2";
        QTest::newRow("nothing") << QByteArray() << 0 << ""
                                 << "";
    }

    void probeOutputGivesDurationAndFormat()
    {
        QFETCH(QByteArray, output);
        QFETCH(int, seconds);
        QFETCH(QString, duration);
        QFETCH(QString, format);

        QCOMPARE(ConvertEng::durationFromProbe(output), seconds);
        const TitleInfo info = TitleFileProbes::titleInfoFromProbe(ConvertEng::utf8ToWide(output));
        QCOMPARE(info.duration, duration);
        QCOMPARE(info.format, format);
    }

    void statusLinesSetThePercentage_data()
    {
        QTest::addColumn<int>("duration");
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QList<int>>("percents"); // after each chunk; 7 is the value before

        QTest::newRow("one status line") << 1295 << QList<QByteArray>{kStatusLine} << QList<int>{3};
        QTest::newRow("two lines in one chunk")
            << 100
            << QList<QByteArray>{"frame=1 time=00:00:10.00 b=1\rframe=2 time=00:00:20.00 b=1\r"}
            << QList<int>{20};
        QTest::newRow("line split across chunks")
            << 100 << QList<QByteArray>{"frame=1 time=00:00:", "30.00 bitrate=1", "\n"}
            << QList<int>{7, 7, 30};
        QTest::newRow("each line counts as soon as it is complete")
            << 100 << QList<QByteArray>{"time=00:00:10.00 b\rtime=00:00:", "50.00 b\r"}
            << QList<int>{10, 50};
        QTest::newRow("time above the duration")
            << 10 << QList<QByteArray>{"time=00:00:25.00 bitrate=1\r"} << QList<int>{100};
        QTest::newRow("negative clock")
            << 1000000 << QList<QByteArray>{"time=-577014:32:22.77 bitrate=N/A\r"}
            << QList<int>{100};
        QTest::newRow("N/A") << 10 << QList<QByteArray>{"time=N/A bitrate=N/A\r"} << QList<int>{7};
        QTest::newRow("no blank after the clock")
            << 10 << QList<QByteArray>{"time=00:00:05.00\r"} << QList<int>{7};
        QTest::newRow("below half a second")
            << 10 << QList<QByteArray>{"time=00:00:00.40 b\r"} << QList<int>{7};
        QTest::newRow("no duration") << 0 << QList<QByteArray>{kStatusLine} << QList<int>{7};
        QTest::newRow("a later line resets what was read")
            << 100
            << QList<QByteArray>{"time=00:00:50.00 b\r", "log line\n", "time=00:00:60.00 b\r"}
            << QList<int>{50, 50, 60};
    }

    void statusLinesGiveTheConvertersSpeed_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("fps");
        QTest::newRow("both") << QByteArray("frame=  120 fps= 60 q=28.0 size=     256kB "
                                            "time=00:00:04.00 bitrate= 524.3kbits/s speed=2.41x")
                              << 2.41 << 60.0;
        QTest::newRow("not known yet")
            << QByteArray("frame=    1 fps=0.0 q=0.0 size=       0kB time=00:00:00.00 "
                          "bitrate=N/A speed=N/A")
            << 0.0 << 0.0;
        QTest::newRow("fps only") << QByteArray("frame=30 fps= 25 time=00:00:01.00 b=1") << 0.0
                                  << 25.0;
        QTest::newRow("neither") << QByteArray("time=00:00:01.00 bitrate=1") << 0.0 << 0.0;
    }

    void statusLinesGiveTheConvertersSpeed()
    {
        QFETCH(QByteArray, line);
        QFETCH(double, speed);
        QFETCH(double, fps);
        ConvertEng engine;
        engine.addFile(QStringLiteral("/dvd/VTS_01_1.VOB"));
        ConvertEngTestAccess::setCurrent(engine, 0, 100);
        engine.parseStatusLine(line);
        QCOMPARE(engine.jobs().first().speed, speed);
        QCOMPARE(engine.jobs().first().fps, fps);
    }

    void statusLinesSetThePercentage()
    {
        QFETCH(int, duration);
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<int>, percents);

        ConvertEng engine;
        engine.addFile(QStringLiteral("/dvd/VTS_01_1.VOB"));
        ConvertEngTestAccess::setCurrent(engine, 0, duration);
        engine.setProgress(0, 7);
        OutputLines lines;
        for (qsizetype i = 0; i < chunks.size(); ++i) {
            lines.append(chunks.at(i),
                         [&engine](const QByteArray &line) { engine.parseStatusLine(line); });
            QCOMPARE(engine.jobs().first().percent, percents.at(i));
        }
    }

    void outputPathsFollowTheFolderAndExtension_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("output");

        QTest::newRow("title") << "/out"
                               << "/dvd/VIDEO_TS/VTS_01_1.VOB"
                               << "mp4"
                               << "/out/VTS_01_1.mp4";
        QTest::newRow("no extension keeps the name") << "/out"
                                                     << "/dvd/VIDEO_TS/VTS_01_1.VOB"
                                                     << ""
                                                     << "/out/VTS_01_1.VOB";
        QTest::newRow("last dot") << "/out"
                                  << "/x/a.b.c"
                                  << "mp4"
                                  << "/out/a.b.mp4";
        QTest::newRow("dot only in the folder") << "/My.Videos"
                                                << "/x/movie"
                                                << "mp4"
                                                << "/My.Videos/movie.mp4";
        QTest::newRow("root folder") << "/"
                                     << "/x/a.VOB"
                                     << "mp4"
                                     << "//a.mp4";
        QTest::newRow("folder with a slash") << "/out/"
                                             << "/x/a.VOB"
                                             << "mp4"
                                             << "/out//a.mp4";
        QTest::newRow("source without folder") << "/out"
                                               << "movie"
                                               << "mp4"
                                               << "/out/movie.mp4";
        QTest::newRow("no folder (probing)") << ""
                                             << "/dvd/VTS_01_1.VOB"
                                             << ""
                                             << "/VTS_01_1.VOB";
    }

    void outputPathsFollowTheFolderAndExtension()
    {
        QFETCH(QString, folder);
        QFETCH(QString, source);
        QFETCH(QString, ext);
        QFETCH(QString, output);

        ConvertEng engine;
        engine.setOutputFolder(folder);
        engine.setOutputExtension(ext);
        QCOMPARE(engine.makeOutputPath(source), output);
    }

    void fileNameIsThePartAfterTheLastSlash()
    {
        QCOMPARE(ConvertEng::fileNameOf(QStringLiteral("/a/b.VOB")), QStringLiteral("b.VOB"));
        QCOMPARE(ConvertEng::fileNameOf(QStringLiteral("b.VOB")), QStringLiteral("b.VOB"));
        QCOMPARE(ConvertEng::fileNameOf(QStringLiteral("/a/")), QString());
    }

    void tickWrapsToASigned32BitNumber()
    {
        QCOMPARE(tickFromMilliseconds(4294967291ULL), -5);
        QCOMPARE(tickFromMilliseconds(4294967296ULL + 5), 5);
        QCOMPARE(tickFromMilliseconds(2147483648ULL), -2147483647 - 1);
    }

    void theDataFolderIsPrivate()
    {
        const QString folder = ConverterProcess::scriptFolder();
        QCOMPARE(folder, environment.dataHome() + QStringLiteral("/Zudoz Evoridode"));
        struct stat status
        {
        };
        QCOMPARE(stat(QFile::encodeName(folder).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0700u);
    }

    void relativePathsReachTheConverterAsFiles()
    {
        QCOMPARE(probeArguments(QStringLiteral("-x.VOB")), (QStringList{"-i", "file:-x.VOB"}));
        QCOMPARE(converterFileArgument(QStringLiteral("http:y.mp4")),
                 QStringLiteral("file:http:y.mp4"));
        QCOMPARE(converterFileArgument(QStringLiteral("/dvd/a b.VOB")),
                 QStringLiteral("/dvd/a b.VOB"));
    }

    // Damaged pictures are the video frames that the decoder reports, and the frames repeated
    // over the gap between the two status lines around them.
    void damagedPicturesAreCounted_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("start");
        const QByteArray ntsc = QString::fromLatin1(kTitleHead).arg("29.97").toLatin1();
        const QByteArray gap =
            "[mpeg2video @ 0x1] Warning MVs not available\n"
            "[mpeg2video @ 0x1] concealing 45 DC, 45 AC, 45 MV errors in P frame\n"
            "/dev/fd/3: corrupt decoded frame in stream 1\n";
        QTest::newRow("whole") << ntsc + status("00:00:06.47", 12) + status("00:00:10.44", 30)
                               << 0.0 << -1.0;
        QTest::newRow("zeroed span") << ntsc + status("00:00:06.47", 0) + gap +
                                            status("00:00:10.44", 78) + status("00:00:16.01", 78)
                                     << 79 / 29.97 << 10.44 - 79 / 29.97;
        QTest::newRow("frames that do not decode")
            << ntsc + status("00:01:00.00", 5) +
                   "Error while decoding stream #0:1: Invalid data found when processing input\n"
                   "Error while decoding stream #0:1: Invalid data found when processing input\n" +
                   status("00:01:02.00", 5)
            << 2 / 29.97 << 62 - 2 / 29.97;
        QTest::newRow("sound only")
            << ntsc + status("00:00:06.47", 0) +
                   "[ac3 @ 0x1] error decoding the audio block\n"
                   "Error while decoding stream #0:2: Error number -16976906 occurred\n"
                   "/dev/fd/3: corrupt decoded frame in stream 2\n" +
                   status("00:00:10.44", 0)
            << 0.0 << -1.0;
        QTest::newRow("film at its own rate")
            << QString::fromLatin1(kTitleHead).arg("23.98").toLatin1() + status("00:00:06.00", 0) +
                   gap + status("00:00:07.00", 0)
            << 1 / 23.98 << 7 - 1 / 23.98;
        QTest::newRow("at the very end")
            << ntsc + status("00:00:06.47", 0) + gap << 1 / 29.97 << 6.47;
    }

    void damagedPicturesAreCounted()
    {
        QFETCH(QByteArray, log);
        QFETCH(double, seconds);
        QFETCH(double, start);
        PictureDamage damage;
        for (const QByteArray &line : log.split('\n'))
            damage.readLine(line);
        damage.finish();
        QVERIFY2(qAbs(damage.seconds() - seconds) < 1e-6,
                 qPrintable(QString::number(damage.seconds())));
        QVERIFY2(qAbs(damage.startSeconds() - start) < 1e-6,
                 qPrintable(QString::number(damage.startSeconds())));
    }

    void damageIsSaidAfterTheOutcome_data()
    {
        QTest::addColumn<JobOutcome>("outcome");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << JobOutcome::Succeeded << 0.0 << -1.0 << "converted";
        QTest::newRow("converted") << JobOutcome::Succeeded << 2.6 << 3588.4
                                   << "converted, 2.6 s of damaged pictures at 0:59:48";
        QTest::newRow("one frame") << JobOutcome::Succeeded << 1 / 29.97 << 5.0
                                   << "converted, 0.1 s of damaged pictures at 0:00:05";
        QTest::newRow("stopped") << JobOutcome::Stopped << 12.04 << 7320.0
                                 << "stopped at 40%, 12.1 s of damaged "
                                    "pictures at 2:02:00";
    }

    void damageIsSaidAfterTheOutcome()
    {
        QFETCH(JobOutcome, outcome);
        QFETCH(double, seconds);
        QFETCH(double, start);
        QFETCH(QString, text);
        ConvertJob job;
        job.outcome = outcome;
        job.reachedPercent = 40;
        job.damagedSeconds = seconds;
        job.damageStart = start;
        QCOMPARE(describeOutcome(job), text);
    }

    void converterThatCannotStartLeavesTheOutputAsItWas()
    {
        ConvertEng engine;
        engine.setConverterPath(QStringLiteral("/nonexistent/vevevevuv"));
        QByteArray output("untouched");
        QVERIFY(!engine.runProcess(probeArguments(QStringLiteral("/dvd/VTS_01_1.VOB")), &output));
        QCOMPARE(output, QByteArray("untouched"));
    }
};

QTEST_GUILESS_MAIN(OutputParsingTest)
#include "tst_outputparsing.moc"
