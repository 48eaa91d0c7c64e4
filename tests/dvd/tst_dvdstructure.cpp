/*
 * Checks what LibDvdStructureReader reports for a DVD given as a folder, as its VIDEO_TS folder or
 * as an ISO image. One small disc is authored before the tests run, and the other fixtures are
 * derived from it or written beside it in one temporary folder. The damage cases are table driven:
 * a row's name selects a branch in makeBadSource, which builds the source just before it is read.
 * A source with no usable title must give an error, while damage to one title set must cost only
 * that set's titles. The authored disc itself must stay untouched, because later tests copy it
 * again.
 */
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "LibDvdSectorSource.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads the four bytes from at, most significant first, so 00 00 01 ba gives 0x1ba. The caller
// must make sure that four bytes are there.
quint32 bigEndian32(const QByteArray &bytes, qsizetype at)
{
    quint32 value = 0;
    // The cast to quint8 matters where char is signed: a byte of 0x80 would otherwise widen to
    // 0xffffff80 and overwrite the higher bytes already gathered.
    for (qsizetype i = at; i < at + 4; ++i)
        value = value << 8 | quint8(bytes.at(i));
    return value;
}

// The 16 colours of a title set's first program chain, read straight from its IFO bytes.
QList<uint32_t> firstChainPalette(const QString &ifo)
{
    QFile file(ifo);
    // An empty list cannot equal a palette of 16 colours, so an IFO that does not open makes the
    // comparison in readsTitles fail.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The word at 0xcc counts sectors of 2048 bytes, so a value of 2 puts the table at byte 4096.
    const qsizetype chainTable = qsizetype(bigEndian32(bytes, 0xcc)) * 2048;
    // The table has an 8-byte header, and the chain's start is the second word of the first entry,
    // hence 12. That start counts from the table, not from the file.
    const qsizetype chain = chainTable + bigEndian32(bytes, chainTable + 12);
    QList<uint32_t> palette;
    for (int i = 0; i < 16; ++i)
        palette.append(bigEndian32(bytes, chain + 0xa4 + 4 * i));
    return palette;
}

} // namespace

