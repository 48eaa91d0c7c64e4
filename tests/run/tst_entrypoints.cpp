#include "COrvexDVDRipperDlg.h"
#include "ConversionQueue.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "EngineRunToEnd.h"
#include "MessageBoxAnswerer.h"
#include "QueueController.h"
#include "QueueJournal.h"
#include "QueueRunner.h"
#include "RunDriver.h"
#include "TestEnvironment.h"
#include "WaitFor.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

TestEnvironment environment;

const QString kPreset = QStringLiteral("MPEG-4 H.264 video (high quality)");
const QByteArray kOld = "an output of an earlier day";
constexpr int kRunMs = 240000;

// Every way into a run: the command line's convert (one source, two, read first) and resume (of
// a run, of a queue), the window's Convert and queue, and below them the queue's runner and the
// driver as the window's Convert runs it.
enum class Entry
{
    Convert,
    ConvertTwo,
    CopyFirst,
    ResumeRun,
    ResumeQueue,
    WindowConvert,
    WindowQueue,
    QueueRunner,
    Driver,
};

constexpr int kCommandAddToQueue = 32775;

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList journals()
{
    return QDir(RunJournalFile::folder()).entryList({QStringLiteral("*.json")}, QDir::Files);
}

int runCli(const QStringList &arguments, QString *err)
{
    QProcess process;
    process.start(QStringLiteral(ORVEX_CLI_PROGRAM), arguments);
    if (!process.waitForFinished(kRunMs))
        return -1;
    *err = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode();
}

} // namespace

class EntryPointsTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_short; // SHORT.iso, one title of 3 s: the one with an output in the way
    QString m_other; // OTHER.iso, one title of 2 s
    int m_case = 0;

    // The run of the image's first title into out, as convert --main plans it.
    static RunSource sourceOf(const QString &image, const QString &out, OverwritePolicy overwrite)
    {
        const DvdReadResult read = LibDvdStructureReader().read(image);
        RunSource source;
        source.run.sourcePath = read.disc.source;
        source.run.label = read.disc.label;
        source.run.fingerprint = read.disc.fingerprint;
        source.run.outputFolder = out;
        source.run.overwrite = overwrite;
        JournalEntry title;
        title.title = 1;
        title.preset = kPreset;
        title.choices.audioTracks = {0};
        source.run.entries << title;
        return source;
    }

    static QStringList answerOptions(OverwritePolicy overwrite)
    {
        if (overwrite == OverwritePolicy::Keep)
            return {QStringLiteral("--no-overwrite")};
        if (overwrite == OverwritePolicy::Replace)
            return {QStringLiteral("--overwrite")};
        return {};
    }

    // Runs the entry point on the sources; the run's own check of how it went.
    void runEntry(Entry entry, OverwritePolicy overwrite, const QString &out)
    {
        QStringList convert{QStringLiteral("convert"), m_short};
        if (entry == Entry::ConvertTwo)
            convert << m_other;
        convert << QStringLiteral("--main") << QStringLiteral("--preset") << kPreset
                << QStringLiteral("-o") << out << answerOptions(overwrite);
        QString err;
        switch (entry) {
        case Entry::Convert:
        case Entry::ConvertTwo:
            QCOMPARE(runCli(convert, &err), 0);
            break;
        case Entry::CopyFirst:
            QCOMPARE(runCli(convert << QStringLiteral("--copy-first"), &err), 0);
            break;
        case Entry::ResumeRun: {
            QString error;
            QVERIFY(
                RunJournalFile::forNewRun().save(sourceOf(m_short, out, overwrite).run, &error));
            QCOMPARE(runCli({QStringLiteral("resume")}, &err), 0);
            break;
        }
        case Entry::ResumeQueue: {
            QueueEntry first;
            static_cast<RunSource &>(first) = sourceOf(m_short, out, overwrite);
            QueueEntry second;
            static_cast<RunSource &>(second) = sourceOf(m_other, out, overwrite);
            QString error;
            QVERIFY(QueueJournalFile::forNewQueue().save({first, second}, &error));
            QCOMPARE(runCli({QStringLiteral("resume")}, &err), 0);
            break;
        }
        case Entry::WindowConvert:
        case Entry::WindowQueue:
            runWindow(entry, overwrite, out);
            break;
        case Entry::QueueRunner: {
            QueueEntry queued;
            static_cast<RunSource &>(queued) = sourceOf(m_short, out, overwrite);
            // Asked as the entry was added; nobody was there to say yes.
            if (overwrite == OverwritePolicy::Ask)
                queued.existingOutputs.insert(out + QStringLiteral("/SHORT - Title 01.mp4"), false);
            ConversionQueue queue;
            const int id = queue.add(queued);
            QueueRunner runner(queue);
            runner.start();
            QVERIFY(waitFor([&runner] { return !runner.isRunning(); }, kRunMs));
            QCOMPARE(queue.entry(id)->state, QueueState::Done);
            break;
        }
        case Entry::Driver: {
            RunEvents events;
            RunDriver driver({{sourceOf(m_short, out, overwrite)}, false}, events);
            // The window asks as the run reaches the title; nobody says yes.
            driver.setOverwriteQuestion([](const QString &) { return false; });
            ConvertEng engine;
            QCOMPARE(driver.run(runToEnd, &engine), RunStop::None);
            break;
        }
        }
        Q_UNUSED(err);
    }

    // The window asks the user as its run reaches the title (Convert) or as the entry is added
    // (the queue); keep and ask with nobody to say yes answer no, replace answers yes.
    void runWindow(Entry entry, OverwritePolicy overwrite, const QString &out)
    {
        const QMessageBox::StandardButton answer =
            overwrite == OverwritePolicy::Replace ? QMessageBox::Yes : QMessageBox::No;
        MessageBoxAnswerer answerer({answer, QMessageBox::Ok});
        COrvexDVDRipperDlg dlg;
        dlg.show();
        dlg.m_editOutputFolder->setText(out);
        QVERIFY(dlg.loadTitles(m_short));
        if (entry == Entry::WindowQueue)
            dlg.m_toolBar->actionForCommand(kCommandAddToQueue)->trigger();
        dlg.OnConvert();
        // The queue's journal goes as the pane sees the queue's end.
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.m_queue->isRunning() && journals().isEmpty(), kRunMs);
        QVERIFY2(!answerer.texts().isEmpty(), "the window asked nothing");
        QVERIFY2(answerer.texts().first().contains(QStringLiteral("SHORT - Title 01.mp4")),
                 qPrintable(answerer.texts().join('|')));
        dlg.close();
    }

