// convert --chapters and --angle on authored titles of numbered pictures (CellTitles), as ffprobe
// reads the MP4 back: a part of a title lasts as long as its chapters, its marks renumbered from
// its start, its first picture its first chapter's and its sound as in the whole title; an angle
// shows its own pictures; values a title cannot take stop the command; resume converts the part
// the run chose.

#include "CellTitles.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "IfoCellTables.h"
#include "RunJournal.h"
#include "TestEnvironment.h"
#include "ToolRun.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Lives at namespace scope so that it is built before main and outlasts the tests; the tool runs
// and the journal folder used by the resume test come after it.
TestEnvironment environment;

constexpr int kConversionTimeoutMs = 300000;
// The .0 makes this a floating-point division: 30000 / 1001 in whole numbers would give 29 instead
// of about 29.97. Half a picture, 0.5 / kFps, is then about 16.7 ms.
constexpr double kFps = 30000.0 / 1001;
constexpr int kCells = 4; // one chapter each on the chaptered disc

ToolRun convert(const QStringList &arguments)
{
    return runTool(QStringList{QStringLiteral("convert")} + arguments, kConversionTimeoutMs);
}

// The one file the run left in folder; empty when it left none or several.
QString onlyFileIn(const QString &folder)
{
    // Hidden files are counted too, so a leftover work file beside the film makes the count 2 and
    // the result empty. The callers' checks on the name or the pictures then fail.
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    return files.size() == 1 ? QDir(folder).filePath(files.first()) : QString();
}

QList<int> pictureNumbers(const std::map<int, double> &pictures)
{
    // std::map walks its keys in ascending order, so the list comes out sorted by picture number,
    // not by time, and can be compared directly with numbersFrom.
    QList<int> numbers;
    for (const auto &[number, time] : pictures)
        numbers << number;
    return numbers;
}

QList<int> numbersFrom(int first, int count)
{
    // numbersFrom(3, 2) gives 3, 4; a count of 0 gives an empty list.
    QList<int> numbers;
    for (int number = first; number < first + count; ++number)
        numbers << number;
    return numbers;
}

// How far each cell's tone burst sounds from its picture, in seconds, for the cells whose first
// pictures are given.
QList<double> burstOffsets(const QString &mp4, const QList<int> &cellPictures)
{
    const std::map<int, double> pictures = pictureTimes(mp4);
    const QList<double> bursts = burstStarts(mp4, audioStartTime(mp4));
    QList<double> offsets;
    // Bursts and cells are paired by position, so cellPictures has to name the cells in playing
    // order from the first one in the file. Leaving out an early cell would measure each later
    // burst against the wrong picture.
    for (qsizetype cell = 0; cell < cellPictures.size() && cell < bursts.size(); ++cell) {
        // A burst belongs to the picture kBurstPicture after its cell's first. When that picture
        // is missing the cell is skipped and the result is shorter, which is why callers check the
        // size before they index. A positive offset means the sound comes after the picture.
        const auto picture = pictures.find(cellPictures.at(cell) + kBurstPicture);
        if (picture != pictures.end())
            offsets << bursts.at(cell) - picture->second;
    }
    return offsets;
}

} // namespace

class TitlePartsTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_chaptered; // one title of kCells chapters of kPicturesPerCell pictures
    QString m_angles;    // cells 0, 1 or 2, 3: chapter 2 an angle block of cell 1 and cell 2

    // Tests that look up their result with onlyFileIn need a name no other run uses, since a
    // second film in the folder would make the lookup come back empty.
    QString outputFolder(const QString &name) const { return m_work.filePath(name); }

