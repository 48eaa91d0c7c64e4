// The checks every front end's run shares: the output folder, its free space for the titles at
// the preset's rate, and what a run chose of a title that the title lacks.

#include "OpticalDrives.h"
#include "RunChecks.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Calls the shared check functions directly, with no run behind them. The test functions and their
// data rows share one temporary folder, so what a row makes there is still present for later rows.
class RunChecksTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Each row names a folder, whether the check may make it, the problem expected, and whether a
    // folder stands there once the check has returned.
    void theOutputFolderIsCheckedTheSameForEveryRun_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("make");
        QTest::addColumn<FolderProblem>("problem");
        QTest::addColumn<bool>("existsAfter");
        QTest::newRow("none named") << "" << true << FolderProblem::Invalid << false;
        QTest::newRow("a folder") << "out" << false << FolderProblem::None << true;
        // With make off, a missing folder is reported and nothing is created; the next row shows
        // the same case with make on, where both missing levels are made.
        QTest::newRow("missing, offered") << "new/out" << false << FolderProblem::Missing << false;
        QTest::newRow("missing, made") << "made/out" << true << FolderProblem::None << true;
        QTest::newRow("a file") << "file" << true << FolderProblem::Invalid << false;
        QTest::newRow("under a file") << "file/out" << true << FolderProblem::CannotBeMade << false;
        // Permission bits let root write anywhere; no file can be made here even by root.
        QTest::newRow("not writable") << "/proc" << false << FolderProblem::NotWritable << true;
    }
    void theOutputFolderIsCheckedTheSameForEveryRun()
    {
        QFETCH(QString, folder);
        QFETCH(bool, make);
        QFETCH(FolderProblem, problem);
        QFETCH(bool, existsAfter);
        writeFile(m_dir.filePath(QStringLiteral("file")), "x");
        QDir().mkpath(m_dir.filePath(QStringLiteral("out")));
        // The empty name has to stay empty, because filePath() would turn it into the temporary
        // folder itself, which exists and would pass. Absolute names such as /proc are used as
        // they stand.
        if (!folder.isEmpty() && !folder.startsWith(QLatin1Char('/')))
            folder = m_dir.filePath(folder);
        QCOMPARE(outputFolderProblem(folder, make), problem);
        // Looked up after the check, since the check itself may have made the folder.
        QCOMPARE(QFileInfo(folder).isDir(), existsAfter);
        QCOMPARE(folderProblemText(problem, folder).isEmpty(), problem == FolderProblem::None);
    }

    void anOutputFolderOnAnOpticalDriveIsRefused()
    {
        const QString root = m_dir.filePath(QStringLiteral("system"));
        const QString mounted = m_dir.filePath(QStringLiteral("disc"));
        QDir().mkpath(mounted);
        // SCSI type 5 marks sr0 as an optical drive. Its device number 11:0 has to match the one
        // in the mountinfo line below, which ties the mounted folder to this drive.
        writeFile(root + "/sys/block/sr0/device/type", "5\n");
        writeFile(root + "/sys/block/sr0/dev", "11:0\n");
        writeFile(root + "/proc/self/mountinfo",
                  "36 25 11:0 / " + mounted.toUtf8() + " ro - iso9660 /dev/sr0 ro\n");
        setSystemRoot(root);
        // The folder exists and can be written to, so the drive is the one reason left to refuse
        // it.
        const FolderProblem problem = outputFolderProblem(mounted, true);
        // Put back before the comparisons: QCOMPARE leaves the function when it fails, and later
        // tests would then still read the made-up system tree.
        setSystemRoot(QString());
        QCOMPARE(problem, FolderProblem::OnOpticalDrive);
        QVERIFY(folderProblemText(problem, mounted).contains(QStringLiteral("optical drive")));
    }

    void theSpaceNeededFollowsThePresetsRate()
    {
        // A 64-bit type, since the century used below comes to 3,153,600,000 seconds, more than a
        // 32-bit int holds.
        const qint64 oneHour = 3600;
        const qint64 rated = outputBytesNeeded(oneHour, QStringLiteral("-b:v 1500k -b:a 128k"));
        // 1628 kbit/s for an hour is about 733 MB; the margin adds a fifth and some room.
        QVERIFY(rated > 733'000'000 && rated < 1'000'000'000);
        // A quality-based preset is reckoned at a rate a DVD's pictures rarely pass.
        const qint64 quality = outputBytesNeeded(oneHour, QStringLiteral("-crf 20 -c:a aac"));
        QVERIFY(quality > rated * 4);
        // Ten seconds at 1500 kbit/s are under 2 MB before the margin; an empty text means that
        // there is room.
        QCOMPARE(outputSpaceProblem(m_dir.path(), 10, QStringLiteral("-b:v 1500k")), QString());
        // A century of films fills any disk this test runs on.
        const QString full =
            outputSpaceProblem(m_dir.path(), oneHour * 24 * 365 * 100, QStringLiteral("-b:v 9M"));
        QVERIFY2(full.startsWith(QStringLiteral("Not enough free space")), qPrintable(full));
    }

    // Track choices count from 0 but are named from 1: index 2 is reported as audio track 3.
    // Angles and chapters already count from 1 and are named unchanged.
    void aChoiceTheTitleLacksIsNamed_data()
    {
        QTest::addColumn<TitleChoices>("choices");
        QTest::addColumn<QString>("named");
        TitleChoices fine;
        fine.audioTracks = {0, 1};
        fine.subtitles = SubtitleMode::Burn;
        fine.burnTrack = 0;
        QTest::newRow("all there") << fine << "";
        TitleChoices audio = fine;
        audio.audioTracks = {0, 2};
        QTest::newRow("audio") << audio << "title 3 has no audio track 3";
        TitleChoices subtitle = fine;
        subtitle.burnTrack = 1;
        QTest::newRow("subtitle") << subtitle << "title 3 has no subtitle track 2";
        TitleChoices kept = subtitle;
        kept.subtitles = SubtitleMode::Keep; // every track kept: no one track is asked for
        QTest::newRow("subtitles kept") << kept << "";
        TitleChoices angle = fine;
        angle.angle = 2;
        QTest::newRow("angle") << angle << "title 3 has no angle 2";
        TitleChoices chapters = fine;
        chapters.chapters = {2, 4};
        QTest::newRow("chapters") << chapters
                                  << "title 3 has no chapter 4: its chapters are 1 to 3";
        // The row above keeps its own copy, so the same variable can serve for the range that ends
        // exactly on the last chapter.
        chapters.chapters = {2, 3};
        QTest::newRow("the last chapters") << chapters << "";
    }
    void aChoiceTheTitleLacksIsNamed()
    {
        QFETCH(TitleChoices, choices);
        QFETCH(QString, named);
        DvdTitle title;
        title.number = 3;
        title.audio.resize(2);
        title.subtitles.resize(1);
        // Three starts make chapters 1 to 3, the range that the chapter message quotes.
        title.chapterStarts = {0, 60, 120};
        QCOMPARE(choiceOutOfRange(title, choices), named);
    }
};

QTEST_GUILESS_MAIN(RunChecksTest)
#include "tst_runchecks.moc"
