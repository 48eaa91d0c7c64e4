/*
 * Checks how the DVD reader finds the title a player would start: single navigation commands are
 * run first, then whole walks from the first-play chain, then discs authored on the spot. The
 * command tests build their input in memory, while the disc tests need the clips that initTestCase
 * leaves in the shared temporary folder. A disc row authors a folder, may rewrite cell orders in
 * its IFO, reads it back with LibDvdStructureReader and compares the titles found with the row's
 * values.
 */
#include "DiscNavigation.h"
#include "DvdStructureReader.h"
#include "IfoCellTables.h"
#include "PlayerDiscs.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

NavCommand command(std::initializer_list<uint8_t> bytes)
{
    // Value initialisation zeroes the bytes that a shorter list leaves out, so command({0xe0,
    // 0xff, 0xff}) ends in zeros. A list longer than a NavCommand would be copied past its end.
    NavCommand result{};
    std::copy(bytes.begin(), bytes.end(), result.begin());
    return result;
}

const NavCommand kJumpTitle2 = command({0x30, 0x02, 0, 0, 0, 0x02, 0, 0});
const NavCommand kJumpTitle3 = command({0x30, 0x02, 0, 0, 0, 0x03, 0, 0});
const NavCommand kSetG0To5 = command({0x71, 0x00, 0, 0, 0, 0x05, 0, 0});
// The value to compare with sits in bytes 4 and 5, and the last byte is the line to go to, counted
// from 1.
const NavCommand kIfG0Not5Goto4 = command({0x00, 0xb1, 0, 0, 0, 0x05, 0, 0x04});
const NavCommand kGotoLine1 = command({0x00, 0x01, 0, 0, 0, 0, 0, 0x01});
// The button number is held in units of 1024: 0x0800 is 2048, which is button 2. The menu row
// below writes the same value as "button = 2048".
const NavCommand kHighlightButton2 = command({0x56, 0x00, 0, 0, 0x08, 0x00, 0, 0});
const NavCommand kLinkChain1 = command({0x20, 0x04, 0, 0, 0, 0, 0, 0x01});
const NavCommand kLinkChain2 = command({0x20, 0x04, 0, 0, 0, 0, 0, 0x02});

NavChain chainRunning(const QList<NavCommand> &pre)
{
    NavChain chain;
    chain.pre = pre;
    return chain;
}

} // namespace

using Reorders = QList<QList<int>>; // each: program chain, then its cells' new order

