// The folders of a library name are made inside the output folder and never through a link.

#include "OutputFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Makes the folders an output's path asks for below a chosen output folder, and checks that links,
// plain files and climbing names cannot lead outside it. makeFoldersInside() creates what is
// missing and enters what is there, or returns false with a message, while keptOutputName()
// reduces a name to the part that may be used. Each test starts from two empty folders, the output
// folder and one elsewhere that links point to and that must stay empty.
class OutputFoldersTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_out;
    QString m_elsewhere;

private slots:
    void init()
    {
        m_out = m_dir.filePath(QStringLiteral("out"));
        m_elsewhere = m_dir.filePath(QStringLiteral("elsewhere"));
        // The temporary folder lasts for the whole class, and this runs before each test and each
        // data row. Without the removal, a link or file left by one row would stand in the way of
        // the next.
        QDir(m_out).removeRecursively();
        QDir(m_elsewhere).removeRecursively();
        QVERIFY(QDir().mkpath(m_out) && QDir().mkpath(m_elsewhere));
    }

    void foldersAreMadeOnTheWay()
    {
        QString error;
        const QString output = m_out + QStringLiteral("/Show/Season 02/Show S02E05.mp4");
        QVERIFY2(makeFoldersInside(m_out, output, &error), qPrintable(error));
        QVERIFY(QFileInfo(m_out + QStringLiteral("/Show/Season 02")).isDir());
        // The folders are made but not the file, which is left to whoever writes it.
        QVERIFY(!QFileInfo::exists(output));
        // Made already: entered as it is.
        QVERIFY2(makeFoldersInside(m_out, output, &error), qPrintable(error));
        // A name without folders is fine too: there is nothing to make below the output folder.
        QVERIFY(makeFoldersInside(m_out, m_out + QStringLiteral("/plain.mp4"), &error));
    }

    void aLinkIsNotFollowed_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("first folder") << QStringLiteral("Show/Season 01/Show S01E01.mp4");
        QTest::newRow("deeper folder") << QStringLiteral("Film/extras/Film - Title 02.mp4");
    }

    void aLinkIsNotFollowed()
    {
        QFETCH(QString, path);
        // Takes the path without its file name: "Show/Season 01/Show S01E01.mp4" has two slashes,
        // so sections 0 to 1 give "Show/Season 01". That folder becomes the link, while its parent
        // is made as a real folder on the next line.
        const QString linked = m_out + u'/' + path.section(u'/', 0, path.count(u'/') - 1);
        QVERIFY(QDir().mkpath(QFileInfo(linked).path()));
        QVERIFY(QFile::link(m_elsewhere, linked));
        QString error;
        QVERIFY(!makeFoldersInside(m_out, m_out + u'/' + path, &error));
        QVERIFY2(error.contains(QStringLiteral("is not a folder")), qPrintable(error));
        // The refusal must come before anything is made, or a folder could already have appeared
        // at the far end of the link.
        QCOMPARE(QDir(m_elsewhere).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    void aFileInTheWayIsNotAFolder()
    {
        QFile file(m_out + QStringLiteral("/Film"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QString error;
        QVERIFY(!makeFoldersInside(m_out, m_out + QStringLiteral("/Film/Film.mp4"), &error));
        // The message names the folder as seen from the output folder, not by its full path.
        QCOMPARE(error, QStringLiteral("\"Film\" in the output folder is not a folder"));
    }

    void namesAreKeptInsideTheOutputFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kept");
        QTest::newRow("file name") << "Main feature.mp4"
                                   << "Main feature.mp4";
        QTest::newRow("library path") << "Film (2003)/Film (2003).mp4"
                                      << "Film (2003)/Film (2003).mp4";
        // A name that climbs loses all its folders and not just the "..", so "etc" goes too and
        // the bare file name is left. An absolute path is treated alike, while an ordinary library
        // path keeps its folder.
        QTest::newRow("climbing") << "../../etc/passwd"
                                  << "passwd";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "passwd";
    }

    void namesAreKeptInsideTheOutputFolder()
    {
        QFETCH(QString, name);
        // Compares the result with the column "kept" of the current row, so that column needs no
        // fetching.
        QTEST(keptOutputName(name), "kept");
    }
};

QTEST_GUILESS_MAIN(OutputFoldersTest)
#include "tst_outputfolders.moc"
