/*
 * Copies DVD titles from an ISO image to files with copyTitle and checks that the converter would
 * take in the same bytes from either. One mixed disc is authored, imaged and read before the
 * tests, which share its path and structure. Each test opens a sector source for the title's title
 * set, copies through it and then examines the copy, its index file or the reported error. Tests
 * that finish a copy remove it again, so the shared folder starts clean for the next one.
 */
#include "TitleCopy.h"

#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "LibDvdSectorSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The title as the converter takes it in, read through the reader from sectors.
QByteArray titleStream(SectorSource &sectors, const DvdTitle &title)
{
    // The reader signals the end of the title with an empty part, which ends the loop.
    DvdTitleReader reader(sectors, title);
    QByteArray stream;
    for (QByteArray part = reader.next(); !part.isEmpty(); part = reader.next())
        stream += part;
    return stream;
}

} // namespace

class TitleCopyTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_image;
    // Filled by initTestCase and only read afterwards; the tests take their titles, cells and
    // sector numbers from it.
    DvdDisc m_disc;

    QString copyPath(int title) const { return newCopyPath(m_dir.path(), title); }

private slots:
    void initTestCase()
    {
        const QString folder = m_dir.filePath(QStringLiteral("dvd"));
        QVERIFY(authorDvd(folder, mixedDisc(), m_dir.path()));
        m_image = m_dir.filePath(QStringLiteral("shelf.iso"));
        QVERIFY(makeIsoImage(m_image, folder, QStringLiteral("SHELF")));
        const DvdReadResult read = LibDvdStructureReader().read(m_image);
        QVERIFY2(read.ok(), qPrintable(read.error));
        m_disc = read.disc;
        QCOMPARE(m_disc.titles.size(), 3);
    }

    // Each title of both title sets: the copy holds the sectors the reader took, and the reader
    // takes the same title in from the copy as from the image.
    void theCopysSectorsAreTheTitles()
    {
        for (const DvdTitle &title : std::as_const(m_disc.titles)) {
            // A source is opened for one title set, so each title needs its own.
            LibDvdSectorSource image(m_image, title.titleSet);
            QVERIFY(image.error().isEmpty());
            const QString path = copyPath(title.number);
            const TitleCopyResult copied = copyTitle(image, title, 1, path);
            QVERIFY2(copied.ok, qPrintable(copied.error));
            QCOMPARE(copied.skipped, 0);
            QVERIFY(copied.sectorsRead > 0);
            // The copy is nothing but the sectors read, back to back; what describes them lies in
            // the separate index file.
            QCOMPARE(QFileInfo(path).size(), copied.sectorsRead * kDvdSectorSize);
            QVERIFY(copyIsIntact(path));

            CopiedTitleSectors copy(path);
            QVERIFY(copy.error().isEmpty());
            // The copy answers with the image's sector count although it holds one title, so the
            // title's original sector numbers stay valid on it.
            QCOMPARE(copy.sectorCount(), image.sectorCount());
            const QByteArray fromImage = titleStream(image, title);
            // With sectorsRead known to be above zero, this rules out two empty streams passing as
            // equal below.
            QCOMPARE(fromImage.size(), copied.sectorsRead * kDvdSectorSize);
            QVERIFY(titleStream(copy, title) == fromImage);

            removeCopy(path);
            QVERIFY(!QFile::exists(path));
            QVERIFY(!copyIsIntact(path));
        }
    }

    void sectorsOutsideTheCopyCannotBeRead()
    {
        const DvdTitle &title = m_disc.titles.at(0);
        LibDvdSectorSource image(m_image, title.titleSet);
        const QString path = copyPath(title.number);
        QVERIFY(copyTitle(image, title, 1, path).ok);
        CopiedTitleSectors copy(path);
        unsigned char sector[kDvdSectorSize];
        const uint32_t first = title.cells.first().firstSector;
        QVERIFY(copy.read(first, 1, sector));
        QVERIFY(!copy.read(title.cells.last().lastSector + 1, 1, sector));
        // Two sectors from lastSector start inside the copy and end one past it; a range that is
        // only partly held is refused as a whole.
        QVERIFY(!copy.read(title.cells.last().lastSector, 2, sector));
        removeCopy(path);
    }

    void aCopyCutShortIsNotTakenForAWholeOne()
    {
        const DvdTitle &title = m_disc.titles.at(0);
        LibDvdSectorSource image(m_image, title.titleSet);
        const QString path = copyPath(title.number);
        QVERIFY(copyTitle(image, title, 1, path).ok);
        QFile copy(path);
        // Cutting exactly one sector keeps the size a multiple of kDvdSectorSize, so the loss
        // shows only against the length the copy should have.
        QVERIFY(copy.resize(copy.size() - kDvdSectorSize));
        QVERIFY(!copyIsIntact(path));
        QVERIFY(!CopiedTitleSectors(path).error().isEmpty());
        // A copy without its index must not pass as intact either.
        QFile::remove(path + QStringLiteral(".index"));
        QVERIFY(!copyIsIntact(path));
        removeCopy(path);
    }

    void aStoppedCopyLeavesNothing()
    {
        const DvdTitle &title = m_disc.titles.at(0);
        LibDvdSectorSource image(m_image, title.titleSet);
        const QString path = copyPath(title.number);
        // The flag is set before the call, so the outcome does not depend on timing. A stop is
        // told apart from a failure by ok being false with an empty error.
        const std::atomic<bool> stop{true};
        const TitleCopyResult copied = copyTitle(image, title, 1, path, &stop);
        QVERIFY(!copied.ok);
        QVERIFY(copied.error.isEmpty());
        QVERIFY(!QFile::exists(path));
        QVERIFY(!QFile::exists(path + QStringLiteral(".index")));
    }

    void theFreeSpaceIsCheckedFirst()
    {
        QCOMPARE(copySpaceProblem(m_dir.path(), 1, QStringLiteral("title 1")), QString());
        // The shift gives 2^60, about 1.15 × 10^18, far beyond the free space of a test machine.
        // The cast matters, as shifting a 32-bit int by 60 is undefined.
        const QString problem =
            copySpaceProblem(m_dir.path(), qint64(1) << 60, QStringLiteral("title 1"));
        // Only the start and end of the message are compared, because the free space named between
        // them differs by machine.
        QVERIFY2(problem.startsWith(QStringLiteral("Not enough free space in \"%1\" to copy "
                                                   "title 1 from the disc: it needs ")
                                        .arg(m_dir.path())),
                 qPrintable(problem));
        QVERIFY(problem.endsWith(QStringLiteral(" is free.")));
    }
};

QTEST_GUILESS_MAIN(TitleCopyTest)
#include "tst_titlecopy.moc"
