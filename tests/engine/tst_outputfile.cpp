// A file on its way into the output folder: made new beside its name, moved onto it only as
// agreed, never through a link, listed in the run's record while it is under way.

#include "OutputFile.h"
#include "RunRecord.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Follows an output file from its hidden beginning to its final name, checking the folder, the
// bytes and the run's record at each stage. An OutputFile is opened for a target, written under a
// hidden name in the same folder, and then moved by place(), which reports Moved or Taken; one
// never placed disappears with its object. The tests share one temporary folder and look through
// all of it for hidden files, so each test has to leave none behind.
TestEnvironment environment;

// Lists the names that begin with a dot. QDir leaves hidden files out unless asked for them, and
// the files-only filter keeps "." and ".." from being listed.
QStringList hiddenFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// Reads the record of this very process, found by the run's identity in its file name. It is read
// afresh on each call, so tests can compare it before and after a step.
QString recordText()
{
    return QString::fromUtf8(readFile(environment.dataHome() +
                                      QStringLiteral("/Zudoz Evoridode/runs/") +
                                      RunRecord::identity() + QStringLiteral(".run")));
}

} // namespace

class OutputFileTest final : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, so that none goes on with a folder that could not be made.
    void init() { QVERIFY(m_dir.isValid()); }

    void aNewFileIsHiddenBesideItsNameAndListedUntilPlaced()
    {
        const QString target = m_dir.filePath(QStringLiteral("Film - Title 01.mp4"));
        OutputFile file(target);
        QVERIFY(file.isOpen());
        // The same folder means the same file system, which lets the finished file take its name
        // by a rename instead of a copy.
        QCOMPARE(QFileInfo(file.path()).absolutePath(), m_dir.path());
        QVERIFY(QFileInfo(file.path()).fileName().startsWith(QStringLiteral(".Film - Title 01.")));
        QVERIFY(file.path().contains(RunRecord::identity()));
        // The run's identity names the host, for runs of several machines in a shared folder.
        QVERIFY(RunRecord::identity().startsWith(QSysInfo::machineHostName().left(8)));
        QVERIFY(file.path().endsWith(QStringLiteral(".mp4")));
        QVERIFY(recordText().contains(file.path()));
        QVERIFY(file.write("pictures"));
        QCOMPARE(file.place(target, false), OutputFile::Placed::Moved);
        QCOMPARE(readFile(target), QByteArray("pictures"));
        // Searches for the bare title, which is part of both the hidden name and the final one, so
        // neither may remain in the record. The object is still alive here, so place() itself must
        // have taken the entry out.
        QVERIFY(!recordText().contains(QStringLiteral("Film - Title 01")));
        QCOMPARE(hiddenFiles(m_dir.path()), QStringList());
        QFile::remove(target);
    }

    void aFileNeverPlacedGoesWithIt()
    {
        QString temporary;
        {
            OutputFile file(m_dir.filePath(QStringLiteral("gone.mp4")));
            QVERIFY(file.write("x"));
            temporary = file.path();
            QVERIFY(QFileInfo::exists(temporary));
        }
        QVERIFY(!QFileInfo::exists(temporary));
        QVERIFY(!recordText().contains(temporary));
    }

    // What is at the name: kept unless replacing was agreed, and a link is replaced as a name,
    // never written through.
    void whatIsThereIsReplacedOnlyAsAgreed_data()
    {
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("replace");
        QTest::newRow("file kept") << false << false;
        QTest::newRow("file replaced") << false << true;
        QTest::newRow("link kept") << true << false;
        QTest::newRow("link replaced") << true << true;
    }

    void whatIsThereIsReplacedOnlyAsAgreed()
    {
        QFETCH(bool, link);
        QFETCH(bool, replace);
        const QString target = m_dir.filePath(QStringLiteral("taken.srt"));
        const QString elsewhere = m_dir.filePath(QStringLiteral("elsewhere.txt"));
        writeFile(elsewhere, "the user's notes");
        if (link)
            QVERIFY(QFile::link(elsewhere, target));
        else
            writeFile(target, "the user's subtitles");
        // Opened while the name is already taken: making the hidden file must neither fail nor
        // touch what is there. The decision falls in place(), by its second argument.
        OutputFile file(target);
        QVERIFY(file.write("new subtitles"));
        const OutputFile::Placed placed = file.place(target, replace);
        QCOMPARE(placed, replace ? OutputFile::Placed::Moved : OutputFile::Placed::Taken);
        // Holds in all four rows. Writing through the link would have changed this file, so it
        // shows that a replaced link was swapped as a name.
        QCOMPARE(readFile(elsewhere), QByteArray("the user's notes"));
        // A link remains in just one case, where it was there and replacing was not agreed. In
        // that case the content is not read again below, as reading the link would give the notes
        // already compared.
        QCOMPARE(QFileInfo(target).isSymLink(), link && !replace);
        if (replace)
            QCOMPARE(readFile(target), QByteArray("new subtitles"));
        else if (!link)
            QCOMPARE(readFile(target), QByteArray("the user's subtitles"));
        // After Taken the new content has not gone to its name, and the destructor would run only
        // after the folder is listed, so the hidden file is dropped by hand.
        file.remove();
        QCOMPARE(hiddenFiles(m_dir.path()), QStringList());
        QFile::remove(target);
        QFile::remove(elsewhere);
    }

    void aReplacedFileKeepsItsPermissions()
    {
        const QString target = m_dir.filePath(QStringLiteral("shared.mp4"));
        writeFile(target, "older");
        // 0640 is neither the usual 0644 of a new file nor the 0600 of a private one, so finding
        // it afterwards shows that it was carried over. A rename alone would bring the new file's
        // own mode along.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        OutputFile file(target);
        QVERIFY(file.write("newer"));
        QCOMPARE(file.place(target, true), OutputFile::Placed::Moved);
        struct stat facts;
        QVERIFY(::stat(QFile::encodeName(target).constData(), &facts) == 0);
        // st_mode also holds the kind of file; the mask keeps just the permission bits and the
        // set-id and sticky bits.
        QCOMPARE(facts.st_mode & 07777, mode_t(0640));
        QFile::remove(target);
    }

    void theHiddenNameOfALongNameFitsTheFileSystem()
    {
        // Each of these characters takes 2 bytes in UTF-8, so the name has 120 * 2 + 15 = 255
        // bytes, the most a name may have on common Linux file systems. The leading dot and the
        // run's identity would push the hidden name past that, so part of it has to give way while
        // the extension stays.
        const QString name = QString(120, QChar(0xe9)) + QStringLiteral(" - Title 01.mp4");
        OutputFile file(m_dir.filePath(name));
        QVERIFY2(file.isOpen(), qPrintable(file.error()));
        const QByteArray hidden = QFileInfo(file.path()).fileName().toUtf8();
        QVERIFY(hidden.size() <= OutputFile::kNameBytes);
        QVERIFY(hidden.endsWith(".mp4"));
        QVERIFY(QString::fromUtf8(hidden).toUtf8() == hidden); // cut at a character
    }

    // A copy with changes (chapters clipped, text tracks added) takes the place of the file made.
    void aChangedContentIsTakenFromItsCopy()
    {
        const QString target = m_dir.filePath(QStringLiteral("copied.mp4"));
        OutputFile made(target);
        QVERIFY(made.write("first"));
        // Both objects are made for the same target and are alive together, so their hidden names
        // have to differ.
        OutputFile copy(target);
        QVERIFY(copy.write("first, with chapters"));
        const QString copyPath = copy.path();
        QVERIFY(made.takeContentOf(copy));
        QVERIFY(!QFileInfo::exists(copyPath));
        // The content changes while made keeps its own path, so it can still be placed as though
        // it had been written directly.
        QCOMPARE(readFile(made.path()), QByteArray("first, with chapters"));
        QCOMPARE(made.place(target, false), OutputFile::Placed::Moved);
        QCOMPARE(readFile(target), QByteArray("first, with chapters"));
        QFile::remove(target);
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(OutputFileTest)
#include "tst_outputfile.moc"
