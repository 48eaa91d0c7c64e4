/*
 * Checks the progress arithmetic of a run: the share done, the time left and the clock text for
 * seconds. The share is tested from a table whose rows each build a fresh RunProgress. The other
 * two are called directly, and no test shares state with another.
 */
#include "RunProgress.h"

#include <QTest>

class RunProgressTest final : public QObject
{
    Q_OBJECT

private slots:
    void titlesWeighByTheirDuration_data()
    {
        QTest::addColumn<QList<int>>("seconds");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("percent");
        QTest::addColumn<double>("fraction");
        // The weights add up to 80, so half of the first title is 10 / 80 = 0.125 and half of the
        // second is (20 + 30) / 80 = 0.625.
        const QList<int> shortThenLong{20, 60};
        QTest::newRow("start") << shortThenLong << 0 << 0 << 0.0;
        QTest::newRow("short title half done") << shortThenLong << 0 << 50 << 0.125;
        QTest::newRow("long title begins") << shortThenLong << 1 << 0 << 0.25;
        QTest::newRow("long title half done") << shortThenLong << 1 << 50 << 0.625;
        QTest::newRow("end") << shortThenLong << 1 << 100 << 1.0;
        // The known lengths average 20, so the total is 60 and the 30 before index 2 make 0.5.
        QTest::newRow("unknown length weighs the average")
            << QList<int>{10, 0, 30} << 2 << 0 << 0.5;
        QTest::newRow("all unknown: equal shares") << QList<int>{0, 0, 0, 0} << 1 << 0 << 0.25;
        // 250 percent counts as 100: 20 / 80 = 0.25.
        QTest::newRow("percent out of range") << shortThenLong << 0 << 250 << 0.25;
        QTest::newRow("past the last title") << shortThenLong << 2 << 0 << 1.0;
        QTest::newRow("no titles") << QList<int>{} << 0 << 50 << 0.0;
    }

    void titlesWeighByTheirDuration()
    {
        QFETCH(QList<int>, seconds);
        QFETCH(int, index);
        QFETCH(int, percent);
        QFETCH(double, fraction);
        QCOMPARE(RunProgress(seconds).fraction(index, percent), fraction);
    }

    void timeLeftFollowsThePaceSoFar()
    {
        // 30 s for a quarter means 120 s in all, so 90 remain.
        QCOMPARE(RunProgress::secondsLeft(30000, 0.25), 90);
        QCOMPARE(RunProgress::secondsLeft(30000, 1.0), 0);
        // -1 means no estimate: too little is done, or no time has passed.
        QCOMPARE(RunProgress::secondsLeft(30000, 0.01), -1);
        QCOMPARE(RunProgress::secondsLeft(0, 0.5), -1);
    }

    void clockTexts()
    {
        QCOMPARE(clockText(0), QStringLiteral("0:00"));
        QCOMPARE(clockText(7), QStringLiteral("0:07"));
        QCOMPARE(clockText(754), QStringLiteral("12:34"));
        QCOMPARE(clockText(3723), QStringLiteral("1:02:03"));
        QCOMPARE(clockText(-5), QStringLiteral("0:00"));
    }
};

QTEST_GUILESS_MAIN(RunProgressTest)
#include "tst_runprogress.moc"
