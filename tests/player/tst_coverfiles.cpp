/*
 * Checks that linkAsNewFile gives a file an additional, numbered name in a folder, passing over
 * names already held there, and that it returns an empty string when the folder is missing. Each
 * test works in a temporary folder of its own.
 */
#include "CoverFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// A chosen cover takes a name of its own: never one that a file or a link holds.
class CoverFilesTest final : public QObject
{
    Q_OBJECT

private slots:
    void takesTheFirstFreeNameAndNeverALink()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString frame = dir.filePath(QStringLiteral("frame.png"));
        QFile file(frame);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("picture") == 7);
        file.close();
        QFile taken(dir.filePath(QStringLiteral("Disc-1.png")));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.png"));
        // The link's target never exists, so a plain existence check, which follows links, would
        // call Disc-2.png free.
        QVERIFY(QFile::link(elsewhere, dir.filePath(QStringLiteral("Disc-2.png"))));

        const QString placed = linkAsNewFile(frame, dir.path(), QStringLiteral("Disc"));
        QCOMPARE(placed, dir.filePath(QStringLiteral("Disc-3.png")));
        QCOMPARE(QFileInfo(placed).size(), 7);
        QVERIFY(!QFileInfo::exists(elsewhere));
        // Still empty: the seven bytes of "picture" went to the new name only.
        QCOMPARE(QFileInfo(taken.fileName()).size(), 0);
    }

    void aMissingFolderGivesNoName()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString frame = dir.filePath(QStringLiteral("frame.png"));
        QFile file(frame);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(linkAsNewFile(frame, dir.filePath(QStringLiteral("missing")), "Disc").isEmpty());
    }
};

QTEST_GUILESS_MAIN(CoverFilesTest)
#include "tst_coverfiles.moc"