private slots:
    void initTestCase()
    {
        m_short = makeOneTitleImage(m_dir.path(), QStringLiteral("SHORT"), 3);
        m_other = makeOneTitleImage(m_dir.path(), QStringLiteral("OTHER"), 2);
        QVERIFY(!m_short.isEmpty() && !m_other.isEmpty());
    }

    // The same disc with an output in the way ends the same through every entry point: kept
    // and the title skipped when the user is asked with nobody to answer and when told to keep,
    // replaced when told to; never a numbered file beside it.
    void anExistingOutputEndsTheSameEverywhere_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<OverwritePolicy>("overwrite");
        const QList<std::pair<const char *, Entry>> entries = {
            {"convert", Entry::Convert},
            {"convert two sources", Entry::ConvertTwo},
            {"convert --copy-first", Entry::CopyFirst},
            {"resume a run", Entry::ResumeRun},
            {"resume a queue", Entry::ResumeQueue},
            {"window convert", Entry::WindowConvert},
            {"window queue", Entry::WindowQueue},
            {"queue runner", Entry::QueueRunner},
            {"run driver", Entry::Driver},
        };
        const QList<std::pair<const char *, OverwritePolicy>> answers = {
            {"ask", OverwritePolicy::Ask},
            {"keep", OverwritePolicy::Keep},
            {"replace", OverwritePolicy::Replace},
        };
        for (const auto &[entryName, entry] : entries) {
            for (const auto &[answerName, overwrite] : answers)
                QTest::addRow("%s, %s", entryName, answerName) << entry << overwrite;
        }
    }

    void anExistingOutputEndsTheSameEverywhere()
    {
        QFETCH(Entry, entry);
        QFETCH(OverwritePolicy, overwrite);
        const QString out = m_dir.filePath(QStringLiteral("out-%1").arg(++m_case));
        QVERIFY(QDir().mkpath(out));
        const QString existing = out + QStringLiteral("/SHORT - Title 01.mp4");
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kOld) == kOld.size());
        file.close();

        runEntry(entry, overwrite, out);
        if (QTest::currentTestFailed())
            return;

        QStringList expected{QStringLiteral("SHORT - Title 01.mp4")};
        if (entry == Entry::ConvertTwo || entry == Entry::ResumeQueue)
            expected.prepend(QStringLiteral("OTHER - Title 01.mp4"));
        QCOMPARE(filesIn(out), expected);
        QFile result(existing);
        QVERIFY(result.open(QIODevice::ReadOnly));
        if (overwrite == OverwritePolicy::Replace)
            QVERIFY(std::abs(formatDuration(probeJson(existing)) - 3) < 1);
        else
            QCOMPARE(result.readAll(), kOld);
        QCOMPARE(journals(), QStringList());
    }

    // A journal that asks for what its disc lacks (a subtitle track) names it and keeps the
    // journal, instead of converting the title without it.
    void aJournalEntryOutOfRangeIsNamed()
    {
        const QString out = m_dir.filePath(QStringLiteral("out-range"));
        RunSource source = sourceOf(m_short, out, OverwritePolicy::Ask);
        source.run.entries.first().choices.subtitles = SubtitleMode::Burn;
        source.run.entries.first().choices.burnTrack = 4;
        QString error;
        QVERIFY(RunJournalFile::forNewRun().save(source.run, &error));
        QString err;
        QCOMPARE(runCli({QStringLiteral("resume")}, &err), 1);
        QVERIFY2(err.contains(QStringLiteral("title 1 has no subtitle track 5")), qPrintable(err));
        QVERIFY(err.contains(QStringLiteral("the journal is kept")));
        QCOMPARE(filesIn(out), QStringList());
        QCOMPARE(journals().size(), 1);
        for (const QString &name : journals())
            QFile::remove(RunJournalFile::folder() + QLatin1Char('/') + name);
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    EntryPointsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_entrypoints.moc"