class DvdStructureTest final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the other slots and skips them if it fails. The folder has to exist
    // before the image, which is made from it.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_dvd = m_work.path() + QStringLiteral("/Holiday Film");
        QVERIFY(authorDvd(m_dvd, mixedDisc(), m_work.path()));
        m_image = m_work.path() + QStringLiteral("/film.iso");
        QVERIFY(makeIsoImage(m_image, m_dvd, QStringLiteral("HOLIDAY_2024")));
    }

    // The VIDEO_TS row expects the name of the folder above it as the label. The image row expects
    // the volume name given to makeIsoImage, not the file name.
    void readsTitles_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("label");
        QTest::newRow("folder") << QStringLiteral("/Holiday Film") << "Holiday Film";
        QTest::newRow("VIDEO_TS") << QStringLiteral("/Holiday Film/VIDEO_TS") << "Holiday Film";
        QTest::newRow("image") << QStringLiteral("/film.iso") << "HOLIDAY_2024";
    }

    void readsTitles()
    {
        QFETCH(QString, source);
        QFETCH(QString, label);
        const DvdReadResult result = LibDvdStructureReader().read(m_work.path() + source);
        QVERIFY2(result.ok(), qPrintable(result.error));
        const DvdDisc &disc = result.disc;
        QCOMPARE(disc.label, label);
        QCOMPARE(disc.source, m_work.path() + source);
        QCOMPARE(disc.titles.size(), 3);
        // The index counts from 0, so this is title number 1, which at 12 s is also longer than
        // the others at 2 s and 3 s.
        QCOMPARE(disc.mainTitleIndex(), 0);

        const DvdTitle &film = disc.titles.at(0);
        QCOMPARE(film.number, 1);
        QCOMPARE(film.titleSet, 1);
        QCOMPARE(film.titleInSet, 1);
        QVERIFY2(qAbs(film.seconds - 12) <= 0.1, qPrintable(QString::number(film.seconds)));
        QCOMPARE(film.chapterStarts.size(), 3);
        // The chapters are 4 s each, so they start near 0, 4 and 8 s; encoded lengths need not hit
        // these exactly.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(qAbs(film.chapterStarts.at(i) - 4 * i) <= 0.1,
                     qPrintable(QString::number(film.chapterStarts.at(i))));
        QCOMPARE(film.cells.size(), 3);
        QCOMPARE(film.angles, 1);
        QCOMPARE(film.standard, QStringLiteral("NTSC"));
        QCOMPARE(film.aspect, QStringLiteral("4:3"));
        QVERIFY(qAbs(film.fps - 29.97) < 0.01);
        QCOMPARE(film.width, 720);
        QCOMPARE(film.height, 480);
        QCOMPARE(film.audio.size(), 1);
        QCOMPARE(film.audio.at(0).language, QStringLiteral("en"));
        QCOMPARE(film.audio.at(0).codec, QStringLiteral("ac3"));
        QCOMPARE(film.audio.at(0).channels, 2);
        QCOMPARE(film.audio.at(0).streamId, 0x80);
        QVERIFY(film.subtitles.isEmpty());
        // The expected colours come straight from the IFO bytes, so a mistake in the reader cannot
        // also slip into the expectation.
        QCOMPARE(film.palette, firstChainPalette(m_dvd + QStringLiteral("/VIDEO_TS/VTS_01_0.IFO")));

        const DvdTitle &extra = disc.titles.at(1);
        QCOMPARE(extra.titleSet, 1);
        QCOMPARE(extra.titleInSet, 2);
        QVERIFY(qAbs(extra.seconds - 2) <= 0.1);
        QCOMPARE(extra.chapterStarts, QList<double>{0});
        // The title set's second title lies behind the first one's cells.
        QVERIFY(extra.cells.first().firstSector > film.cells.last().lastSector);

        // Numbers run across the disc but restart within a set: title 3 is the first title of set
        // 2, as title 2 was the second of set 1.
        const DvdTitle &wide = disc.titles.at(2);
        QCOMPARE(wide.number, 3);
        QCOMPARE(wide.titleSet, 2);
        QCOMPARE(wide.titleInSet, 1);
        QVERIFY(qAbs(wide.seconds - 3) <= 0.1);
        QCOMPARE(wide.aspect, QStringLiteral("16:9"));
        QCOMPARE(wide.audio.size(), 2);
        QCOMPARE(wide.audio.at(0).language, QStringLiteral("de"));
        QCOMPARE(wide.audio.at(0).streamId, 0x80);
        QCOMPARE(wide.audio.at(1).language, QStringLiteral("fr"));
        QCOMPARE(wide.audio.at(1).streamId, 0x81);
    }

    // Each case damages a copy of the folder or gives a source that is no DVD; the reason names
    // the source.
    void reportsUnreadableSources_data()
    {
        // The name is both the path below the work folder and the key for makeBadSource. A row
        // without a branch there gets no fixture, which "missing" relies on.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "does not exist";
        QTest::newRow("no VIDEO_TS") << "empty"
                                     << "holds no VIDEO_TS folder";
        QTest::newRow("garbage title table") << "garbage-vmg"
                                             << "title table (VIDEO_TS.IFO) is damaged";
        QTest::newRow("truncated title table") << "truncated-vmg"
                                               << "title table (VIDEO_TS.IFO) is damaged";
        QTest::newRow("title table at the file's end") << "vmg-table-at-end"
                                                       << "title table (VIDEO_TS.IFO) is damaged";
        // With both title sets damaged no title is left, so the read must fail as a whole instead
        // of listing the titles as unreadable.
        QTest::newRow("every title set garbage") << "garbage-every-vts"
                                                 << "VTS_01_0.IFO is damaged";
        QTest::newRow("no title table") << "no-vmg"
                                        << "holds no VIDEO_TS.IFO";
        QTest::newRow("image of no DVD") << "data.iso"
                                         << "holds no VIDEO_TS.IFO";
        QTest::newRow("truncated image") << "truncated.iso"
                                         << "is a truncated DVD image";
        QTest::newRow("tiny file") << "tiny.iso"
                                   << "is not a DVD image";
        QTest::newRow("character device") << "/dev/null"
                                          << "neither a DVD folder";
    }

    void reportsUnreadableSources()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        // An absolute name such as /dev/null is taken as it is; the others are placed in the work
        // folder.
        const QString source =
            name.startsWith(QLatin1Char('/')) ? name : m_work.path() + '/' + name;
        makeBadSource(name, source);
        const DvdReadResult result = LibDvdStructureReader().read(source);
        QVERIFY(!result.ok());
        // Only part of the message is compared, so its wording may change around the reason and
        // the source path. It must stay on one line, though.
        QVERIFY2(result.error.contains(reason), qPrintable(result.error));
        QVERIFY2(result.error.contains(source), qPrintable(result.error));
        QVERIFY(!result.error.contains(QLatin1Char('\n')));
        QVERIFY(result.disc.titles.isEmpty());
    }

    // A title that its title set does not hold is listed apart with the cause; the others stay.
    void listsTheReadableTitlesOfAPartlyDamagedDisc_data()
    {
        // All rows damage title set 2, which holds title 3 alone. The causes differ by whether the
        // whole set is unreadable or just the title's chain is empty.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cause");
        QTest::newRow("garbage title set") << "garbage-vts"
                                           << "title set 2 cannot be read";
        QTest::newRow("empty program chain") << "empty-pgc"
                                             << "title 3 has an empty program chain";
        QTest::newRow("program chain past the file's end") << "chain-past-end"
                                                           << "title set 2 cannot be read";
        QTest::newRow("chain commands past the file's end") << "commands-past-end"
                                                            << "title set 2 cannot be read";
    }

    void listsTheReadableTitlesOfAPartlyDamagedDisc()
    {
        QFETCH(QString, name);
        QFETCH(QString, cause);
        const QString source = m_work.path() + '/' + name;
        makeBadSource(name, source);
        const DvdReadResult result = LibDvdStructureReader().read(source);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.disc.titles.size(), 2);
        // The readable titles keep their disc numbers, and the lost one is found under its own
        // number and set.
        QCOMPARE(result.disc.titles.at(1).number, 2);
        QCOMPARE(result.disc.unreadableTitles.size(), 1);
        const DvdUnreadableTitle &lost = result.disc.unreadableTitles.first();
        QCOMPARE(lost.number, 3);
        QCOMPARE(lost.titleSet, 2);
        QCOMPARE(lost.cause, cause);
    }

    // A copy made on a file system that keeps names in lower case reads as the original does.
    void readsALowerCaseCopy()
    {
        // Built by hand because copyOfDvd keeps the upper-case names; here both the folder and its
        // files change case.
        const QString copy = m_work.path() + QStringLiteral("/lower");
        QDir().mkpath(copy + QStringLiteral("/video_ts"));
        const QDir videoTs(m_dvd + QStringLiteral("/VIDEO_TS"));
        for (const QString &file : videoTs.entryList(QDir::Files))
            QVERIFY(QFile::copy(videoTs.filePath(file),
                                copy + QStringLiteral("/video_ts/") + file.toLower()));

        for (const QString &source : {copy, copy + QStringLiteral("/video_ts")}) {
            const DvdReadResult result = LibDvdStructureReader().read(source);
            QVERIFY2(result.ok(), qPrintable(result.error));
            QCOMPARE(result.disc.titles.size(), 3);
            const DvdTitle &film = result.disc.titles.at(0);

            // A cell address from the structure reader is used on a sector source for the same
            // title set, so the test covers file lookup in both classes.
            LibDvdSectorSource sectors(source, film.titleSet);
            QVERIFY2(sectors.error().isEmpty(), qPrintable(sectors.error()));
            QByteArray sector(2048, '\0');
            QVERIFY(sectors.read(film.cells.first().firstSector, 1,
                                 reinterpret_cast<unsigned char *>(sector.data())));
            // These four bytes open an MPEG pack header. The explicit length is needed because the
            // literal starts with a zero byte, which would otherwise end it at once and let any
            // data pass.
            QVERIFY(sector.startsWith(QByteArray("\x00\x00\x01\xba", 4)));
        }
    }

    // libdvdread falls back to the backup copy of a damaged IFO file.
    void readsThroughBackupOfDamagedIfo()
    {
        // Only the IFO files are damaged, one with garbage and one by being far too short. Their
        // BUP files stay intact, so all three titles must still be found.
        const QString copy = copyOfDvd(QStringLiteral("backup"));
        writeFile(copy + QStringLiteral("/VIDEO_TS/VIDEO_TS.IFO"), QByteArray(4096, 'x'));
        writeFile(copy + QStringLiteral("/VIDEO_TS/VTS_01_0.IFO"), QByteArray(100, '\0'));
        const DvdReadResult result = LibDvdStructureReader().read(copy);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.disc.titles.size(), 3);
    }

