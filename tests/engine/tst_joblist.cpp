#include "ConvertEng.h"
#include "ConvertEngTestAccess.h"
#include "TitleFileWalk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

void touch(const QString &path)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The title files that a walk of root finds, relative to root.
QStringList walkedPaths(const QString &root, const QString &folder = QString())
{
    QStringList paths;
    walkTitleFiles(QStringLiteral(".VOB"), folder.isEmpty() ? root : folder,
                   [&](const QString &path) {
                       paths << path.mid(root.size() + 1);
                       return true;
                   });
    return paths;
}

void waitForEnd(const ConvertEng &engine)
{
    QTRY_VERIFY_WITH_TIMEOUT(engine.state() > EngineState::Stopping, 10000);
}

} // namespace

class JobListTest final : public QObject
{
    Q_OBJECT

private slots:
    void converterPathLiesInCoreBesideExecutable()
    {
        const QString expected =
            QCoreApplication::applicationDirPath() + QStringLiteral("/core/vevevevuv");
        QCOMPARE(ConvertEng::makeConverterPath(), expected);
        QCOMPARE(ConvertEng().converterPath(), expected);

        // The program file replaced while it runs, as by a rebuild or an upgrade.
        const QString program = QCoreApplication::applicationFilePath();
        const QString kept = program + QStringLiteral(".kept");
        QVERIFY(QFile::copy(program, kept));
        QVERIFY(QFile::remove(program));
        const QString pathAfterRemoval = ConvertEng::makeConverterPath();
        QVERIFY(QFile::rename(kept, program));
        QCOMPARE(pathAfterRemoval, expected);
    }

    void addFileTakesEachExactPathOnce()
    {
        ConvertEng engine;
        QVERIFY(engine.addFile(QStringLiteral("/dvd/VIDEO_TS/VTS_01_1.VOB")));
        QVERIFY(!engine.addFile(QStringLiteral("/dvd/VIDEO_TS/VTS_01_1.VOB")));
        QVERIFY(engine.addFile(QStringLiteral("/dvd/video_ts/VTS_01_1.VOB")));
        QCOMPARE(engine.jobCount(), 2);
        QCOMPARE(engine.jobs().at(1).index, 1);
        QVERIFY(engine.hasFile(QStringLiteral("/dvd/video_ts/VTS_01_1.VOB")));
        QVERIFY(!engine.hasFile(QStringLiteral("/dvd/VIDEO_TS/vts_01_1.vob")));
    }

