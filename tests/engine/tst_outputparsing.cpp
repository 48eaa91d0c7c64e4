// Reading the converter's output, the converter scripts and the output paths, without running a
// converter.

#include "ConvertEng.h"
#include "OutputLines.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TickCount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>

namespace {

TestEnvironment environment;

const QByteArray kStatusLine =
    "frame= 1000 fps=50 q=28.0 size= 2048kB time=00:00:40.04 bitrate= 418.9kbits/s\r";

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
        const TitleInfo info = ConvertEng::titleInfoFromProbe(ConvertEng::utf8ToWide(output));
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

    void statusLinesSetThePercentage()
    {
        QFETCH(int, duration);
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QList<int>, percents);

        ConvertEng engine;
        engine.addFile(QStringLiteral("/dvd/VTS_01_1.VOB"));
        engine.m_current = 0;
        engine.m_jobs.first()->duration = duration;
        engine.setProgress(0, 7);
        OutputLines lines;
        for (qsizetype i = 0; i < chunks.size(); ++i) {
            lines.append(chunks.at(i),
                         [&engine](const QByteArray &line) { engine.parseStatusLine(line); });
            QCOMPARE(engine.m_jobs.first()->percent, percents.at(i));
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
        engine.m_outputFolder = folder;
        engine.m_outputExt = ext;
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

    void scriptsLieInAPrivateDataFolder()
    {
        ConvertEng engine;
        const QString path = engine.makeBatchPath();
        const QString folder = environment.dataHome() + QStringLiteral("/Zudoz Evoridode");
        QCOMPARE(QFileInfo(path).absolutePath(), folder);
        const QRegularExpression name(QStringLiteral("^mconv-?[0-9]+_([0-9a-f]+)$"));
        const QRegularExpressionMatch match = name.match(QFileInfo(path).fileName());
        QVERIFY2(match.hasMatch(), qPrintable(path));
        QCOMPARE(match.captured(1), QString::number(quintptr(&engine), 16));
        struct stat status
        {
        };
        QCOMPARE(stat(QFile::encodeName(folder).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0700u);
    }

    void conversionScriptQuotesEveryText()
    {
        ConvertEng engine;
        engine.m_converterPath = QStringLiteral("/opt/orvex/core/vevevevuv");
        const QString script = engine.writeBatchFile(QStringLiteral("/dvd/it's 100%/VTS_01_1.VOB"),
                                                     QStringLiteral(" -f  mp4 -ac 2"),
                                                     QStringLiteral("/out/$(x) `y`;.mp4"));
        QVERIFY(!script.isEmpty());
        QVERIFY(script.endsWith(QStringLiteral(".sh")));
        QCOMPARE(QString::fromUtf8(readFile(script)),
                 QStringLiteral("#!/bin/sh\nrm -f -- '") + script +
                     QStringLiteral("'\nexec '/opt/orvex/core/vevevevuv' '-y' '-i'"
                                    " '/dvd/it'\\''s 100%/VTS_01_1.VOB'"
                                    " '-f' 'mp4' '-ac' '2' '/out/$(x) `y`;.mp4'\n"));
        QFile::remove(script);
    }

    void probeScriptNamesOnlyTheSource()
    {
        ConvertEng engine;
        engine.m_converterPath = QStringLiteral("/opt/orvex/core/vevevevuv");
        const QString script = engine.writeBatchFile(QStringLiteral("/dvd/VTS_01_1.VOB"));
        const QString text = QString::fromUtf8(readFile(script));
        QCOMPARE(text.section(QLatin1Char('\n'), 2, 2),
                 QStringLiteral("exec '/opt/orvex/core/vevevevuv' '-i' '/dvd/VTS_01_1.VOB'"));
        QFile::remove(script);
    }

    void relativePathsReachTheConverterAsFiles()
    {
        ConvertEng engine;
        engine.m_converterPath = QStringLiteral("/c");
        const QString script = engine.writeBatchFile(
            QStringLiteral("-x.VOB"), QStringLiteral("-f mp4"), QStringLiteral("http:y.mp4"));
        QCOMPARE(QString::fromUtf8(readFile(script)).section(QLatin1Char('\n'), 2, 2),
                 QStringLiteral("exec '/c' '-y' '-i' 'file:-x.VOB' '-f' 'mp4' 'file:http:y.mp4'"));
        QFile::remove(script);
    }

    void scriptThatCannotBeWrittenGivesNoPath()
    {
        // A file in place of the data folder.
        const QString folder = environment.dataHome() + QStringLiteral("/Zudoz Evoridode");
        QDir(folder).removeRecursively();
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        ConvertEng engine;
        const QString script = engine.writeBatchFile(QStringLiteral("/dvd/VTS_01_1.VOB"));
        QVERIFY(blocker.remove());
        QCOMPARE(script, QString());
        QByteArray output("untouched");
        QVERIFY(!engine.runProcess(script, &output));
        QCOMPARE(output, QByteArray("untouched"));
    }
};

QTEST_GUILESS_MAIN(OutputParsingTest)
#include "tst_outputparsing.moc"
