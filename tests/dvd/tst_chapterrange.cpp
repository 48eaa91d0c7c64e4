// The part of a title that plays some of its chapters: its cells, chapter starts and length, on
// titles whose chapters span cells and an angle block.

#include "ChapterRange.h"

#include <QTest>

namespace {

DvdCell cell(uint32_t first, double seconds, int angle = 0)
{
    DvdCell made;
    made.programChain = 1;
    made.firstSector = first;
    made.lastSector = first + 9;
    made.seconds = seconds;
    made.angle = angle;
    return made;
}

// Chapter 1: cells at 0 and 10 (2 s, 1 s); chapter 2: an angle block of two cells at 20 and 30
// (1.5 s each way); chapter 3: the cell at 40 (4 s); chapter 4: the cell at 50 (0.5 s).
DvdTitle fourChapters()
{
    DvdTitle title;
    title.number = 3;
    title.angles = 2;
    title.cells = {cell(0, 2),       cell(10, 1), cell(20, 1.5, 1),
                   cell(30, 1.5, 2), cell(40, 4), cell(50, 0.5)};
    title.chapterStarts = {0, 3, 4.5, 8.5};
    title.seconds = 9;
    return title;
}

QList<uint32_t> firstSectors(const DvdTitle &title)
{
    QList<uint32_t> sectors;
    for (const DvdCell &each : title.cells)
        sectors << each.firstSector;
    return sectors;
}

} // namespace

class ChapterRangeTest final : public QObject
{
    Q_OBJECT

private slots:
    void partOfTitle_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<uint32_t>>("cells");
        QTest::addColumn<QList<double>>("starts");
        QTest::addColumn<double>("seconds");
        QTest::newRow("first chapter")
            << 1 << 1 << QList<uint32_t>{0, 10} << QList<double>{0} << 3.0;
        QTest::newRow("the angle block and after")
            << 2 << 3 << QList<uint32_t>{20, 30, 40} << QList<double>{0, 1.5} << 5.5;
        QTest::newRow("to the end")
            << 3 << 4 << QList<uint32_t>{40, 50} << QList<double>{0, 4} << 4.5;
        QTest::newRow("every chapter") << 1 << 4 << QList<uint32_t>{0, 10, 20, 30, 40, 50}
                                       << QList<double>{0, 3, 4.5, 8.5} << 9.0;
        // Ranges the title does not hold leave it whole; the command line says so first.
        QTest::newRow("past the last chapter") << 4 << 5 << QList<uint32_t>{0, 10, 20, 30, 40, 50}
                                               << QList<double>{0, 3, 4.5, 8.5} << 9.0;
        QTest::newRow("whole") << 0 << 0 << QList<uint32_t>{0, 10, 20, 30, 40, 50}
                               << QList<double>{0, 3, 4.5, 8.5} << 9.0;
    }

    void partOfTitle()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<uint32_t>, cells);
        QFETCH(QList<double>, starts);
        QFETCH(double, seconds);
        const DvdTitle title = fourChapters();
        const DvdTitle part = titleChapters(title, {first, last});
        QCOMPARE(firstSectors(part), cells);
        QCOMPARE(part.chapterStarts, starts);
        QCOMPARE(part.seconds, seconds);
        QCOMPARE(part.number, title.number);
        QCOMPARE(part.angles, title.angles);
    }

    // Starts summed in another order than the cells' times stray from them by a hair.
    void startsThatStrayByAHair()
    {
        DvdTitle title;
        title.cells = {cell(0, 0.1), cell(10, 0.2), cell(20, 0.3)};
        title.chapterStarts = {0, 0.3 + 1e-9};
        title.seconds = 0.6;
        QCOMPARE(firstSectors(titleChapters(title, {2, 2})), (QList<uint32_t>{20}));
        QCOMPARE(firstSectors(titleChapters(title, {1, 1})), (QList<uint32_t>{0, 10}));
    }
};

QTEST_GUILESS_MAIN(ChapterRangeTest)
#include "tst_chapterrange.moc"
