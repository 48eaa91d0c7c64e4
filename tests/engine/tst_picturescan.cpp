// Telling progressive, interlaced and telecined pictures apart with the converter's idet filter,
// and the filter that makes each progressive.

#include "ConvertEng.h"
#include "ConverterCommand.h"
#include "DvdFixture.h"
#include "PictureScan.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The preset's words with the scan filter added, as a command without inputs or output.
ConverterCommand withScanFilter(const QStringList &words, PictureScan scan)
{
    // The command holds no input or output, so arguments() gives back just the preset's words and
    // what addScanFilter put among them, which lets a test compare the whole list.
    ConverterCommand command = ConverterCommand::fromPresetWords(words);
    addScanFilter(command, scan);
    return command;
}

// The converter's log of a run; empty when it did not end well.
QByteArray runConverter(const QStringList &arguments)
{
    QProcess converter;
    // FFmpeg writes its log, idet's totals included, to standard error, while readAll() reads the
    // standard output channel. Without the merge the totals would be missing from the result.
    converter.setProcessChannelMode(QProcess::MergedChannels);
    converter.start(ffmpegProgram(), arguments);
    // waitForFinished also returns false when the program could not be started, so a missing
    // converter, a run over two minutes, a crash and a non-zero exit code all end in the same
    // empty log.
    if (!converter.waitForFinished(120000) || converter.exitStatus() != QProcess::NormalExit ||
        converter.exitCode() != 0)
        return {};
    return converter.readAll();
}

// Four seconds of MPEG-2 as a DVD stores it, made from a progressive test picture (the lavfi
// source with its size and rate) and passed through filter.
bool makeClip(const QString &path, const QString &source, const QString &filter)
{
    // -nostdin keeps the converter from reading the terminal and -y from asking about an existing
    // file; either could hold up a test that nobody watches. The duration is joined on with a
    // colon, so source must already carry at least one option, as "testsrc=size=720x480:rate=25"
    // does.
    QStringList arguments = {QStringLiteral("-nostdin"), QStringLiteral("-y"),
                             QStringLiteral("-f"),       QStringLiteral("lavfi"),
                             QStringLiteral("-i"),       source + QStringLiteral(":duration=4")};
    // The field flags go with a filter because both filters used here weave two moments into one
    // picture: ilme and ildct let the encoder treat the fields apart, and -top 1 marks the top
    // field as the first. Without a filter the clip is encoded as plain progressive video.
    if (!filter.isEmpty())
        arguments << QStringLiteral("-vf") << filter << QStringLiteral("-flags")
                  << QStringLiteral("+ilme+ildct") << QStringLiteral("-top") << QStringLiteral("1");
    arguments << QStringLiteral("-c:v") << QStringLiteral("mpeg2video") << QStringLiteral("-b:v")
              << QStringLiteral("6M") << path;
    return !runConverter(arguments).isEmpty() || QFile::exists(path);
}

// Runs the converter's scan check on a file and parses the log it leaves. A run that fails hands
// the parser an empty log, so no separate error reaches the caller.
FieldCounts countFields(const QString &path, double start)
{
    return parseFieldCounts(runConverter(scanCheckArguments(path, start)));
}

} // namespace

