// What a run does with its outputs, through the run driver as every front end runs it, with the
// fake converter: no window needed to see it.

#include "EngineRunToEnd.h"
#include "RunDriver.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// How the source ended, and why where it could not go.
class SourceEnds final : public RunEvents
{
public:
    void sourceEnded(int, SourceEnd end, const QString &cause) override
    {
        ended = end;
        why = cause;
    }
    SourceEnd ended = SourceEnd::Failed;
    QString why;
};

} // namespace

class DriverRunsTest final : public QObject
{
    Q_OBJECT

private slots:
    // Two DVDs under one parent folder both have a VTS_01_1.VOB, a third one too, and a file
    // holds the first numbered name: the later outputs are numbered past it, with no question.
    void sameOutputNameTwiceInOneRunGetsANumberInsteadOfAQuestion()
    {
        QTemporaryDir work;
        const QString out = work.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        RunSource source;
        source.run.outputFolder = out;
        source.run.overwrite = OverwritePolicy::Ask;
        source.run.titlesView = false;
        for (const char *folder : {"dvd", "dvd2", "dvd3"}) {
            const QString title = work.filePath(QLatin1String(folder) + "/VTS_01_1.VOB");
            writeFile(title, "duration=3 pace=10 step=1\n");
            JournalEntry entry;
            entry.preset = QStringLiteral("MPEG-4 H.264 video (high quality)");
            entry.file = title;
            source.run.entries << entry;
        }
        writeFile(out + QStringLiteral("/VTS_01_1 (2).mp4"), "older output");

        SourceEnds events;
        RunDriver driver({{source}, false}, events);
        QStringList asked;
        driver.setOverwriteQuestion([&asked](const QString &output) {
            asked << output;
            return false;
        });
        ConvertEng engine;
        QCOMPARE(driver.run(runToEnd, &engine), RunStop::None);

        QVERIFY2(events.ended == SourceEnd::Done, qPrintable(events.why));
        QCOMPARE(asked, QStringList());
        QCOMPARE(QDir(out).entryList(QDir::Files),
                 (QStringList{"VTS_01_1 (2).mp4", "VTS_01_1 (3).mp4", "VTS_01_1 (4).mp4",
                              "VTS_01_1.mp4"}));
        QCOMPARE(readFile(out + QStringLiteral("/VTS_01_1 (2).mp4")), QByteArray("older output"));
        for (const char *name : {"/VTS_01_1.mp4", "/VTS_01_1 (3).mp4", "/VTS_01_1 (4).mp4"})
            QVERIFY(readFile(out + QLatin1String(name)).contains("complete"));
    }
};

int main(int argc, char *argv[])
{
    TestEnvironment environment;
    QCoreApplication app(argc, argv);
    DriverRunsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_driverruns.moc"