    void scanKeepsTitleFilesInNameOrder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("title files, menus and the manager left out")
            << QStringList{"VIDEO_TS/VIDEO_TS.VOB", "VIDEO_TS/VTS_01_0.VOB",
                           "VIDEO_TS/VTS_01_2.VOB", "VIDEO_TS/VTS_01_1.VOB",
                           "VIDEO_TS/VTS_01_1.IFO", "VIDEO_TS/vts_01_3.vob",
                           "VIDEO_TS/VTS_01_4.Vob"}
            << QStringList{"VIDEO_TS/VTS_01_1.VOB", "VIDEO_TS/VTS_01_2.VOB",
                           "VIDEO_TS/VTS_01_4.Vob", "VIDEO_TS/vts_01_3.vob"};
        QTest::newRow("a copy in lower case")
            << QStringList{"video_ts/video_ts.vob", "video_ts/vts_01_0.vob",
                           "video_ts/vts_01_1.vob", "video_ts/vts_01_1.ifo"}
            << QStringList{"video_ts/vts_01_1.vob"};
        QTest::newRow("a folder whose name holds _TS.VOB hides its files")
            << QStringList{"X_TS.VOB/VTS_01_1.VOB", "A/VTS_02_1.VOB"}
            << QStringList{"A/VTS_02_1.VOB"};
        QTest::newRow("sub-folders are searched where the scan meets them")
            << QStringList{"A.VOB", "B/VTS_01_1.VOB", "B/C/VTS_03_1.VOB", "C.VOB", "B/VTS_01_2.VOB"}
            << QStringList{"A.VOB", "B/C/VTS_03_1.VOB", "B/VTS_01_1.VOB", "B/VTS_01_2.VOB",
                           "C.VOB"};
        QTest::newRow("a path ending in 0.VOB anywhere is left out")
            << QStringList{"DISC10.VOB", "DISC11.VOB"} << QStringList{"DISC11.VOB"};
        QTest::newRow("nothing to find") << QStringList{"readme.txt"} << QStringList{};
    }

    void scanKeepsTitleFilesInNameOrder()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        for (const QString &file : files)
            touch(dir.path() + QLatin1Char('/') + file);

        QCOMPARE(walkedPaths(dir.path()), expected);
    }

    void folderNamedLikeATitleIsAJobAndSearched()
    {
        QTemporaryDir dir;
        touch(dir.path() + QStringLiteral("/X.VOB/VTS_01_1.VOB"));
        QCOMPARE(walkedPaths(dir.path()), (QStringList{"X.VOB", "X.VOB/VTS_01_1.VOB"}));
    }

    void scanSurvivesSymbolicLinkLoops()
    {
        QTemporaryDir dir;
        touch(dir.path() + QStringLiteral("/A/VTS_01_1.VOB"));
        QVERIFY(
            QFile::link(dir.path() + QStringLiteral("/A"), dir.path() + QStringLiteral("/A/loop")));
        QVERIFY(QFile::link(dir.path(), dir.path() + QStringLiteral("/A/up")));
        QCOMPARE(walkedPaths(dir.path()), QStringList{"A/VTS_01_1.VOB"});
    }

    void scanDoesNotFollowLinksToFolders()
    {
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        touch(dir.path() + QStringLiteral("/A/VTS_01_1.VOB"));
        touch(elsewhere.path() + QStringLiteral("/B/VTS_02_1.VOB"));
        touch(elsewhere.path() + QStringLiteral("/VTS_03_1.VOB"));
        QVERIFY(QFile::link(elsewhere.path() + QStringLiteral("/B"),
                            dir.path() + QStringLiteral("/A/B")));
        QVERIFY(QFile::link(elsewhere.path() + QStringLiteral("/VTS_03_1.VOB"),
                            dir.path() + QStringLiteral("/A/VTS_03_1.VOB")));
        QCOMPARE(walkedPaths(dir.path()), (QStringList{"A/VTS_01_1.VOB", "A/VTS_03_1.VOB"}));
    }

    void scanOfMissingOrUnreadableFolderAddsNothing()
    {
        QTemporaryDir dir;
        QVERIFY(walkedPaths(dir.path(), dir.path() + QStringLiteral("/missing")).isEmpty());

        if (geteuid() != 0) { // root reads any folder
            touch(dir.path() + QStringLiteral("/locked/VTS_01_1.VOB"));
            QFile::setPermissions(dir.path() + QStringLiteral("/locked"), QFileDevice::WriteOwner);
            QVERIFY(walkedPaths(dir.path(), dir.path() + QStringLiteral("/locked")).isEmpty());
            QFile::setPermissions(dir.path() + QStringLiteral("/locked"),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ExeOwner);
        }
    }

    void longPathsAreKeptWhole()
    {
        QTemporaryDir dir;
        QString path = dir.path();
        while (path.size() < 300)
            path += QStringLiteral("/") + QString(100, QLatin1Char('d'));
        path += QStringLiteral("/VTS_01_1.VOB");
        touch(path);
        QCOMPARE(walkedPaths(dir.path()), QStringList{path.mid(dir.path().size() + 1)});
        QVERIFY(path.size() > 300);
    }

    void setProgressClampsAndIgnoresBadIndexes()
    {
        ConvertEng engine;
        engine.addFile(QStringLiteral("/a.VOB"));
        const struct
        {
            int index, percent, stored;
        } cases[] = {{0, -5, 0}, {0, 250, 100}, {0, 42, 42}, {1, 77, 42}, {-1, 77, 42}};
        for (const auto &c : cases) {
            engine.setProgress(c.index, c.percent);
            QCOMPARE(engine.jobs().first().percent, c.stored);
        }
    }

    void currentJobIsCopiedOnlyWhileOneIsCurrent()
    {
        ConvertEng engine;
        ConvertJob out;
        out.sourcePath = QStringLiteral("untouched");
        QVERIFY(!engine.getCurrentJob(out));
        QCOMPARE(out.sourcePath, QStringLiteral("untouched"));

        engine.addFile(QStringLiteral("/a.VOB"));
        engine.addFile(QStringLiteral("/b.VOB"));
        engine.setProgress(1, 30);
        ConvertEngTestAccess::setCurrent(engine, 1, 0);
        QVERIFY(engine.getCurrentJob(out));
        QCOMPARE(out.index, 1);
        QCOMPARE(out.sourcePath, QStringLiteral("/b.VOB"));
        QCOMPARE(out.percent, 30);
    }

    void clearJobsEmptiesEverythingButTheSettings()
    {
        ConvertEng engine;
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.addFile(QStringLiteral("/a.VOB"));
        ConvertEngTestAccess::setCurrent(engine, 0, 0);
        QVERIFY(engine.clearJobs());
        QVERIFY(engine.jobs().isEmpty());
        ConvertJob out;
        QVERIFY(!engine.getCurrentJob(out));
        QCOMPARE(engine.makeOutputPath(QStringLiteral("/a.VOB")), QStringLiteral("/a.mp4"));
        QCOMPARE(engine.state(), EngineState::Idle);
        QVERIFY(engine.addFile(QStringLiteral("/a.VOB")));
    }

    void emptyListFinishesAtOnceAndCanStartAgain()
    {
        ConvertEng engine;
        QCOMPARE(engine.state(), EngineState::Idle);
        QVERIFY(engine.start());
        waitForEnd(engine);
        QCOMPARE(engine.state(), EngineState::Finished);
        ConvertJob out;
        QVERIFY(!engine.getCurrentJob(out));
        QVERIFY(engine.start());
        waitForEnd(engine);
        QCOMPARE(engine.state(), EngineState::Finished);
    }

    void stopRequestChangesOnlyARunningEngine()
    {
        ConvertEng engine;
        QVERIFY(!engine.requestStop());
        QCOMPARE(engine.state(), EngineState::Idle);
        ConvertEngTestAccess::setState(engine, EngineState::Running);
        QVERIFY(engine.requestStop());
        QCOMPARE(engine.state(), EngineState::Stopping);
        ConvertEngTestAccess::setState(engine, EngineState::Finished);
        QVERIFY(!engine.requestStop());
        QCOMPARE(engine.state(), EngineState::Finished);
    }
};

QTEST_GUILESS_MAIN(JobListTest)
#include "tst_joblist.moc"
