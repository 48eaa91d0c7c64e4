// The AC-3 frames cut from a stream's packs, at a cell's end and ahead of a title's first picture:
// what stays must still be whole packs of whole packets, each naming the frames that start in it,
// the first of them at its time.

#include "AudioOverhang.h"
#include "PackFields.h"

#include <QTest>

namespace {

constexpr int kFrameBytes = 128; // 32 kbit/s at 48 kHz
constexpr int64_t kTicks = AudioOverhang::kFrameTicks;

// A frame of stream bytes: the AC-3 sync word, a checksum, 48 kHz at 32 kbit/s, then its number.
QByteArray frame(int number)
{
    QByteArray bytes(kFrameBytes, char(number));
    bytes[0] = char(0x0b);
    bytes[1] = char(0x77);
    bytes[4] = 0x00;
    return bytes;
}

// A pack of AC-3 substream 0x80 holding the end of an earlier frame (tail bytes), then frames
// first, first + 1 ... of which the last may be cut short to its first cut bytes.
QByteArray ac3Pack(int64_t pts, int tail, int first, int frames, int cut = kFrameBytes)
{
    QByteArray data(tail, char(0xee));
    for (int i = 0; i < frames; ++i)
        data += frame(first + i).left(i + 1 == frames ? cut : kFrameBytes);
    const int pointer = tail + 1;
    return makePack(pts, 0xbd, pts,
                    QByteArray(1, char(0x80)) + char(frames) + char(pointer >> 8) + char(pointer) +
                        data);
}

struct Packet
{
    int streamId = 0;
    bool hasPts = false;
    int64_t pts = 0;
    QByteArray payload;
};

// The packets of a pack; an empty list where one runs past the pack's end.
QList<Packet> packets(const QByteArray &pack)
{
    const auto *p = reinterpret_cast<const unsigned char *>(pack.constData());
    QList<Packet> found;
    int at = kPackHeaderSize + (p[13] & 0x07);
    while (at + 6 <= kPackSize && bigEndian(p + at, 3) == 0x000001) {
        const int end = at + 6 + int(bigEndian(p + at + 4, 2));
        if (end > kPackSize)
            return {};
        Packet packet;
        packet.streamId = p[at + 3];
        if (packet.streamId == 0xbd) {
            packet.hasPts = p[at + 7] & 0x80;
            packet.pts = packet.hasPts ? readTimestamp(p + at + 9) : 0;
            const int payload = at + 9 + p[at + 8];
            packet.payload = pack.mid(payload, end - payload);
        }
        found << packet;
        at = end;
    }
    if (at != kPackSize)
        return {};
    return found;
}

// The AC-3 packet of a pack, which holds just one.
Packet ac3Packet(const QByteArray &pack)
{
    for (const Packet &packet : packets(pack)) {
        if (packet.streamId == 0xbd)
            return packet;
    }
    return {};
}

} // namespace

class AudioOverhangTest final : public QObject
{
    Q_OBJECT

private slots:
    // Frames 0 to 5 in two packs, the second cut at its last frame's start (rest of the frame in
    // a third pack); a join at the start of the frame given keeps what sounds before it.
    void aCellsOverhangIsCut_data()
    {
        QTest::addColumn<int64_t>("join");
        QTest::addColumn<int>("keptInFirst");
        QTest::addColumn<int>("keptInSecond"); // -1: the packet became padding
        QTest::newRow("inside the second pack") << 4 * kTicks << 3 << 1;
        QTest::newRow("at the second pack") << 3 * kTicks << 3 << -1;
        QTest::newRow("inside the first pack") << kTicks << 1 << -1;
        QTest::newRow("half a frame past the last frame") << 6 * kTicks + kTicks / 2 << 3 << 3;
    }