private:
    // Copies the authored folder under the work folder and returns the copy's path. QFile::copy
    // does not overwrite, so each caller needs a name of its own, or files from an earlier case
    // would remain.
    QString copyOfDvd(const QString &name)
    {
        const QString copy = m_work.path() + '/' + name;
        QDir().mkpath(copy + QStringLiteral("/VIDEO_TS"));
        const QDir videoTs(m_dvd + QStringLiteral("/VIDEO_TS"));
        for (const QString &file : videoTs.entryList(QDir::Files))
            QFile::copy(videoTs.filePath(file), copy + QStringLiteral("/VIDEO_TS/") + file);
        return copy;
    }

    // Builds the bad source that name stands for. For the folder cases source must be the work
    // folder plus name, since copyOfDvd derives its path from name while the damage is written
    // below source. An unknown name does nothing.
    void makeBadSource(const QString &name, const QString &source)
    {
        // Makes a fresh copy first and then gives each listed file the same content.
        const auto damage = [&](const QStringList &files, const QByteArray &content) {
            copyOfDvd(name);
            for (const QString &file : files)
                writeFile(source + QStringLiteral("/VIDEO_TS/") + file, content);
        };
        // Each IFO is paired with its backup, because libdvdread would recover from the BUP file
        // if only the IFO were damaged.
        const QStringList vmg = {QStringLiteral("VIDEO_TS.IFO"), QStringLiteral("VIDEO_TS.BUP")};
        const QStringList vts = {QStringLiteral("VTS_02_0.IFO"), QStringLiteral("VTS_02_0.BUP")};
        if (name == QStringLiteral("empty")) {
            QDir().mkpath(source);
        } else if (name == QStringLiteral("garbage-vmg")) {
            damage(vmg, QByteArray(8192, 'x'));
        } else if (name == QStringLiteral("truncated-vmg")) {
            // The cut at 200 bytes falls just behind the word at 0xc4 (bytes 196 to 199), so the
            // genuine start remains but the file ends within its first sector.
            damage(vmg, readFile(m_dvd + QStringLiteral("/VIDEO_TS/VIDEO_TS.IFO")).left(200));
        } else if (name == QStringLiteral("garbage-vts")) {
            damage(vts, QByteArray(8192, 'x'));
        } else if (name == QStringLiteral("garbage-every-vts")) {
            // Together with vts this covers both title sets of the disc.
            damage(vts +
                       QStringList{QStringLiteral("VTS_01_0.IFO"), QStringLiteral("VTS_01_0.BUP")},
                   QByteArray(8192, 'x'));
        } else if (name == QStringLiteral("empty-pgc")) {
            QByteArray ifo = readFile(m_dvd + QStringLiteral("/VIDEO_TS/VTS_02_0.IFO"));
            emptyFirstProgramChain(ifo);
            damage(vts, ifo);
        } else if (name == QStringLiteral("vmg-table-at-end")) {
            QByteArray ifo = readFile(m_dvd + QStringLiteral("/VIDEO_TS/VIDEO_TS.IFO"));
            // Sectors count from 0, so the file's size in sectors is the first one past its end:
            // in a file of 6 sectors the table would start at sector 6, where nothing is left to
            // read.
            setWord(ifo, 0xc4, quint32(ifo.size() / 2048)); // TT_SRPT
            damage(vmg, ifo);
        } else if (name == QStringLiteral("chain-past-end")) {
            QByteArray ifo = readFile(m_dvd + QStringLiteral("/VIDEO_TS/VTS_02_0.IFO"));
            // The start is moved almost 2 GB past the table, yet the value still fits a signed
            // 32-bit number.
            setWord(ifo, word(ifo, 0xcc) * 2048 + 8 + 4, 0x7fff0000); // first chain's start
            damage(vts, ifo);
        } else if (name == QStringLiteral("commands-past-end")) {
            QByteArray ifo = readFile(m_dvd + QStringLiteral("/VIDEO_TS/VTS_02_0.IFO"));
            const qint64 table = word(ifo, 0xcc) * 2048;
            const qint64 chain = table + word(ifo, table + 8 + 4);
            // The two bytes at 0xe4 form the offset 0x00ec, counted from the chain, and the table
            // found there opens with its command count. At 8 bytes a command, 0xffff of them would
            // take about 512 KB.
            ifo[chain + 0xe4] = 0; // the command table just after the chain, with 0xffff commands
            ifo[chain + 0xe5] = char(0xec);
            ifo[chain + 0xec] = char(0xff);
            ifo[chain + 0xed] = char(0xff);
            damage(vts, ifo);
        } else if (name == QStringLiteral("no-vmg")) {
            copyOfDvd(name);
            for (const QString &file : vmg)
                QFile::remove(source + QStringLiteral("/VIDEO_TS/") + file);
        } else if (name == QStringLiteral("data.iso")) {
            // This gives a well-formed ISO image that has no DVD folders, so the read must get as
            // far as looking for VIDEO_TS.IFO.
            writeFile(m_work.path() + QStringLiteral("/data/readme.txt"), "not a film");
            QVERIFY(makeIsoImage(source, m_work.path() + QStringLiteral("/data"),
                                 QStringLiteral("DATA")));
        } else if (name == QStringLiteral("truncated.iso")) {
            const QByteArray image = readFile(m_image);
            // The front half keeps the image's volume descriptor, so it is still recognisable as
            // an image, unlike tiny.iso.
            writeFile(source, image.left(image.size() / 2));
        } else if (name == QStringLiteral("tiny.iso")) {
            // At 1000 bytes the file does not fill even one sector of 2048.
            writeFile(source, QByteArray(1000, 'x'));
        }
    }

    // Reads a big-endian word as 64 bits, so that callers can multiply a sector number by 2048
    // without overflow. The pointer access checks no bounds: at + 4 must lie within ifo.
    static qint64 word(const QByteArray &ifo, qint64 at)
    {
        const auto *bytes = reinterpret_cast<const uchar *>(ifo.constData() + at);
        return qint64(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    }

    static void setWord(QByteArray &ifo, qint64 at, quint32 value)
    {
        // The shifts run 24, 16, 8, 0, so 0x7fff0000 is stored as 7f ff 00 00, the order that word
        // reads back.
        for (int i = 0; i < 4; ++i)
            ifo[at + i] = char(value >> (24 - 8 * i));
    }

    // Sets the program and cell counts of a title set file's first program chain to 0.
    static void emptyFirstProgramChain(QByteArray &ifo)
    {
        const qint64 table = word(ifo, 0xcc) * 2048; // VTS_PGCIT
        const qint64 chain = table + word(ifo, table + 8 + 4);
        // Checked before the writes, so a chain outside the file fails the test and leaves ifo as
        // it was.
        QVERIFY(chain + 4 <= ifo.size());
        ifo[chain + 2] = 0;
        ifo[chain + 3] = 0;
    }

    // Holds every fixture and removes them when the test object is destroyed. The two paths below
    // point into it and are empty until initTestCase has run.
    QTemporaryDir m_work;
    QString m_dvd;
    QString m_image;
};

// The guiless main creates no GUI application, so the test runs without a display. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(DvdStructureTest)
#include "tst_dvdstructure.moc"
