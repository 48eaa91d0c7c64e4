#include "ConversionQueue.h"
#include "DiscEjector.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "QueueRun.h"
#include "TestEnvironment.h"
#include "WaitFor.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

TestEnvironment environment;

// Stands in for the drive: every source is one, and ejecting it takes the image away, so that
// what converts afterwards can only be the copy.
class FakeEjector final : public DiscEjector
{
public:
    bool canEject(const QString &) const override { return true; }
    // The request is noted before the rename, so the list also holds attempts that failed. An
    // image "ejected.iso" becomes "ejected.iso.away", and opening it by the old path no longer
    // works.
    bool eject(const QString &device, QString *error) override
    {
        ejected << device;
        if (QFile::rename(device, device + QStringLiteral(".away")))
            return true;
        *error = QStringLiteral("cannot move");
        return false;
    }
    QStringList ejected;
};

// Hidden files are included because partial outputs and copies have names starting with a dot. An
// exact comparison with this list therefore also shows that none were left. Sorting by name keeps
// the order fixed.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The folder where the command-line program, a process of its own, leaves the journals these tests
// count.
QString runsFolder()
{
    return environment.dataHome() + QStringLiteral("/Orvex DVD To MP4/runs");
}

QStringList queueJournals()
{
    return QDir(runsFolder()).entryList({QStringLiteral("queue-*.json")}, QDir::Files);
}

} // namespace

class QueueCommandTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_short; // SHORT.iso, one title of 3 s
    QString m_long;  // LONG.iso, one title of 12 s

    // Returns the program's exit code, or -1 when it did not start or took over four minutes. In
    // the latter case the QProcess destructor kills it.
    static int runCli(const QStringList &arguments, QByteArray *out = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral(ORVEX_CLI_PROGRAM), arguments);
        if (!process.waitForFinished(240000))
            return -1;
        if (out)
            *out = process.readAllStandardOutput();
        return process.exitCode();
    }