    void aCellsOverhangIsCut()
    {
        QFETCH(int64_t, join);
        QFETCH(int, keptInFirst);
        QFETCH(int, keptInSecond);
        QByteArray packs = ac3Pack(0, 0, 0, 3) + ac3Pack(3 * kTicks, 0, 3, 3, 40) +
                           ac3Pack(6 * kTicks, kFrameBytes - 40, 6, 0);
        AudioOverhang overhang;
        overhang.cutAt(packs, join);
        QCOMPARE(packs.size(), 3 * kPackSize);

        const Packet first = ac3Packet(packs.left(kPackSize));
        QCOMPARE(first.payload.at(1), char(keptInFirst));
        QCOMPARE(first.payload.size(), 4 + keptInFirst * kFrameBytes);
        const Packet second = ac3Packet(packs.mid(kPackSize, kPackSize));
        if (keptInSecond < 0) {
            QCOMPARE(second.streamId, 0);
        } else {
            QCOMPARE(second.payload.at(1), char(keptInSecond));
            QCOMPARE(second.payload.size(),
                     4 + std::min(keptInSecond * kFrameBytes, 2 * kFrameBytes + 40));
        }
        // The rest of a frame that was cut does not follow.
        if (keptInSecond < 3)
            QCOMPARE(ac3Packet(packs.mid(2 * kPackSize)).streamId, 0);
        for (qsizetype at = 0; at < packs.size(); at += kPackSize)
            QVERIFY(!packets(packs.mid(at, kPackSize)).isEmpty());
    }

    // Where only a few bytes of a packet follow the cut, they go as stuffing in its header.
    void aShortRestBecomesStuffing()
    {
        QByteArray packs = ac3Pack(0, 0, 0, 3, 3);
        AudioOverhang overhang;
        overhang.cutAt(packs, kTicks * 2);
        const QList<Packet> all = packets(packs);
        QCOMPARE(all.size(), 2); // the frames and the pack's padding
        QCOMPARE(all.first().payload.size(), 4 + 2 * kFrameBytes);
        QCOMPARE(all.first().payload.at(1), char(2));
        QCOMPARE(all.first().payload.mid(4, kFrameBytes), frame(0));
    }

    // Sound ahead of the first picture in two packs, the second's first frame (frame 2) starting
    // at secondStart: the frames that end sounding by the picture are dropped, and the packet
    // then starts with the first frame kept, at its time.
    void soundAheadOfThePicturesIsTrimmed_data()
    {
        QTest::addColumn<int64_t>("secondStart"); // from the picture
        QTest::addColumn<int>("firstKept");
        QTest::newRow("a frame sounding at the picture") << -kTicks / 2 << 2;
        QTest::newRow("a frame ending with the picture") << -kTicks << 3;
        QTest::newRow("a frame ending just past the picture")
            << -kTicks + AudioOverhang::kLeadTolerance / 2 << 3;
    }

    void soundAheadOfThePicturesIsTrimmed()
    {
        QFETCH(int64_t, secondStart);
        QFETCH(int, firstKept);
        const int64_t picture = 10 * kTicks;
        QByteArray packs = ac3Pack(picture + secondStart - 2 * kTicks, 0, 0, 2) +
                           ac3Pack(picture + secondStart, 20, 2, 3);
        AudioOverhang overhang;
        overhang.trimLead(packs, picture);
        QCOMPARE(ac3Packet(packs.left(kPackSize)).streamId, 0);
        const Packet kept = ac3Packet(packs.mid(kPackSize));
        QVERIFY(kept.hasPts);
        QCOMPARE(kept.pts, picture + secondStart + (firstKept - 2) * kTicks);
        QCOMPARE(kept.payload.at(1), char(5 - firstKept));
        QCOMPARE(
            bigEndian(reinterpret_cast<const unsigned char *>(kept.payload.constData()) + 2, 2),
            1u);
        QByteArray frames;
        for (int k = firstKept; k < 5; ++k)
            frames += frame(k);
        QCOMPARE(kept.payload.mid(4), frames);
        QVERIFY(!packets(packs.mid(kPackSize)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(AudioOverhangTest)
#include "tst_audiooverhang.moc"