// The clips made in initTestCase are shared by the slots that run the converter; the counting and
// filter-chain slots work on literal data and need no clip. Converted files go into the same
// temporary folder, which is deleted with the test object.
class PictureScanTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString clipPath(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

private slots:
    // Qt Test runs this once ahead of the other slots and runs none of them when it fails, so the
    // later slots may rely on all five clips being there.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Left open after "rate=" so that each clip can append its own rate.
        const QString ntsc = QStringLiteral("testsrc=size=720x480:rate=");
        QVERIFY(makeClip(clipPath("progressive.mpg"), ntsc + "30000/1001", QString()));
        // tinterlace joins two source frames into one, the top lines from the first and the bottom
        // lines from the second. 60000/1001 frames a second therefore become 30000/1001 interlaced
        // ones whose fields lie a sixtieth of a second apart.
        QVERIFY(makeClip(clipPath("interlaced.mpg"), ntsc + "60000/1001",
                         QStringLiteral("tinterlace=interleave_top")));
        // telecine spreads four film frames over five video frames by repeating fields, so
        // 24000/1001 a second becomes 30000/1001.
        QVERIFY(
            makeClip(clipPath("telecined.mpg"), ntsc + "24000/1001", QStringLiteral("telecine")));
        // Fine moving detail that idet finds combed in both field orders.
        QVERIFY(makeClip(clipPath("pattern-ntsc.mpg"),
                         QStringLiteral("testsrc2=size=720x480:rate=30000/1001"), QString()));
        QVERIFY(makeClip(clipPath("pattern-pal.mpg"),
                         QStringLiteral("testsrc2=size=720x576:rate=25"), QString()));
    }

    // idet may print its totals more than once in a run, so the log here holds an early set and a
    // final one. The final set has to win, as in 104 top-first pictures and not 1, and the
    // single-frame line with its 98 must not be mistaken for the multi-frame one.
    void theLastTotalsOfTheLogCount()
    {
        const QByteArray log =
            "[Parsed_idet_1 @ 0x1] Repeated Fields: Neither:     3 Top:     1 Bottom:     0\n"
            "[Parsed_idet_1 @ 0x1] Multi frame detection: TFF:     1 BFF:     0 Progressive: "
            "    2 Undetermined:     1\n"
            "[Parsed_idet_1 @ 0x1] Repeated Fields: Neither:    63 Top:    21 Bottom:    20\n"
            "[Parsed_idet_1 @ 0x1] Single frame detection: TFF:    98 BFF:     6 Progressive: "
            "    1 Undetermined:     0\n"
            "[Parsed_idet_1 @ 0x1] Multi frame detection: TFF:   104 BFF:     2 Progressive: "
            "    7 Undetermined:     1\n";
        const FieldCounts counts = parseFieldCounts(log);
        QCOMPARE(counts.topFieldFirst, 104);
        QCOMPARE(counts.bottomFieldFirst, 2);
        QCOMPARE(counts.progressive, 7);
        QCOMPARE(counts.undetermined, 1);
        QCOMPARE(counts.repeatedNeither, 63);
        QCOMPARE(counts.repeatedTop, 21);
        QCOMPARE(counts.repeatedBottom, 20);
        // A log without any idet totals classifies as progressive, the decision that leaves a
        // preset's filters alone.
        QCOMPARE(classifyScan(parseFieldCounts("Output #0, null\n")), PictureScan::Progressive);
    }

    void countsAreClassified_data()
    {
        QTest::addColumn<QList<int>>("multi");    // TFF, BFF, progressive, undetermined
        QTest::addColumn<QList<int>>("repeated"); // neither, top, bottom
        QTest::addColumn<PictureScan>("scan");
        QTest::newRow("progressive")
            << QList{0, 0, 91, 14} << QList{105, 0, 0} << PictureScan::Progressive;
        QTest::newRow("top first")
            << QList{105, 0, 0, 0} << QList{105, 0, 0} << PictureScan::Interlaced;
        // Either field order counts as interlaced as long as it dominates: here 80 bottom-first
        // pictures stand against 2 top-first and 10 progressive.
        QTest::newRow("bottom first")
            << QList{2, 80, 10, 8} << QList{100, 0, 0} << PictureScan::Interlaced;
        // Pulldown looks interlaced by its field order; the repeated fields tell it apart. 21 + 21
        // of 105 pictures repeat a field, which is the two in five that spreading four film frames
        // over five gives.
        QTest::newRow("pulldown") << QList{104, 0, 0, 1} << QList{63, 21, 21}
                                  << PictureScan::Telecined;
        // Three repeats in 95 pictures are far below the two in five of pulldown, so stray repeats
        // in still scenes do not make a title telecined.
        QTest::newRow("odd repeated fields")
            << QList{0, 0, 95, 0} << QList{92, 2, 1} << PictureScan::Progressive;
        QTest::newRow("mostly progressive")
            << QList{30, 0, 70, 0} << QList{100, 0, 0} << PictureScan::Progressive;
        // With no picture decided either way there is no ground for a filter.
        QTest::newRow("undetermined")
            << QList{0, 0, 0, 300} << QList{300, 0, 0} << PictureScan::Progressive;
        // 91 combed pictures outnumber 14 progressive ones, yet they split 41 to 50 between the
        // orders. Interlaced video keeps to one order, so an even split points to fine detail that
        // merely looks combed.
        QTest::newRow("both orders")
            << QList{41, 50, 14, 0} << QList{105, 0, 0} << PictureScan::Progressive;
        // The counterpart of the row above: at 75 to 25 one order leads clearly enough, so a
        // minority in the other order does not hide real interlacing.
        QTest::newRow("top first, some bottom first")
            << QList{75, 25, 10, 0} << QList{110, 0, 0} << PictureScan::Interlaced;
        // A single field order is not enough by itself: 40 combed pictures lose to 60 progressive
        // ones.
        QTest::newRow("one order, fewer than progressive")
            << QList{40, 0, 60, 0} << QList{100, 0, 0} << PictureScan::Progressive;
    }

    void countsAreClassified()
    {
        QFETCH(QList<int>, multi);
        QFETCH(QList<int>, repeated);
        QFETCH(PictureScan, scan);
        FieldCounts counts;
        // The indexes follow the order given beside the two columns in the data slot; a row
        // written in another order would still compile and test the wrong counts.
        counts.topFieldFirst = multi.at(0);
        counts.bottomFieldFirst = multi.at(1);
        counts.progressive = multi.at(2);
        counts.undetermined = multi.at(3);
        counts.repeatedNeither = repeated.at(0);
        counts.repeatedTop = repeated.at(1);
        counts.repeatedBottom = repeated.at(2);
        QCOMPARE(classifyScan(counts), scan);
    }

    void theFilterGoesAheadOfThePresetsOwn_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<PictureScan>("scan");
        QTest::addColumn<QStringList>("result");
        const QStringList x264 = {"-c:v", "libx264"};
        QTest::newRow("progressive") << x264 << PictureScan::Progressive << x264;
        // Without a chain in the preset a new -vf goes behind its words.
        QTest::newRow("no chain") << x264 << PictureScan::Interlaced
                                  << (x264 + QStringList{"-vf", "yadif"});
        // The scan filter joins the front of the existing chain, because scaling blends
        // neighbouring lines and with them the two fields. Within it fieldmatch puts film frames
        // back together, yadif then treats just the frames still marked as interlaced, and
        // decimate drops the duplicate in each five.
        QTest::newRow("chain") << QStringList{"-vf", "scale=320:240", "-an"}
                               << PictureScan::Telecined
                               << QStringList{"-vf",
                                              "fieldmatch,yadif=deint=interlaced,decimate,"
                                              "scale=320:240",
                                              "-an"};
        // A preset that deinterlaces by itself stays as it is, since a second pass would only cost
        // detail. The next two rows hold the same for the -deinterlace option and for a
        // deinterlacer with options further down the chain.
        QTest::newRow("deinterlacing preset")
            << QStringList{"-vf", "yadif,scale=320:240"} << PictureScan::Interlaced
            << QStringList{"-vf", "yadif,scale=320:240"};
        QTest::newRow("deinterlace option")
            << QStringList{"-deinterlace", "-b:v", "1M"} << PictureScan::Telecined
            << QStringList{"-deinterlace", "-b:v", "1M"};
        QTest::newRow("deinterlacer with options")
            << QStringList{"-vf", "scale=320:240,bwdif=mode=1"} << PictureScan::Interlaced
            << QStringList{"-vf", "scale=320:240,bwdif=mode=1"};
    }

    void theFilterGoesAheadOfThePresetsOwn()
    {
        QFETCH(QStringList, words);
        QFETCH(PictureScan, scan);
        QFETCH(QStringList, result);
        QCOMPARE(withScanFilter(words, scan).arguments(), result);
    }

    void theConverterSeesHowEachClipWasMade_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<PictureScan>("scan");
        QTest::newRow("progressive") << "progressive.mpg" << PictureScan::Progressive;
        QTest::newRow("interlaced") << "interlaced.mpg" << PictureScan::Interlaced;
        QTest::newRow("telecined") << "telecined.mpg" << PictureScan::Telecined;
        // The clip was made progressive, but its detail gives combed counts in both orders. It is
        // the real-file case of the "both orders" row, and the PAL pattern repeats it at 25 frames
        // a second.
        QTest::newRow("NTSC test pattern") << "pattern-ntsc.mpg" << PictureScan::Progressive;
        QTest::newRow("PAL test pattern") << "pattern-pal.mpg" << PictureScan::Progressive;
    }

    void theConverterSeesHowEachClipWasMade()
    {
        QFETCH(QString, clip);
        QFETCH(PictureScan, scan);
        QCOMPARE(classifyScan(countFields(m_dir.filePath(clip), 0.5)), scan);
    }

    // Title files go through the same check in the engine: each gets its decision and the
    // interlaced one comes out progressive.
    void theEngineChecksTitleFiles()
    {
        // clips and decisions run in parallel, and jobs are expected in the order the files were
        // added. Index 1 is thus the interlaced clip whose output is counted at the end.
        const QStringList clips = {"progressive.mpg", "interlaced.mpg", "telecined.mpg"};
        const QStringList decisions = {"progressive", "interlaced", "telecined film"};
        ConvertEng engine;
        for (const QString &clip : clips)
            QVERIFY(engine.addFile(m_dir.filePath(clip)));
        engine.setOutputFolder(m_dir.filePath(QStringLiteral("engine")));
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("engine"))));
        engine.setOutputExtension(QStringLiteral("mp4"));
        // The arguments name no deinterlacer, so a progressive output has to come from the
        // engine's own decision. -an fits clips that were made without sound.
        engine.setConverterArgs(QStringLiteral("-c:v libx264 -preset ultrafast -an"));
        engine.start();
        // The check relies on the order of the EngineState values: those after Stopping are the
        // ends of a run. The macro keeps the event loop turning while it waits.
        QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, 120000);
        for (qsizetype i = 0; i < clips.size(); ++i) {
            QCOMPARE(engine.jobs().at(i).outcome, JobOutcome::Succeeded);
            QCOMPARE(scanName(engine.jobs().at(i).scanDecision.value()), decisions.at(i));
        }
        const FieldCounts counts = countFields(engine.jobs().at(1).outputPath, 0);
        // A few pictures may still look combed after deinterlacing and encoding, so the test asks
        // for more than four progressive ones to each combed one: 100 against 24 passes, 100
        // against 25 does not.
        QVERIFY2(counts.progressive > 4 * (counts.topFieldFirst + counts.bottomFieldFirst),
                 qPrintable(QStringLiteral("%1 progressive, %2 interlaced")
                                .arg(counts.progressive)
                                .arg(counts.topFieldFirst + counts.bottomFieldFirst)));
    }

    // Converted with the filter, interlaced and telecined clips come out progressive, and film
    // at its own 23.976 frames a second.
    void theFilterGivesProgressivePictures_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<PictureScan>("scan");
        QTest::addColumn<QString>("rate");
        // yadif in its default mode gives one frame for each frame it reads, so the interlaced
        // clip keeps its rate. decimate drops one frame in five, which takes the telecined clip
        // from 30000/1001 to 24000/1001.
        QTest::newRow("interlaced") << "interlaced.mpg" << PictureScan::Interlaced << "30000/1001";
        QTest::newRow("telecined") << "telecined.mpg" << PictureScan::Telecined << "24000/1001";
    }

    void theFilterGivesProgressivePictures()
    {
        QFETCH(QString, clip);
        QFETCH(PictureScan, scan);
        QFETCH(QString, rate);
        const QString output = m_dir.filePath(clip + QStringLiteral(".mp4"));
        const QStringList preset = {"-c:v", "libx264", "-preset", "ultrafast", "-an"};
        // Order matters to FFmpeg: options apply to the file named after them, so the preset's
        // words must stand between the input and the output.
        QVERIFY(!runConverter(QStringList{"-nostdin", "-y", "-i", m_dir.filePath(clip)} +
                              withScanFilter(preset, scan).arguments() + QStringList{output})
                     .isEmpty());

        const FieldCounts counts = countFields(output, 0);
        QVERIFY2(counts.progressive > 4 * (counts.topFieldFirst + counts.bottomFieldFirst),
                 qPrintable(QStringLiteral("%1 progressive, %2 interlaced")
                                .arg(counts.progressive)
                                .arg(counts.topFieldFirst + counts.bottomFieldFirst)));
        QCOMPARE(classifyScan(counts), PictureScan::Progressive);

        // The probe is taken from beside the converter, for example /usr/bin/ffprobe for
        // /usr/bin/ffmpeg.
        QString ffprobe = ffmpegProgram();
        ffprobe.replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
        QProcess probe;
        // csv=p=0 leaves out the section name, so the output is the bare fraction and a line end,
        // which trimmed() removes before the comparison.
        probe.start(ffprobe, {"-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=avg_frame_rate", "-of", "csv=p=0", output});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), rate);
    }
};

// Supplies a main() with a QCoreApplication, so timers and processes work without a display. The
// moc file is included below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(PictureScanTest)
#include "tst_picturescan.moc"
