// Hostile input to the DVD readers: the inputs in data/hostile/<reader>/ that once made a reader
// crash, hang or overflow, in the layout its fuzzer reads (fuzz/FuzzInputs.h), and the faults
// they showed.

#include "DiscNavigation.h"
#include "FuzzInputs.h"
#include "ScrambleCheck.h"
#include "TitleStream.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const uint8_t *bytesOf(const QByteArray &input)
{
    return reinterpret_cast<const uint8_t *>(input.constData());
}

// A title is read to its end, within what its sectors allow.
void readTitle(const QByteArray &bytes)
{
    ByteReader reader(bytesOf(bytes), size_t(bytes.size()));
    const TitleInput input = readTitleInput(reader);
    InputSectors sectors(input.sectors);
    titleIsScrambled(sectors, input.title, input.angle);
    TitleStream stream(sectors, input.title, input.angle);
    // Cells may overlap, but none reaches past the sectors there are.
    QVERIFY(stream.reader().totalSectors() <= sectors.sectorCount() * input.title.cells.size());
    stream.startAt(input.start);
    qint64 parts = 0;
    while (!stream.next().isEmpty())
        QVERIFY(++parts <= stream.reader().totalSectors());
    QVERIFY(stream.reader().sectorsRead() + stream.reader().sectorsSkipped() <=
            stream.reader().totalSectors());
}

// The commands run, and the walk from the first-play chain ends on a title of the disc or none.
void walkNavigation(const QByteArray &bytes)
{
    ByteReader reader(bytesOf(bytes), size_t(bytes.size()));
    NavRegisters registers;
    for (uint16_t &value : registers.general)
        value = uint16_t(reader.take(2));
    QList<NavCommand> commands(reader.take(1) % 65);
    for (NavCommand &command : commands) {
        for (uint8_t &byte : command)
            byte = uint8_t(reader.take(1));
    }
    runCommands(commands, registers);
    const NavigationInput input = readNavigationInput(reader);
    const int title = startingTitle(input.navigation, input.filmSeconds);
    QVERIFY(title >= 0 && title <= input.navigation.titles.size());
}

} // namespace

class HostileInputTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatOnceFailed_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("path");
        const QDir data(QStringLiteral(ORVEX_HOSTILE_DATA));
        for (const QString &reader : data.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QFileInfo &file : QDir(data.filePath(reader)).entryInfoList(QDir::Files))
                QTest::newRow(qPrintable(reader + QLatin1Char('/') + file.fileName()))
                    << reader << file.filePath();
        }
    }

    void readsWhatOnceFailed()
    {
        QFETCH(QString, reader);
        QFETCH(QString, path);
        const QByteArray bytes = readFile(path);
        QVERIFY(!bytes.isEmpty());
        if (reader == QLatin1String("title_reader"))
            readTitle(bytes);
        else if (reader == QLatin1String("navigation"))
            walkNavigation(bytes);
        else
            QFAIL("no reader of that name");
    }

    void cellPastTheTitleFilesEndsWithThem()
    {
        const QByteArray tenSectors(10 * kDvdSectorSize, '\0');
        InputSectors sectors(tenSectors);
        DvdTitle title;
        title.cells = {{1, 4, 0xfffffff0, 0, 0, false, 0, 0}, {1, 20, 30, 0, 0, false, 0, 0}};
        DvdTitleReader reader(sectors, title);
        QCOMPARE(reader.totalSectors(), 6);
        QCOMPARE(reader.next().size(), 6 * kDvdSectorSize);
        QVERIFY(reader.next().isEmpty());
    }

    void multiplicationSaturates()
    {
        const NavCommand setG0ToFfff = {0x71, 0, 0, 0, 0xff, 0xff, 0, 0};
        const NavCommand multiplyG0By46517 = {0x75, 0, 0, 0, 0xb5, 0xb5, 0, 0};
        NavRegisters registers;
        runCommands({setG0ToFfff, multiplyG0By46517}, registers);
        QCOMPARE(registers.general[0], uint16_t(0xffff));
    }
};

QTEST_GUILESS_MAIN(HostileInputTest)
#include "tst_hostileinput.moc"
