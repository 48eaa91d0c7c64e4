/*
 * Drives a QueueRunner over a ConversionQueue with ISO images authored in a temporary folder, from
 * the queued entry to the files in the output folder. The DVD folder is built once before the
 * tests, and image() then wraps it under a new label whenever a test needs a source. Each test
 * adds entries, starts the runner, polls until it is no longer running and only then checks entry
 * states and output names. A fake ejector stands in for the drive in the test that reads a disc
 * first.
 */
#include "QueueRunner.h"

#include "DiscEjector.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "TestEnvironment.h"
#include "WaitFor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <mutex>

namespace {

// Built during static initialisation, so it is in place before the generated main creates the
// application object.
TestEnvironment environment;

// Every source is a drive; ejecting one takes the image away, so that its titles can only
// convert from their copies.
class FakeEjector final : public DiscEjector
{
public:
    bool canEject(const QString &) const override { return true; }
    // The rename makes the device path stop existing, so any later read of the original path
    // fails. A rename that fails is returned as a failed eject, but the device is listed either
    // way.
    bool eject(const QString &device, QString *) override
    {
        std::lock_guard lock(m_lock);
        m_ejected << device;
        return QFile::rename(device, device + QStringLiteral(".away"));
    }
    QStringList ejected() const
    {
        std::lock_guard lock(m_lock);
        return m_ejected;
    }

private:
    // Mutable so that the const ejected() can lock it too; the list may be written on one thread
    // and read on another.
    mutable std::mutex m_lock;
    QStringList m_ejected;
};

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so a dot-named leftover in an output folder would break the
    // exact comparisons in the tests.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class QueueRunnerTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder; // a DVD folder of one 3-second title

    // A new ISO image of the DVD folder under its own label.
    QString image(const QString &label)
    {
        // The label also names the file, so two images in one test need different labels. A failed
        // build yields an empty path.
        const QString path = m_dir.filePath(label + QStringLiteral(".iso"));
        return makeIsoImage(path, m_folder, label) ? path : QString();
    }

    // Label and fingerprint come from reading the image itself, so the entry describes the disc it
    // points to. It asks for title 1 with audio track index 0 and leaves every other choice at its
    // default.
    QueueEntry entryFor(const QString &source, const QString &out, bool copyFirst)
    {
        const DvdReadResult read = LibDvdStructureReader().read(source);
        QueueEntry entry;
        entry.run.sourcePath = source;
        entry.run.label = read.disc.label;
        entry.run.fingerprint = read.disc.fingerprint;
        entry.run.outputFolder = out;
        entry.copyFirst = copyFirst;
        JournalEntry title;
        title.title = 1;
        title.preset = QStringLiteral("MPEG-4 H.264 video (high quality)");
        title.choices.audioTracks = {0};
        entry.run.entries << title;
        return entry;
    }

private slots:
    void initTestCase()
    {
        m_folder = m_dir.filePath(QStringLiteral("dvd"));
        // A failure here makes Qt Test skip the test functions, which all rely on m_folder or the
        // temporary folder.
        QVERIFY(authorDvdFolder(m_folder, {3}, m_dir.filePath(QStringLiteral("work"))));
    }

    // A disc read first and ejected, then a source queued while the queue runs.
    void theQueueConvertsEntriesAddedWhileItRuns()
    {
        const QString out = m_dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        const QString first = image(QStringLiteral("FIRST"));
        const QString second = image(QStringLiteral("SECOND"));
        ConversionQueue queue;
        const int firstId = queue.add(entryFor(first, out, true));
        QueueRunner runner(queue);
        FakeEjector ejector;
        runner.setEjector(&ejector);
        QStringList messages;
        std::mutex lock;
        // The callback locks because it can run outside the test's thread. The comparison further
        // down reads messages without the lock, which works because the runner has stopped by
        // then.
        runner.setSourceRead([&](int id, const QString &message) {
            std::lock_guard guard(lock);
            messages << QStringLiteral("%1: %2").arg(id).arg(message);
        });
        runner.start();
        // Queued after start() and without copyFirst, so this source must be picked up by the
        // running queue and must not be ejected.
        const int secondId = queue.add(entryFor(second, out, false));
        QVERIFY(waitFor([&] { return !runner.isRunning(); }, 240000));
        QCOMPARE(queue.entry(firstId)->state, QueueState::Done);
        QCOMPARE(queue.entry(secondId)->state, QueueState::Done);
        // Only the copyFirst entry is ejected. Its image has been renamed by now, so the finished
        // FIRST output shows that the copy was enough to convert from.
        QCOMPARE(ejector.ejected(), QStringList{first});
        QCOMPARE(messages,
                 QStringList{QStringLiteral("%1: You can insert the next disc.").arg(firstId)});
        QCOMPARE(filesIn(out), (QStringList{QStringLiteral("FIRST - Title 01.mp4"),
                                            QStringLiteral("SECOND - Title 01.mp4")}));
    }

