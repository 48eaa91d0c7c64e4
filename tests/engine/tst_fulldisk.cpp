// A real conversion into a folder that fills up: the title fails with the folder and its free
// space as the cause, and leaves nothing behind. It needs a small file system of its own, which
// only root can mount.

#include "ConvertEng.h"
#include "DvdFixture.h"
#include "TestEnvironment.h"
#include "WaitFor.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

namespace {

TestEnvironment environment;

constexpr int kRunTimeoutMs = 120000;

} // namespace

// Qt Test calls initTestCase first and cleanupTestCase last, even when the first one skips; the
// folder and the mounted flag carry the state between them.
class FullDiskTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;
    // Set only once mount has succeeded, so a skipped run never unmounts a plain folder.
    bool m_mounted = false;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A skip inside initTestCase skips the test below as well, so other users get no failure.
        if (geteuid() != 0)
            QSKIP("a small tmpfs for the full disk can only be mounted by root");
        m_folder = m_dir.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(m_folder));
        // Far less than the conversion writes.
        if (mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0, "size=128k") != 0)
            QSKIP(qPrintable(QStringLiteral("a tmpfs cannot be mounted here: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        m_mounted = true;
    }

    void cleanupTestCase()
    {
        // The mount has to go before m_dir is destroyed, since a mount point cannot be removed.
        // MNT_DETACH takes it out of the tree even if something still holds it open.
        if (m_mounted)
            umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }

    void aFullDiskIsTheCause()
    {
        // The source lies beside the mounted folder, not in it, so it takes none of the 128k.
        const QString source = m_dir.filePath(QStringLiteral("VTS_01_1.VOB"));
        QProcess ffmpeg;
        // Both lavfi inputs are endless; -t 3 is what ends the file.
        ffmpeg.start(ffmpegProgram(), {"-nostdin", "-v",    "error", "-y",
                                       "-f",       "lavfi", "-i",    "testsrc=size=720x480:rate=25",
                                       "-f",       "lavfi", "-i",    "sine",
                                       "-t",       "3",     "-c:v",  "mpeg2video",
                                       "-b:v",     "8M",    "-c:a",  "mp2",
                                       "-f",       "vob",   source});
        QVERIFY(ffmpeg.waitForFinished(kRunTimeoutMs) && ffmpeg.exitCode() == 0);

        ConvertEng engine;
        engine.setOutputFolder(m_folder);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(QStringLiteral("-f mp4 -c:v mpeg4 -q:v 1 -c:a aac"));
        engine.setAutoDeinterlace(false);
        engine.addFile(source);
        engine.start();
        waitFor([&engine] { return engine.hasEnded(); }, kRunTimeoutMs);

        const ConvertJob job = engine.jobs().first();
        QCOMPARE(job.outcome, JobOutcome::Failed);
        // The path goes into a pattern, so its special characters are escaped. With 128k in total,
        // the free space shows as 0 MB.
        const QRegularExpression full(
            QStringLiteral("^The output folder %1 is full \\(0 MB free\\)$")
                .arg(QRegularExpression::escape(m_folder)));
        QVERIFY2(full.match(job.error).hasMatch(), qPrintable(job.error));
        // Hidden files are listed too, so a partial output under a dot name would also fail the
        // test.
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(FullDiskTest)
#include "tst_fulldisk.moc"