private slots:
    void initTestCase()
    {
        m_short = makeOneTitleImage(m_dir.path(), QStringLiteral("SHORT"), 3);
        // The second source is the longer one, which leaves more time to find its conversion under
        // way.
        m_long = makeOneTitleImage(m_dir.path(), QStringLiteral("LONG"), 12);
        QVERIFY(!m_short.isEmpty() && !m_long.isEmpty());
    }

    // The tests expect exactly one journal or none, so one left by an earlier test would upset the
    // count.
    void init() { QDir(runsFolder()).removeRecursively(); }

    void twoSourcesKilledDuringTheSecondAreResumed()
    {
        const QString out = m_dir.filePath(QStringLiteral("killed"));
        QProcess process;
        // Started without waiting for its end, so the test can watch the output folder meanwhile.
        process.start(QStringLiteral(ORVEX_CLI_PROGRAM),
                      {QStringLiteral("convert"), m_short, m_long, QStringLiteral("-o"), out});
        const QString first = out + QStringLiteral("/SHORT - Title 01.mp4");
        // The second source's conversion under way: its hidden partial output is there.
        const bool secondUnderWay = waitFor(
            [&] {
                // The first output has its final name and the second has one partial file, so the
                // kill falls between the two sources' ends.
                return QFile::exists(first) &&
                       filesIn(out).filter(QStringLiteral(".LONG - Title 01.partial-")).size() == 1;
            },
            120000);
        QVERIFY2(secondUnderWay,
                 qPrintable(filesIn(out).join(QLatin1Char(',')) + process.readAllStandardOutput() +
                            process.readAllStandardError()));
        // On Unix this is SIGKILL, which the program cannot handle. It gets no chance to tidy up,
        // and what remains is what was already on disk.
        process.kill();
        QVERIFY(process.waitForFinished());
        QVERIFY(!QFile::exists(out + QStringLiteral("/LONG - Title 01.mp4")));
        QCOMPARE(queueJournals().size(), 1);

        QByteArray listed;
        QCOMPARE(runCli({QStringLiteral("resume"), QStringLiteral("--list")}, &listed), 0);
        // One source is left of two: SHORT was done and is no longer offered.
        QVERIFY2(listed.contains("A queue of 1 sources:") && listed.contains("Label: LONG") &&
                     !listed.contains("Label: SHORT") && listed.contains("Pending: title 1"),
                 listed.constData());

        // Taken before the resume. An unchanged time afterwards shows that the finished output was
        // not made again.
        const QDateTime firstMade = QFileInfo(first).lastModified();
        QByteArray resumed;
        QCOMPARE(runCli({QStringLiteral("resume")}, &resumed), 0);
        QVERIFY2(resumed.contains("Source 1 of 1: " + m_long.toUtf8()), resumed.constData());
        QVERIFY(QFileInfo(first).lastModified() == firstMade);
        const QJsonObject info = probeJson(out + QStringLiteral("/LONG - Title 01.mp4"));
        // A second of tolerance around the authored 12 s, enough to tell a whole title from a
        // partial one.
        QVERIFY(std::abs(formatDuration(info) - 12) < 1);
        QVERIFY(queueJournals().isEmpty());
        // The killed run's hidden partial file must be gone too, since filesIn() would list it.
        QCOMPARE(filesIn(out), (QStringList{QStringLiteral("LONG - Title 01.mp4"),
                                            QStringLiteral("SHORT - Title 01.mp4")}));
    }

    void copyFirstConvertsFromTheCopyAfterTheEject()
    {
        // Works on a copy of the image, because ejecting renames it and m_short has to stay in
        // place.
        const QString image = m_dir.filePath(QStringLiteral("ejected.iso"));
        QVERIFY(QFile::copy(m_short, image));
        const DvdReadResult read = LibDvdStructureReader().read(image);
        QVERIFY(read.ok());
        const QString out = m_dir.filePath(QStringLiteral("copied"));
        QVERIFY(QDir().mkpath(out));
        QueueEntry entry;
        entry.run.sourcePath = image;
        entry.run.label = read.disc.label;
        entry.run.fingerprint = read.disc.fingerprint;
        entry.run.outputFolder = out;
        // Asks for the source to be copied before it is converted, which is what makes the early
        // eject possible.
        entry.copyFirst = true;
        JournalEntry title;
        title.title = 1;
        title.preset = QStringLiteral("MPEG-4 H.264 video (high quality)");
        title.choices.audioTracks = {0};
        entry.run.entries << title;
        ConversionQueue queue;
        const int id = queue.add(entry);

        QString outText;
        QString errText;
        // The console writes into two strings, so its messages can be searched afterwards.
        QTextStream outStream(&outText);
        QTextStream errStream(&errText);
        Console console{outStream, errStream};
        FakeEjector ejector;
        QCOMPARE(convertOnConsole(queue, {std::nullopt, QueueJournalFile::forNewQueue()}, &ejector,
                                  console),
                 0);
        // Ejected once, by the path of the source.
        QCOMPARE(ejector.ejected, QStringList{image});
        QVERIFY2(errText.contains(QStringLiteral("you can insert the next disc")),
                 qPrintable(errText));
        QCOMPARE(queue.entry(id)->state, QueueState::Done);
        // The copy went once its title was converted and checked.
        QCOMPARE(filesIn(out), QStringList{QStringLiteral("SHORT - Title 01.mp4")});
        // The image was moved away at the eject, so a full 3 s can only have come from the copy.
        QVERIFY(std::abs(formatDuration(probeJson(out + QStringLiteral("/SHORT - Title 01.mp4"))) -
                         3) < 1);
        QVERIFY(queueJournals().isEmpty());
    }
};

// The QCoreApplication made here is enough for the child processes; no display is needed.
QTEST_GUILESS_MAIN(QueueCommandTest)
#include "tst_queuecommand.moc"
