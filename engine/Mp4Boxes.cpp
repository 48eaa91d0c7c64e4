/*
 * Finds the boxes of an MP4 file in bytes held in memory, and from a track's sample table the
 * place and size of each sample. boxesIn splits a range into boxes, boxAt uses it to go down level
 * by level, and samplesOf fetches its tables through boxAt and joins them. Spans are positions,
 * not copies, so they hold only for the same bytes. Data that does not add up gives no result
 * instead of a partial one.
 */
#include "Mp4Boxes.h"

#include <QtEndian>

#include <algorithm>

// The caller makes sure that four bytes lie at this position, as boxesIn and entriesOf do by their
// length tests.
quint32 be32(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

quint64 be64(const QByteArray &bytes, qsizetype at)
{
    return qFromBigEndian<quint64>(bytes.constData() + at);
}

QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, 0);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// An empty range gives an empty list, not a failure. A size of 1 means that a 64-bit size follows
// the type, and 0 that the box fills the rest of the range.
std::optional<QList<BoxSpan>> boxesIn(const QByteArray &bytes, qsizetype begin, qsizetype end)
{
    QList<BoxSpan> boxes;
    for (qsizetype at = begin; at < end;) {
        if (end - at < 8)
            return std::nullopt;
        quint64 size = be32(bytes, at);
        qsizetype header = 8;
        if (size == 1) {
            if (end - at < 16)
                return std::nullopt;
            size = be64(bytes, at + 8);
            header = 16;
        } else if (size == 0) {
            size = quint64(end - at);
        }
        // A size below the header's would leave the loop standing still. The comparison is made in
        // 64 bits, before the size is narrowed to qsizetype.
        if (size < quint64(header) || size > quint64(end - at))
            return std::nullopt;
        boxes.append({bytes.mid(at + 4, 4), at, at + header, at + qsizetype(size)});
        at += qsizetype(size);
    }
    return boxes;
}

// Takes the first child of each type; an empty path gives the parent itself. Children are read
// from the start of the body, so a box with fields before its children cannot be passed through.
std::optional<BoxSpan> boxAt(const QByteArray &bytes, const BoxSpan &parent,
                             const QList<const char *> &path)
{
    BoxSpan at = parent;
    for (const char *type : path) {
        const std::optional<QList<BoxSpan>> children = boxesIn(bytes, at.body, at.end);
        if (!children)
            return std::nullopt;
        const auto found =
            std::find_if(children->begin(), children->end(),
                         [type](const BoxSpan &child) { return child.type == type; });
        if (found == children->end())
            return std::nullopt;
        at = *found;
    }
    return at;
}

namespace {

// Past this many samples a track's tables are taken as damaged.
constexpr quint32 kMaxSamples = 1 << 24;

// A full box's entries: after its version, flags and count, count entries of width bytes; none
// when the box is too short for them.
std::optional<QByteArray> entriesOf(const QByteArray &bytes, const std::optional<BoxSpan> &box,
                                    qsizetype fields, qsizetype width, quint32 *count)
{
    // The count is the last of the fields: 8 bytes are version with flags and count, and 12 have
    // the common size between them.
    if (!box || box->end - box->body < fields)
        return std::nullopt;
    *count = be32(bytes, box->body + fields - 4);
    // Dividing the room, not multiplying the count, avoids an overflow. Width 0 means that no
    // entries are stored, which gives an empty array.
    const qsizetype room = box->end - box->body - fields;
    if (width > 0 && room / width < qsizetype(*count))
        return std::nullopt;
    return bytes.mid(box->body + fields, width * qsizetype(*count));
}

} // namespace

std::optional<QList<SampleSpan>> samplesOf(const QByteArray &bytes, const BoxSpan &sampleTable)
{
    // The sizes: one for all, or one each.
    const std::optional<BoxSpan> sizeBox = boxAt(bytes, sampleTable, {"stsz"});
    if (!sizeBox || sizeBox->end - sizeBox->body < 12)
        return std::nullopt;
    // Not 0: all samples have this size and no table follows.
    const quint32 commonSize = be32(bytes, sizeBox->body + 4);
    quint32 sampleCount = 0;
    const std::optional<QByteArray> sizes =
        entriesOf(bytes, sizeBox, 12, commonSize == 0 ? 4 : 0, &sampleCount);
    quint32 runs = 0;
    const std::optional<QByteArray> chunkRuns =
        entriesOf(bytes, boxAt(bytes, sampleTable, {"stsc"}), 8, 12, &runs);
    const std::optional<BoxSpan> narrow = boxAt(bytes, sampleTable, {"stco"});
    const qsizetype offsetWidth = narrow ? 4 : 8;
    quint32 chunks = 0;
    const std::optional<QByteArray> offsets = entriesOf(
        bytes, narrow ? narrow : boxAt(bytes, sampleTable, {"co64"}), 8, offsetWidth, &chunks);
    // With a common size no table bounds the count, so the limit must be tested before the list
    // grows.
    if (!sizes || !chunkRuns || !offsets || sampleCount > kMaxSamples)
        return std::nullopt;

    QList<SampleSpan> samples;
    quint32 sample = 0;
    for (quint32 run = 0; run < runs; ++run) {
        const quint32 first = be32(*chunkRuns, run * 12);
        // A run lasts until the next one's first chunk, the last run through the final chunk. With
        // 5 chunks, runs from 1 (3 samples each) and 4 (2 each) give 3 * 3 + 2 * 2 = 13 samples.
        const quint32 last = run + 1 < runs ? be32(*chunkRuns, (run + 1) * 12) : chunks + 1;
        const quint32 perChunk = be32(*chunkRuns, run * 12 + 4);
        // Chunks count from 1, so 0 would wrap in chunk - 1; the upper bound keeps the reads
        // inside the offsets.
        if (first == 0 || last < first || last > chunks + 1)
            return std::nullopt;
        for (quint32 chunk = first; chunk < last; ++chunk) {
            quint64 offset = offsetWidth == 4 ? be32(*offsets, (chunk - 1) * 4)
                                              : be64(*offsets, (chunk - 1) * 8);
            for (quint32 i = 0; i < perChunk; ++i, ++sample) {
                if (sample >= sampleCount)
                    return std::nullopt;
                const quint32 size = commonSize != 0 ? commonSize : be32(*sizes, sample * 4);
                samples.append({offset, size});
                offset += size;
            }
        }
    }
    // Too few samples in the chunks is damage too; too many already ended the loop.
    if (sample != sampleCount)
        return std::nullopt;
    return samples;
}