    // Nobody is there to ask: a file that takes a later title's name while the entry converts is
    // kept, and that title is saved beside it under a numbered name.
    void aFileThatAppearsDuringTheEntryIsKept()
    {
        const QString folder = m_dir.filePath(QStringLiteral("two-titles"));
        // The 20 seconds of title 1 leave time to put a file under title 2's name before the run
        // gets there.
        QVERIFY(authorDvdFolder(folder, {20, 3}, m_dir.filePath(QStringLiteral("two-work"))));
        const QString source = m_dir.filePath(QStringLiteral("LATE.iso"));
        QVERIFY(makeIsoImage(source, folder, QStringLiteral("LATE")));
        const QString out = m_dir.filePath(QStringLiteral("late"));
        QVERIFY(QDir().mkpath(out));
        QueueEntry entry = entryFor(source, out, false);
        JournalEntry second = entry.run.entries.first();
        second.title = 2;
        entry.run.entries << second;
        ConversionQueue queue;
        const int id = queue.add(entry);
        QueueRunner runner(queue);
        runner.start();
        // The figures carry the entry's id once it is under way. Writing the file earlier would
        // test an output that existed from the start, which is a different case.
        QVERIFY(waitFor([&] { return runner.figures().id == id; }, 120000));
        const QString taken = out + QStringLiteral("/LATE - Title 02.mp4");
        QFile userFile(taken);
        QVERIFY(userFile.open(QIODevice::WriteOnly));
        userFile.write("the user's own file");
        userFile.close();
        QVERIFY(waitFor([&] { return !runner.isRunning(); }, 240000));

        QCOMPARE(queue.entry(id)->state, QueueState::Done);
        // The numbered name sorts first because a space orders before a full stop.
        QCOMPARE(filesIn(out), (QStringList{QStringLiteral("LATE - Title 01.mp4"),
                                            QStringLiteral("LATE - Title 02 (2).mp4"),
                                            QStringLiteral("LATE - Title 02.mp4")}));
        QVERIFY(userFile.open(QIODevice::ReadOnly));
        QCOMPARE(userFile.readAll(), QByteArray("the user's own file"));
    }

    // The entry under way is marked stopped, its title still to convert; the one behind it waits.
    void aStoppedQueueMarksTheEntryUnderWayAndLeavesTheOthersWaiting()
    {
        const QString out = m_dir.filePath(QStringLiteral("stopped"));
        QVERIFY(QDir().mkpath(out));
        ConversionQueue queue;
        const int id = queue.add(entryFor(image(QStringLiteral("STOPPED")), out, false));
        const int behind = queue.add(entryFor(image(QStringLiteral("BEHIND")), out, false));
        QueueRunner runner(queue);
        runner.start();
        // Stopping before the first entry is under way could leave it waiting instead of stopped.
        QVERIFY(waitFor([&] { return runner.figures().id == id; }, 120000));
        runner.requestStop();
        QVERIFY(waitFor([&] { return !runner.isRunning(); }, 60000));
        QCOMPARE(queue.entry(id)->state, QueueState::Stopped);
        QCOMPARE(queue.entry(id)->pendingCount(), 1);
        QCOMPARE(queue.entry(behind)->state, QueueState::Waiting);
    }
};

QTEST_GUILESS_MAIN(QueueRunnerTest)
#include "tst_queuerunner.moc"