class PlayerTitlesTest final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests and skips them if it fails, so no disc is
    // authored without its clips.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        QVERIFY(makePlayerClips(m_work.path()));
    }

    // In these rows a value of 0 goes with a link of kind None, and the highlighted button is 1
    // unless a command changes it.
    void runsCommands_data()
    {
        QTest::addColumn<QList<NavCommand>>("commands");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("jump to a title")
            << QList<NavCommand>{kJumpTitle3} << int(NavLink::Title) << 3 << 1;
        // G0 is 5, so the "not 5" test fails, the goto is passed over and the next line jumps to
        // title 2.
        QTest::newRow("compare and goto")
            << QList<NavCommand>{kSetG0To5, kIfG0Not5Goto4, kJumpTitle2, kJumpTitle3}
            << int(NavLink::Title) << 2 << 1;
        QTest::newRow("goto taken")
            << QList<NavCommand>{kIfG0Not5Goto4, kJumpTitle2, kJumpTitle2, kJumpTitle3}
            << int(NavLink::Title) << 3 << 1;
        // The command goes to itself without end, so this row returns only because runCommands
        // gives up and reports no link.
        QTest::newRow("goto loop") << QList<NavCommand>{kGotoLine1} << int(NavLink::None) << 0 << 1;
        QTest::newRow("highlight")
            << QList<NavCommand>{kHighlightButton2} << int(NavLink::None) << 0 << 2;
        QTest::newRow("unknown") << QList<NavCommand>{command({0xe0, 0xff, 0xff})}
                                 << int(NavLink::None) << 0 << 1;
    }

    void runsCommands()
    {
        QFETCH(QList<NavCommand>, commands);
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(int, highlighted);
        NavRegisters registers;
        const NavLink link = runCommands(commands, registers);
        QCOMPARE(int(link.kind), kind);
        QCOMPARE(link.value, value);
        QCOMPARE(registers.highlightedButton(), highlighted);
    }

    void walksEndOnLoopsAndNonsense()
    {
        DiscNavigation navigation;
        // First play enters the manager menus at chain 1, which links to chain 2, which links
        // back. The walk has to notice that it gets nowhere and answer 0, for no title.
        navigation.firstPlay = chainRunning({command({0x30, 0x06, 0, 0x01, 0, 0xc0, 0, 0})});
        navigation.managerMenus = {chainRunning({kLinkChain2}), chainRunning({kLinkChain1})};
        navigation.titles = {{1, 1, 100}};
        QCOMPARE(startingTitle(navigation, 10), 0);

        // Random commands anywhere never hang the walk nor read outside the tables.
        QRandomGenerator random(20);
        // Gives zero to three commands, since the upper bound is exclusive. The generator's fixed
        // seed repeats the same sequence in each run, so a failing round can be reproduced.
        const auto randomCommands = [&random] {
            QList<NavCommand> commands;
            for (int i = int(random.bounded(4)); i > 0; --i) {
                NavCommand bytes;
                for (uint8_t &byte : bytes)
                    byte = uint8_t(random.bounded(256));
                commands << bytes;
            }
            return commands;
        };
        for (int round = 0; round < 2000; ++round) {
            NavChain chain = chainRunning(randomCommands());
            chain.post = randomCommands();
            chain.cell = randomCommands();
            // The cell list above has zero to three commands, so these numbers may point past its
            // end.
            chain.cellCommands = {1, 2, 0};
            chain.buttons = randomCommands();
            chain.menuId = int(random.bounded(8));
            chain.nextChain = int(random.bounded(3));
            navigation.firstPlay = chain;
            navigation.managerMenus = {chain, chain};
            navigation.titleSets = {NavTitleSet{{chain}, {chain, chain}, {{1, 2}, {2}}}};
            navigation.titles = {{1, 1, 1}, {1, 2, 100}, {2, 1, 100}};
            const int title = startingTitle(navigation, 10);
            // Title 1 lasts 1 second, under the 10 asked for, and title 3 names a second title set
            // where there is just one. That leaves title 2 or none.
            QVERIFY(title == 0 || title == 2);
        }
    }

    // Titles are given by number, from 1, and a navigation value of 0 means that the walk found
    // none. Marks has one entry for each title in disc order, empty for a title without a mark.
    void findsThePlayersTitles_data()
    {
        QTest::addColumn<QString>("contents");
        QTest::addColumn<Reorders>("reorders");
        QTest::addColumn<int>("navigation");
        QTest::addColumn<int>("main");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QStringList>("marks");

        QTest::newRow("series") << seriesDiscContents() << Reorders{} << 1 << 1
                                << QList<int>{1, 2, 3}
                                << QStringList{"Episode 1", "Episode 2", "Episode 3",
                                               QStringLiteral("Play all: 1\u20133")};
        // Each reorder starts with its chain: {1, 3, 1, 2} puts the cells of chain 1 in the order
        // 3, 1, 2. Chain 3 is left alone, and its title is the one expected.
        QTest::newRow("decoys") << decoyDiscContents() << Reorders{{1, 3, 1, 2}, {2, 2, 3, 1}} << 3
                                << 3 << QList<int>{3}
                                << QStringList{"Scrambled copy", "Scrambled copy", ""};
        QTest::newRow("duplicate")
            << QStringLiteral("<vmgm/><titleset><titles><video format=\"ntsc\"/>"
                              "<pgc><vob file=\"{e1}\"/><vob file=\"{e2}\"/></pgc>"
                              "<pgc><vob file=\"{film}\"/></pgc>"
                              "<pgc><vob file=\"{e1}\"/><vob file=\"{e2}\"/></pgc>"
                              "</titles></titleset>")
            << Reorders{} << 1 << 1 << QList<int>{1} << QStringList{"", "", "Duplicate of 1"};
        // The default button (2) starts the film, neither the longest title nor the first button's.
        QTest::newRow("menu's default button")
            << QStringLiteral("<vmgm><fpc>jump menu 1;</fpc><menus><pgc>"
                              "<pre>button = 2048;</pre>"
                              "<button name=\"1\">jump title 3;</button>"
                              "<button name=\"2\">jump title 2;</button>"
                              "<vob file=\"{menu}\" pause=\"inf\"/></pgc></menus></vmgm>"
                              "<titleset><titles><video format=\"ntsc\"/>"
                              "<pgc><vob file=\"{e1}\"/><vob file=\"{e2}\"/><vob file=\"{e3}\"/>"
                              "</pgc><pgc><vob file=\"{film}\"/></pgc>"
                              "<pgc><vob file=\"{trailer}\"/></pgc></titles></titleset>")
            << Reorders{} << 2 << 2 << QList<int>{2} << QStringList{"", "", ""};
        // Titles 1 and 2 jump to each other, so navigation gives 0 and the choice falls to title
        // 3. The two also play the same clip, which makes the second a duplicate.
        QTest::newRow("navigation loop")
            << QStringLiteral("<vmgm/><titleset><titles><video format=\"ntsc\"/>"
                              "<pgc><vob file=\"{short}\"/><post>jump title 2;</post></pgc>"
                              "<pgc><vob file=\"{short}\"/><post>jump title 1;</post></pgc>"
                              "<pgc><vob file=\"{e1}\"/><vob file=\"{e2}\"/><vob file=\"{e3}\"/>"
                              "</pgc></titles></titleset>")
            << Reorders{} << 0 << 3 << QList<int>{3} << QStringList{"", "Duplicate of 1", ""};
        // With nothing to follow, the longest title wins: the three episodes of title 2 outlast
        // the film in title 1.
        QTest::newRow("no first-play command")
            << QStringLiteral("<vmgm><fpc></fpc></vmgm><titleset><titles><video format=\"ntsc\"/>"
                              "<pgc><vob file=\"{film}\"/></pgc>"
                              "<pgc><vob file=\"{e1}\"/><vob file=\"{e2}\"/><vob file=\"{e3}\"/>"
                              "</pgc></titles></titleset>")
            << Reorders{} << 0 << 2 << QList<int>{2} << QStringList{"", ""};
    }

    void findsThePlayersTitles()
    {
        QFETCH(QString, contents);
        QFETCH(Reorders, reorders);
        QFETCH(int, navigation);
        QFETCH(int, main);
        QFETCH(QList<int>, selected);
        QFETCH(QStringList, marks);

        // The row's name serves as folder name, which keeps the discs of different rows apart in
        // the shared directory.
        const QString folder = m_work.filePath(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(authorPlayerDisc(folder, contents, m_work.path()));
        // The cell tables are changed after authoring and before reading, as the reader must see
        // the new order. Just the first title set's IFO is touched.
        for (const QList<int> &reorder : reorders)
            QVERIFY(reorderCells(folder + QStringLiteral("/VIDEO_TS/VTS_01_0.IFO"), reorder.first(),
                                 reorder.mid(1)));

        const DvdReadResult result = LibDvdStructureReader().read(folder);
        QVERIFY2(result.ok(), qPrintable(result.error));
        const DvdDisc &disc = result.disc;
        QCOMPARE(disc.navigationTitle, navigation);
        // mainTitleIndex and selectedTitleIndexes give positions in the list, from 0, while the
        // rows hold title numbers, hence the lookup.
        QCOMPARE(disc.titles.at(disc.mainTitleIndex()).number, main);
        QList<int> selectedNumbers;
        for (qsizetype index : disc.selectedTitleIndexes())
            selectedNumbers << disc.titles.at(index).number;
        QCOMPARE(selectedNumbers, selected);
        QStringList titleMarks;
        for (const DvdTitle &title : disc.titles)
            titleMarks << titleMark(title);
        QCOMPARE(titleMarks, marks);
        // Lists hide copies, never what they tick.
        for (qsizetype i = 0; i < disc.titles.size(); ++i) {
            const DvdTitle &title = disc.titles.at(i);
            // This holds in one direction: a copy or scrambled title must be minor, but a minor
            // title need not be either.
            if (title.duplicateOf || title.scrambled)
                QVERIFY(disc.isMinorTitle(i));
            if (selected.contains(title.number))
                QVERIFY(!disc.isMinorTitle(i));
        }
    }

private:
    // Holds the clips and the authored discs for the whole run, and is deleted with the test
    // object.
    QTemporaryDir m_work;
};

QTEST_GUILESS_MAIN(PlayerTitlesTest)
#include "tst_playertitles.moc"
