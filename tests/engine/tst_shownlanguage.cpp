// What a title's end says is shown in the user's language, while what the log and --json carry of
// it stays English.

#include "ActivityLog.h"
#include "ConvertEng.h"
#include "QueueEntry.h"
#include "QueueEvents.h"
#include "RunSummary.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TrackTitles.h"
#include "WaitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

TestEnvironment environment;

constexpr int kRunTimeoutMs = 20000;

// A language whose every text is the English one marked at its start, placeholders kept.
class MarkingTranslator final : public QTranslator
{
public:
    // The context, the disambiguation and the plural count are ignored and a text is returned for
    // every lookup, so each pass through translation adds exactly one mark. Counting the marks in
    // a result tells how many of its pieces were translated.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("» ") + QString::fromUtf8(sourceText);
    }
    // With no translation file loaded the base class calls itself empty, and installTranslator()
    // would then return false without announcing a language change.
    bool isEmpty() const override { return false; }
};

} // namespace

// The marking translator is installed for the length of each test, so a text shows by its »
// whether it was translated on its way.
class ShownLanguageTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    MarkingTranslator m_translator;

private slots:
    // Qt keeps only the pointer, so the translator is a member that outlives every installation.
    // cleanup() runs after a failed test too.
    void init() { QCoreApplication::installTranslator(&m_translator); }
    void cleanup() { QCoreApplication::removeTranslator(&m_translator); }

    void aFailedTitleIsShownTranslatedAndLoggedInEnglish()
    {
        const QString outputs = m_dir.filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkpath(outputs));
        const QString source = m_dir.filePath(QStringLiteral("b.VOB"));
        // Long enough for the folder to be removed while the converter is still at work.
        writeFile(source, "duration=40 pace=25");
        const auto log = std::make_shared<ActivityLog>();
        ConvertEng engine;
        engine.setActivityLog(log);
        engine.setOutputFolder(outputs);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(QStringLiteral("-f mp4"));
        engine.setAutoDeinterlace(false);
        engine.addFile(source);
        engine.start();
        ConvertJob job;
        // Progress above zero shows that the job is under way. getCurrentJob() is asked first, so
        // percent is read only once it has filled job.
        waitFor([&] { return engine.getCurrentJob(job) && job.percent > 0; }, kRunTimeoutMs);
        QVERIFY(QDir(outputs).removeRecursively());
        waitFor([&engine] { return engine.hasEnded(); }, kRunTimeoutMs);

        // Fetched again: the copy filled while polling dates from the middle of the run and has no
        // final outcome.
        job = engine.jobs().first();
        // Built without a translation call, so it carries no mark. job.error has to equal it,
        // which puts the translating of the cause in describeOutcome(). Two marks are expected
        // there, one for the outcome's words and one for the cause.
        const QString english =
            QStringLiteral("The output folder %1 no longer exists").arg(outputs);
        QCOMPARE(job.outcome, JobOutcome::Failed);
        QCOMPARE(job.error, english);
        QCOMPARE(describeOutcome(job), QStringLiteral("» failed: » ") + english);

        QFile file(log->path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString logged = QString::fromUtf8(file.readAll());
        // The log numbers jobs from 1, while jobs() counts from 0. The check after it covers the
        // whole log, not only this job's line.
        QVERIFY2(logged.contains(QStringLiteral("Job 1: failed: ") + english), qPrintable(logged));
        QVERIFY2(!logged.contains(QStringLiteral("»")), qPrintable(logged));
    }

    // Where the converter's own words are the cause, they are shown as it gave them.
    void theConvertersWordsStayAsTheyAre()
    {
        const QString outputs = m_dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(outputs));
        const QString source = m_dir.filePath(QStringLiteral("a.VOB"));
        // Spaces separate the settings, so ~ stands for a space inside the message, which comes
        // back as "Unknown decoder 'xyz'".
        writeFile(source, "duration=4 pace=10 errors=Unknown~decoder~'xyz' status=1");
        ConvertEng engine;
        engine.setOutputFolder(outputs);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(QStringLiteral("-f mp4"));
        engine.setAutoDeinterlace(false);
        engine.addFile(source);
        engine.start();
        waitFor([&engine] { return engine.hasEnded(); }, kRunTimeoutMs);

        const ConvertJob job = engine.jobs().first();
        QCOMPARE(job.error, QStringLiteral("Unknown decoder 'xyz'"));
        // One mark only, before "failed": the cause is passed on untouched. The English variant
        // has none, although the translator is still installed.
        QCOMPARE(describeOutcome(job), QStringLiteral("» failed: Unknown decoder 'xyz'"));
        QCOMPARE(describeOutcomeInEnglish(job), QStringLiteral("failed: Unknown decoder 'xyz'"));
    }

    // A track's channels are shown in the user's language; the title the MP4 keeps is English.
    void trackTitlesInFilesStayEnglish()
    {
        const DvdAudioTrack track{QStringLiteral("en"), QStringLiteral("ac3"), 2, 0x80};
        QCOMPARE(channelsName(2), QStringLiteral("» stereo"));
        QCOMPARE(channelsName(4), QStringLiteral("» 4 channels"));
        // The same two channels that are marked when shown come out here as plain "stereo". The
        // codec named is the preset's aac, not the ac3 of the track on the disc.
        QCOMPARE(audioStreamTitle(track, AudioOutput{}, PresetAudio{QStringLiteral("aac"), {}, {}},
                                  false),
                 QStringLiteral("English, AAC stereo"));
    }

    // The queue's own cause is kept in English (its journal holds it) and shown translated.
    void aFailedEntrysOwnCauseIsShownTranslated()
    {
        QueueEntry entry;
        entry.state = QueueState::Failed;
        // Taken while the translator is installed and still unmarked: the cause is stored in
        // English and translated only when stateText() builds the line, which gives the second
        // mark.
        entry.cause = QueueEvents::nothingLeftText();
        QCOMPARE(entry.cause, QStringLiteral("nothing is left to convert"));
        QCOMPARE(entry.stateText(), QStringLiteral("» Failed: » nothing is left to convert"));
    }
};

QTEST_GUILESS_MAIN(ShownLanguageTest)
#include "tst_shownlanguage.moc"
