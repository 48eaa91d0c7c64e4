#include "Mp4Facts.h"

#include <QFile>
#include <QList>
#include <QtEndian>

#include <algorithm>

namespace {

// A damaged file can hold any number of tiny boxes; past this many headers it is left to the
// converter.
constexpr int kMaxBoxes = 100000;

struct Box
{
    QByteArray type;
    qint64 body = 0; // where its contents start
    qint64 end = 0;
};

quint32 be32(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint64 be64(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint64>(bytes.constData() + at);
}

class BoxReader
{
public:
    explicit BoxReader(QIODevice &device) : m_device(device) {}

    QByteArray read(qint64 offset, qint64 count)
    {
        return m_device.seek(offset) ? m_device.read(count) : QByteArray();
    }

    // The boxes from begin to end in order; empty when one of them is malformed.
    std::optional<QList<Box>> children(qint64 begin, qint64 end)
    {
        QList<Box> boxes;
        for (qint64 offset = begin; offset < end;) {
            const std::optional<Box> box = boxAt(offset, end);
            if (!box)
                return std::nullopt;
            boxes.append(*box);
            offset = box->end;
        }
        return boxes;
    }

    // The contents of a small box, at most count bytes of them.
    QByteArray contents(const Box &box, qint64 count)
    {
        return read(box.body, std::min(count, box.end - box.body));
    }

private:
    // A size of 1 gives the size in 64 bits after the type; 0 runs to the end of the container.
    std::optional<Box> boxAt(qint64 offset, qint64 limit)
    {
        if (limit - offset < 8 || ++m_boxes > kMaxBoxes)
            return std::nullopt;
        const QByteArray header = read(offset, 16);
        if (header.size() < 8)
            return std::nullopt;
        quint64 size = be32(header, 0);
        qint64 headerSize = 8;
        if (size == 1) {
            if (header.size() < 16)
                return std::nullopt;
            size = be64(header, 8);
            headerSize = 16;
        } else if (size == 0) {
            size = quint64(limit - offset);
        }
        if (size < quint64(headerSize) || size > quint64(limit - offset))
            return std::nullopt;
        return Box{header.mid(4, 4), offset + headerSize, offset + qint64(size)};
    }

    QIODevice &m_device;
    int m_boxes = 0;
};

const Box *find(const QList<Box> &boxes, const char *type)
{
    for (const Box &box : boxes) {
        if (box.type == type)
            return &box;
    }
    return nullptr;
}

// A length in a header: 32 bits in version 0, 64 in version 1; 0 when unknown.
quint64 lengthAt(const QByteArray &bytes, qsizetype at, bool wide)
{
    const quint64 length = wide ? be64(bytes, at) : be32(bytes, at);
    return length == (wide ? ~quint64(0) : quint64(~quint32(0))) ? 0 : length;
}

// The movie's time scale from its header; 0 when it gives none or no length.
quint32 movieTimescale(BoxReader &reader, const Box &header)
{
    const QByteArray bytes = reader.contents(header, 32);
    if (bytes.isEmpty())
        return 0;
    const bool wide = bytes.at(0) == 1;
    const qsizetype timescaleAt = wide ? 20 : 12;
    if (bytes.size() < timescaleAt + (wide ? 12 : 8))
        return 0;
    return lengthAt(bytes, timescaleAt + 4, wide) == 0 ? 0 : be32(bytes, timescaleAt);
}

struct Track
{
    QByteArray handler; // "vide" or "soun" for pictures or sound; empty when it has none
    quint64 length = 0; // in the movie's time scale, from the track's header
};

Track trackOf(BoxReader &reader, const Box &track)
{
    Track result;
    const std::optional<QList<Box>> parts = reader.children(track.body, track.end);
    if (!parts)
        return result;
    if (const Box *header = find(*parts, "tkhd")) {
        const QByteArray bytes = reader.contents(*header, 36);
        const bool wide = !bytes.isEmpty() && bytes.at(0) == 1;
        const qsizetype lengthAtOffset = wide ? 28 : 20;
        if (bytes.size() >= lengthAtOffset + (wide ? 8 : 4))
            result.length = lengthAt(bytes, lengthAtOffset, wide);
    }
    const Box *media = find(*parts, "mdia");
    if (!media)
        return result;
    const std::optional<QList<Box>> mediaParts = reader.children(media->body, media->end);
    const Box *handler = mediaParts ? find(*mediaParts, "hdlr") : nullptr;
    if (!handler)
        return result;
    const QByteArray bytes = reader.contents(*handler, 12); // version, flags, 0, handler type
    if (bytes.size() == 12)
        result.handler = bytes.mid(8, 4);
    return result;
}

} // namespace

std::optional<MediaFacts> readMp4Facts(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    return readMp4Facts(file);
}

std::optional<MediaFacts> readMp4Facts(QIODevice &device)
{
    BoxReader reader(device);
    const std::optional<QList<Box>> top = reader.children(0, device.size());
    if (!top || top->isEmpty() || top->first().type != "ftyp" || find(*top, "moof"))
        return std::nullopt;
    const Box *movie = find(*top, "moov");
    const std::optional<QList<Box>> parts =
        movie ? reader.children(movie->body, movie->end) : std::nullopt;
    const Box *header = parts ? find(*parts, "mvhd") : nullptr;
    if (!header || find(*parts, "mvex"))
        return std::nullopt;
    const quint32 timescale = movieTimescale(reader, *header);
    if (timescale == 0)
        return std::nullopt;
    // The movie's own length also covers a chapter track, which runs to the source's end
    // whatever the pictures and sound do; only they count.
    MediaFacts facts;
    facts.readable = true;
    facts.seconds = 0;
    for (const Box &part : *parts) {
        if (part.type != "trak")
            continue;
        const Track track = trackOf(reader, part);
        const bool video = track.handler == "vide";
        const bool audio = track.handler == "soun";
        facts.video = facts.video || video;
        facts.audio = facts.audio || audio;
        if (video || audio)
            facts.seconds = std::max(facts.seconds, double(track.length) / timescale);
    }
    return facts;
}
