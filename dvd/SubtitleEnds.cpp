#include "SubtitleEnds.h"

#include "PackFields.h"

namespace {

constexpr int kTicksPerDelay = 1024; // a control sequence's delay counts 1024 ticks of 90 kHz

// The delay after which the subpicture stops showing; -1 when it shows nothing or never stops.
int stopDelay(const QByteArray &subpicture)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(subpicture.constData());
    const int size = int(std::min<qsizetype>(bigEndian(bytes, 2), subpicture.size()));
    int sequence = int(bigEndian(bytes + 2, 2));
    bool shown = false;
    int stop = -1;
    for (int count = 0; count < 64 && sequence + 4 <= size; ++count) {
        const int delay = int(bigEndian(bytes + sequence, 2));
        const int next = int(bigEndian(bytes + sequence + 2, 2));
        for (int at = sequence + 4; at < size && bytes[at] != 0xff;) {
            switch (bytes[at++]) {
            case 0x00:
            case 0x01:
                shown = true;
                break;
            case 0x02:
                stop = delay;
                break;
            case 0x03:
            case 0x04:
                at += 2;
                break;
            case 0x05:
                at += 6;
                break;
            case 0x06:
                at += 4;
                break;
            case 0x07:
                at += at + 2 <= size ? int(bigEndian(bytes + at, 2)) : size;
                break;
            default:
                at = size;
                break;
            }
        }
        if (next == sequence)
            break;
        sequence = next;
    }
    return shown && stop > 0 ? stop : -1;
}

} // namespace

QByteArray SubtitleEnds::addEnds(const QByteArray &packs)
{
    QByteArray out;
    qsizetype copied = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(packs.constData());
    for (qsizetype at = 0; at + kPackSize <= packs.size(); at += kPackSize) {
        int subStream = 0;
        int64_t stop = 0;
        if (!completes(bytes + at, &subStream, &stop))
            continue;
        out += packs.mid(copied, at + kPackSize - copied);
        copied = at + kPackSize;
        out += makePack(readClockReference(bytes + at + 4), 0xbd, stop,
                        char(subStream) + emptySubpicture());
    }
    return copied == 0 ? packs : out + packs.mid(copied);
}

bool SubtitleEnds::completes(const unsigned char *pack, int *subStream, int64_t *stop)
{
    bool completed = false;
    forEachPesPacket(pack, [&](int at, int end) {
        const std::optional<SubpictureUnit> unit = m_units.add(pack + at, end - at);
        if (!unit || unit->bytes.size() < 4) // too short to hold a control sequence
            return;
        const int delay = stopDelay(unit->bytes);
        if (delay > 0) {
            *subStream = unit->streamId;
            *stop = unit->pts + int64_t(delay) * kTicksPerDelay;
            completed = true;
        }
    });
    return completed;
}