private slots:
    // Qt Test calls this once before the tests and runs none of them if it fails, so both discs
    // are authored a single time and shared.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_chaptered = m_work.filePath(QStringLiteral("CHAPTERED"));
        QVERIFY(authorCells(m_chaptered, QStringLiteral("NTSC"), kCells, 0, m_work.path()));

        // The second disc's cells are made in a folder of their own, apart from the files the
        // first authoring worked with in m_work.
        const QString cells = m_work.filePath(QStringLiteral("angle-cells"));
        QVERIFY(QDir().mkpath(cells));
        m_angles = m_work.filePath(QStringLiteral("ANGLES"));
        QVERIFY(authorCells(m_angles, QStringLiteral("NTSC"), 4, 0, cells, -1, {2}));
        QVERIFY(makeAngleBlock(m_angles + QStringLiteral("/VIDEO_TS"), 1, 1, 2, 3, 1));
        // Reading the disc back proves the fixture before the tool is judged by it: a wrong angle
        // block stops here instead of showing up as a conversion failure.
        const DvdReadResult read = LibDvdStructureReader().read(m_angles);
        QVERIFY2(read.ok(), qPrintable(read.error));
        const DvdTitle &title = read.disc.titles.at(0);
        QCOMPARE(title.angles, 2);
        // Four cells make three chapters because cells 1 and 2 are the two angles of the same
        // chapter.
        QCOMPARE(title.chapterStarts.size(), 3);
        QCOMPARE(title.cells.at(1).angle, 1);
        QCOMPARE(title.cells.at(2).angle, 2);
    }

    void chaptersConvertAsATitleOfTheirOwn()
    {
        // The whole title is converted as the yardstick for sound: the part is compared with it
        // below rather than with an ideal offset of zero.
        const QString whole = outputFolder(QStringLiteral("whole"));
        const ToolRun wholeRun = convert({m_chaptered, "--title", "1", "-o", whole});
        QVERIFY2(wholeRun.status == 0, qPrintable(wholeRun.out + wholeRun.err));
        const QString part = outputFolder(QStringLiteral("part"));
        const ToolRun run = convert({m_chaptered, "--title", "1", "--chapters", "2-3", "-o", part});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));

        const QString mp4 = onlyFileIn(part);
        // This also catches a run that left no file or several, since onlyFileIn then returns an
        // empty path, which cannot end in the name.
        QVERIFY2(mp4.endsWith(QStringLiteral("CHAPTERED - Title 01 - chapters 2-3.mp4")),
                 qPrintable(mp4));
        // The pictures of chapters 2 and 3, each once, the first at the start.
        const std::map<int, double> pictures = pictureTimes(mp4);
        // Pictures are numbered from 0 through the whole disc, so chapters 2 and 3 hold
        // kPicturesPerCell up to 3 * kPicturesPerCell - 1. Passing here also guarantees the keys
        // that the at() calls below look up; at() throws on a missing one.
        QCOMPARE(pictureNumbers(pictures), numbersFrom(kPicturesPerCell, 2 * kPicturesPerCell));
        QVERIFY2(qAbs(pictures.at(kPicturesPerCell)) < 0.002,
                 qPrintable(QString::number(pictures.at(kPicturesPerCell))));
        const QJsonObject info = probeJson(mp4);
        // One picture too many or too few would move the length by 1 / kFps, about 33 ms, which is
        // twice what this tolerance lets through.
        QVERIFY2(qAbs(videoDuration(info) - 2 * kPicturesPerCell / kFps) < 0.5 / kFps,
                 qPrintable(QString::number(videoDuration(info))));

        // Marks at 0 and at chapter 3's first picture, numbered from 1.
        const QJsonArray marks = info.value(QStringLiteral("chapters")).toArray();
        QCOMPARE(marks.size(), 2);
        // Chapter 3 starts at this picture's time within the part, so the second mark is checked
        // against the film itself rather than a computed time.
        const double second = pictures.at(2 * kPicturesPerCell);
        QCOMPARE(marks.at(0)["start_time"].toString().toDouble(), 0.0);
        QVERIFY2(qAbs(marks.at(1)["start_time"].toString().toDouble() - second) < 0.5 / kFps,
                 qPrintable(marks.at(1)["start_time"].toString()));
        QCOMPARE(marks.at(0)["tags"]["title"].toString(), QStringLiteral("Chapter 1"));
        QCOMPARE(marks.at(1)["tags"]["title"].toString(), QStringLiteral("Chapter 2"));

        // Each chapter's sound as far from its pictures as in the whole title, to the millisecond.
        const QList<double> inPart = burstOffsets(mp4, {kPicturesPerCell, 2 * kPicturesPerCell});
        // All four cells are listed although two are compared, because burstOffsets pairs by
        // position. Chapter 2 is therefore at index 1 here but at index 0 in inPart.
        const QList<double> inWhole = burstOffsets(
            onlyFileIn(whole), {0, kPicturesPerCell, 2 * kPicturesPerCell, 3 * kPicturesPerCell});
        // The sizes are settled before the at() calls below; QCOMPARE leaves the function on a
        // mismatch, so no index runs past a short list.
        QCOMPARE(inPart.size(), 2);
        QCOMPARE(inWhole.size(), kCells);
        qInfo("A/V of chapters 2 and 3, ms: %.1f %.1f in the part, %.1f %.1f whole",
              inPart.at(0) * 1000, inPart.at(1) * 1000, inWhole.at(1) * 1000, inWhole.at(2) * 1000);
        for (int chapter = 0; chapter < 2; ++chapter)
            QVERIFY2(qAbs(inPart.at(chapter) - inWhole.at(chapter + 1)) < 0.001,
                     qPrintable(QStringLiteral("chapter %1: %2 ms in the part, %3 ms whole")
                                    .arg(chapter + 2)
                                    .arg(inPart.at(chapter) * 1000)
                                    .arg(inWhole.at(chapter + 1) * 1000)));
    }

    void oneChapterIsNamedAsOne()
    {
        const QString folder = outputFolder(QStringLiteral("one"));
        // Options are joined to their values with = here, while the test above passes them as
        // separate arguments, so both spellings are covered.
        const ToolRun run = convert({m_chaptered, "--title=1", "--chapters=4", "-o", folder});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        const QString mp4 = onlyFileIn(folder);
        QVERIFY2(mp4.endsWith(QStringLiteral("CHAPTERED - Title 01 - chapter 4.mp4")),
                 qPrintable(mp4));
        // Chapter 4 is the last cell: pictures 3 * kPicturesPerCell to 4 * kPicturesPerCell - 1.
        QCOMPARE(pictureNumbers(pictureTimes(mp4)),
                 numbersFrom(3 * kPicturesPerCell, kPicturesPerCell));
        QCOMPARE(probeJson(mp4).value(QStringLiteral("chapters")).toArray().size(), 1);
    }

    void anAngleShowsItsOwnPictures_data()
    {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<int>("shown"); // the first picture of the block's cell that it plays
        QTest::newRow("angle 1") << "1" << kPicturesPerCell;
        QTest::newRow("angle 2") << "2" << 2 * kPicturesPerCell;
    }

    void anAngleShowsItsOwnPictures()
    {
        QFETCH(QString, angle);
        QFETCH(int, shown);
        // Each angle needs its own folder because the expected file name does not mention the
        // angle, so both rows would otherwise write the same path.
        const QString folder = outputFolder(QStringLiteral("angle") + angle);
        const ToolRun run = convert({m_angles, "--title", "1", "--angle", angle, "-o", folder});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        const QString mp4 = onlyFileIn(folder);
        QVERIFY2(mp4.endsWith(QStringLiteral("ANGLES - Title 01.mp4")), qPrintable(mp4));
        // For angle 2 the expected cells are 0, 2 and 3, for angle 1 they are 0, 1 and 3. A
        // picture of the other angle's cell, or a missing one, breaks the comparison.
        QCOMPARE(pictureNumbers(pictureTimes(mp4)),
                 numbersFrom(0, kPicturesPerCell) + numbersFrom(shown, kPicturesPerCell) +
                     numbersFrom(3 * kPicturesPerCell, kPicturesPerCell));
        QCOMPARE(probeJson(mp4).value(QStringLiteral("chapters")).toArray().size(), 3);
        // The angle's cell and the one after it sound with their pictures, as cells do.
        const QList<double> offsets = burstOffsets(mp4, {0, shown, 3 * kPicturesPerCell});
        QCOMPARE(offsets.size(), 3);
        // The loop starts at 1 since the cell before the angle block is not what is tested; its
        // offset is still needed in the list to keep bursts and cells paired.
        for (int cell = 1; cell < 3; ++cell)
            QVERIFY2(qAbs(offsets.at(cell)) < 0.004,
                     qPrintable(
                         QStringLiteral("cell %1: %2 ms").arg(cell).arg(offsets.at(cell) * 1000)));
    }

    // The angle's chapter alone: the block's cell of that angle.
    void anAnglesChapter()
    {
        // Angle 1 would give pictures from kPicturesPerCell on, so the expected start at 2 *
        // kPicturesPerCell shows that the angle is applied together with the chapter choice.
        const QString folder = outputFolder(QStringLiteral("angle-chapter"));
        const ToolRun run =
            convert({m_angles, "--title", "1", "--angle", "2", "--chapters", "2", "-o", folder});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        QCOMPARE(pictureNumbers(pictureTimes(onlyFileIn(folder))),
                 numbersFrom(2 * kPicturesPerCell, kPicturesPerCell));
    }

    void valuesATitleCannotTakeStopTheCommand_data()
    {
        QTest::addColumn<bool>("angles"); // the disc of two angles, else the chaptered one
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("said");
        QTest::newRow("chapter 0") << false << QStringList{"--chapters", "0-2"} << "--chapters";
        QTest::newRow("backwards") << false << QStringList{"--chapters", "3-2"} << "3-2";
        QTest::newRow("a word") << false << QStringList{"--chapters", "two"} << "two";
        QTest::newRow("open range") << false << QStringList{"--chapters=2-"} << "2-";
        // The value looks like an option itself; the message still has to quote it.
        QTest::newRow("a negative") << false << QStringList{"--chapters", "-2"} << "-2";
        // The test appends the options at the end of the command, so here --chapters is the last
        // argument and nothing follows that could be taken for its value.
        QTest::newRow("no value") << false << QStringList{"--chapters"} << "--chapters";
        // Chapter 3 exists and 5 does not: a range that starts inside the title is refused, not
        // cut short at chapter 4.
        QTest::newRow("past the last chapter")
            << false << QStringList{"--chapters", "3-5"} << "no chapter 5";
        QTest::newRow("after the last chapter")
            << false << QStringList{"--chapters", "5"} << "no chapter 5";
        QTest::newRow("angle 0") << false << QStringList{"--angle", "0"} << "--angle";
        QTest::newRow("angle of a word") << false << QStringList{"--angle=first"} << "first";
        QTest::newRow("an angle the title lacks")
            << false << QStringList{"--angle", "2"} << "no angle 2";
        QTest::newRow("past the last angle") << true << QStringList{"--angle", "3"} << "no angle 3";
        QTest::newRow("title files")
            << false << QStringList{"--files", "--chapters", "1"} << "--files";
    }

    void valuesATitleCannotTakeStopTheCommand()
    {
        QFETCH(bool, angles);
        QFETCH(QStringList, options);
        QFETCH(QString, said);
        const QString folder = outputFolder(QStringLiteral("refused"));
        QStringList arguments{angles ? m_angles : m_chaptered, "-o", folder};
        // The --files row goes without --title, so the refusal it expects is about --files with
        // --chapters and not about a title number.
        if (!options.contains(QStringLiteral("--files")))
            arguments << QStringList{"--title", "1"};
        const ToolRun run = convert(arguments + options);
        QCOMPARE(run.status, 2);
        // No line break inside the trimmed text means the refusal is a single line, and finding
        // said in it rules out an empty one.
        QVERIFY2(run.err.trimmed().count(QLatin1Char('\n')) == 0 && run.err.contains(said),
                 qPrintable(run.err));
        // The rows share this folder, which works because none may leave a file in it. A folder
        // that was never made lists as empty too.
        QVERIFY(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // A run cut short converts on resume the part it chose, of the angle it chose.
    void resumeConvertsThePartTheRunChose()
    {
        // The journal is written by hand in place of an interrupted run, with source, label and
        // fingerprint taken from a real reading of the disc so that they describe the disc being
        // resumed.
        const DvdReadResult read = LibDvdStructureReader().read(m_angles);
        QVERIFY2(read.ok(), qPrintable(read.error));
        RunJournal journal;
        journal.sourcePath = read.disc.source;
        journal.label = read.disc.label;
        journal.fingerprint = read.disc.fingerprint;
        journal.outputFolder = outputFolder(QStringLiteral("resumed"));
        JournalEntry entry;
        entry.title = 1;
        entry.preset = QStringLiteral("H.264 - small file");
        entry.choices.audioTracks = {0};
        // Angle and chapters are set here and nowhere on the command line, so the resumed run can
        // learn them from the journal alone.
        entry.choices.angle = 2;
        entry.choices.chapters = {2, 3};
        journal.entries << entry;
        // The folder is made first, as no earlier run is relied on to have created it.
        QVERIFY(QDir().mkpath(RunJournalFile::folder()));
        QString error;
        QVERIFY2(RunJournalFile(RunJournalFile::folder() + QStringLiteral("/run-part.json"))
                     .save(journal, &error),
                 qPrintable(error));
        const ToolRun run = runTool({"resume"}, kConversionTimeoutMs);
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        const QString mp4 = onlyFileIn(journal.outputFolder);
        QVERIFY2(mp4.endsWith(QStringLiteral("ANGLES - Title 01 - chapters 2-3.mp4")),
                 qPrintable(mp4));
        // Chapter 2 in angle 2 is cell 2 and chapter 3 is cell 3, so the numbers run on without a
        // gap. Angle 1 would have given cells 1 and 3.
        QCOMPARE(pictureNumbers(pictureTimes(mp4)),
                 numbersFrom(2 * kPicturesPerCell, 2 * kPicturesPerCell));
    }
};

// The guiless main creates a QCoreApplication, so the test needs no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TitlePartsTest)
#include "tst_titleparts.moc"
