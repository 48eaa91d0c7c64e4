// A kept subpicture moved with a crop: its display area counted from the kept part's corner and
// moved back onto it where it reaches past its edges; a unit that does not read stays as it was.

#include "SubpictureArea.h"

#include <QTest>

namespace {

// A unit of one control sequence that shows the area (and nothing to draw).
QByteArray unitShowing(const QRect &area)
{
    const int x1 = area.left(), x2 = area.right(), y1 = area.top(), y2 = area.bottom();
    const char sequence[] = {0,
                             0, // no delay
                             0,
                             4,    // the last sequence: it points at itself
                             0x01, // shown
                             0x05, // the area: x1, x2, y1, y2 in 12 bits each
                             char(x1 >> 4),
                             char((x1 & 0x0f) << 4 | x2 >> 8),
                             char(x2 & 0xff),
                             char(y1 >> 4),
                             char((y1 & 0x0f) << 4 | y2 >> 8),
                             char(y2 & 0xff),
                             char(0xff)};
    QByteArray unit(4, 0); // the unit's size and where its control sequence starts
    unit += QByteArray(sequence, sizeof(sequence));
    unit[1] = char(unit.size());
    unit[3] = 4;
    return unit;
}

QRect areaOf(const QByteArray &unit)
{
    const auto *at = reinterpret_cast<const unsigned char *>(unit.constData()) + 10;
    return QRect(QPoint(at[0] << 4 | at[1] >> 4, at[3] << 4 | at[4] >> 4),
                 QPoint((at[1] & 0x0f) << 8 | at[2], (at[4] & 0x0f) << 8 | at[5]));
}

const QRect kLetterbox(0, 60, 720, 360);

} // namespace

class SubpictureAreaTest final : public QObject
{
    Q_OBJECT

private slots:
    void theAreaMovesOntoTheKeptPart_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("part");
        QTest::addColumn<QRect>("moved");
        QTest::newRow("on the picture") << QRect(QPoint(20, 100), QPoint(699, 200)) << kLetterbox
                                        << QRect(QPoint(20, 40), QPoint(699, 140));
        QTest::newRow("in the lower bar") << QRect(QPoint(20, 430), QPoint(699, 460)) << kLetterbox
                                          << QRect(QPoint(20, 329), QPoint(699, 359));
        QTest::newRow("in the upper bar") << QRect(QPoint(20, 10), QPoint(699, 40)) << kLetterbox
                                          << QRect(QPoint(20, 0), QPoint(699, 30));
        QTest::newRow("taller than the picture")
            << QRect(QPoint(0, 0), QPoint(719, 479)) << kLetterbox
            << QRect(QPoint(0, 0), QPoint(719, 479));
        QTest::newRow("past the side of a pillarbox")
            << QRect(QPoint(600, 400), QPoint(719, 440)) << QRect(90, 0, 540, 480)
            << QRect(QPoint(420, 400), QPoint(539, 440));
        QTest::newRow("nothing cropped")
            << QRect(QPoint(20, 320), QPoint(699, 459)) << QRect(0, 0, 720, 480)
            << QRect(QPoint(20, 320), QPoint(699, 459));
    }

    void theAreaMovesOntoTheKeptPart()
    {
        QFETCH(QRect, area);
        QFETCH(QRect, part);
        QFETCH(QRect, moved);
        const QByteArray unit = unitShowing(area);
        QCOMPARE(areaOf(unit), area);
        const QByteArray result = movedIntoPart(unit, part);
        QCOMPARE(result.size(), unit.size());
        QCOMPARE(areaOf(result), moved);
    }

    void aUnitThatDoesNotReadStaysAsItWas_data()
    {
        QTest::addColumn<QByteArray>("unit");
        const QByteArray whole = unitShowing(QRect(20, 430, 680, 30));
        QTest::newRow("cut in its area command") << whole.left(whole.size() - 4);
        QByteArray unknown = whole;
        unknown[9] = char(0x07); // a command whose length is unknown before the area
        QTest::newRow("an unknown command first") << unknown;
        QTest::newRow("too short") << QByteArray("\x00\x02", 2);
    }

    void aUnitThatDoesNotReadStaysAsItWas()
    {
        QFETCH(QByteArray, unit);
        QCOMPARE(movedIntoPart(unit, kLetterbox), unit);
    }
};

QTEST_GUILESS_MAIN(SubpictureAreaTest)
#include "tst_subpicturearea.moc"
