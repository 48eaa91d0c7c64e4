/*
 * Takes the body of an "esds" box apart and puts it together again with another palette.
 * descriptorsIn splits bytes into descriptors, and streamDescription applies it level by level: to
 * the body, to the stream descriptor and to the decoder's configuration. esdsWithPalette then
 * builds from the inside out, as each descriptor's length depends on what it holds. A level that
 * does not read properly makes the whole result none.
 */
#include "EsdsPalette.h"

#include "Mp4Boxes.h"

namespace {

constexpr quint8 kDvdSubtitleObjectType = 0xe0; // MPEG-4 systems' user-private type, as FFmpeg's
constexpr quint8 kEsDescriptorTag = 0x03;
constexpr quint8 kDecoderConfigTag = 0x04;
constexpr quint8 kDecoderSpecificInfoTag = 0x05;
constexpr int kDecoderConfigFixedSize = 13; // object type, stream type, buffer size, bit rates

// An MPEG-4 descriptor, its length in the four-byte form FFmpeg writes.
QByteArray descriptor(quint8 tag, const QByteArray &body)
{
    const auto size = quint32(body.size());
    QByteArray bytes(5, 0);
    bytes[0] = char(tag);
    // The top bit says that another length byte follows, so only the last byte lacks it. A palette
    // of 64 bytes gets the length 80 80 80 40 in hex. Four times seven bits allow bodies of up to
    // 268435455 bytes.
    bytes[1] = char(0x80 | (size >> 21 & 0x7f));
    bytes[2] = char(0x80 | (size >> 14 & 0x7f));
    bytes[3] = char(0x80 | (size >> 7 & 0x7f));
    bytes[4] = char(size & 0x7f);
    return bytes + body;
}

struct Descriptor
{
    quint8 tag = 0;
    QByteArray body;
};

// The descriptors must fill the bytes exactly, or the result is none. Empty input is not an error
// and gives an empty list.
std::optional<QList<Descriptor>> descriptorsIn(const QByteArray &bytes)
{
    QList<Descriptor> found;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto tag = quint8(bytes.at(at++));
        qsizetype size = 0;
        for (int i = 0; i < 4; ++i) {
            if (at >= bytes.size())
                return std::nullopt;
            const auto part = quint8(bytes.at(at++));
            // Each byte adds seven bits, and shorter forms are read too: 40 alone is 64, and 81 00
            // is 1 << 7 | 0 = 128.
            size = size << 7 | (part & 0x7f);
            if (!(part & 0x80))
                break;
        }
        if (size > bytes.size() - at)
            return std::nullopt;
        found.append({tag, bytes.mid(at, size)});
        at += size;
    }
    return found;
}

// An elementary stream descriptor: its own fields, its decoder's configuration (the fixed fields
// and the descriptors in it) and the descriptors after that.
struct StreamDescription
{
    QByteArray fields;
    QByteArray decoderFields;
    QList<Descriptor> decoderParts;
    QList<Descriptor> others;
};

std::optional<StreamDescription> streamDescription(const QByteArray &esdsBody)
{
    // The first four bytes are the box's version and flags, not part of the descriptor;
    // esdsWithPalette copies them over as they are.
    const std::optional<QList<Descriptor>> top = descriptorsIn(esdsBody.mid(4));
    if (!top || top->size() != 1 || top->first().tag != kEsDescriptorTag)
        return std::nullopt;
    const QByteArray &es = top->first().body;
    if (es.size() < 3)
        return std::nullopt;
    const auto flags = quint8(es.at(2));
    // The stream id and flags, then what the flags call for: a stream it depends on, a URL, a
    // clock stream.
    qsizetype fieldsSize = 3 + (flags & 0x80 ? 2 : 0);
    // The URL has a length byte before it: with only this flag and a URL of 10 bytes, the fields
    // take 3 + 1 + 10 = 14 bytes. If that length byte is itself missing, the sum still exceeds the
    // body and the test below rejects it.
    if (flags & 0x40)
        fieldsSize += 1 + (es.size() > fieldsSize ? quint8(es.at(fieldsSize)) : 0);
    fieldsSize += flags & 0x20 ? 2 : 0;
    if (fieldsSize > es.size())
        return std::nullopt;
    const std::optional<QList<Descriptor>> parts = descriptorsIn(es.mid(fieldsSize));
    if (!parts)
        return std::nullopt;
    StreamDescription description;
    description.fields = es.left(fieldsSize);
    for (const Descriptor &part : *parts) {
        // Takes the first configuration that is long enough. Filled decoderFields mark it as
        // found, and a further or too short one is kept among the others.
        if (part.tag == kDecoderConfigTag && description.decoderFields.isEmpty() &&
            part.body.size() >= kDecoderConfigFixedSize) {
            const std::optional<QList<Descriptor>> decoderParts =
                descriptorsIn(part.body.mid(kDecoderConfigFixedSize));
            if (!decoderParts)
                return std::nullopt;
            description.decoderFields = part.body.left(kDecoderConfigFixedSize);
            description.decoderParts = *decoderParts;
        } else {
            description.others.append(part);
        }
    }
    if (description.decoderFields.isEmpty())
        return std::nullopt;
    return description;
}

} // namespace

bool describesDvdSubtitles(const QByteArray &esdsBody)
{
    const std::optional<StreamDescription> description = streamDescription(esdsBody);
    return description && quint8(description->decoderFields.at(0)) == kDvdSubtitleObjectType;
}

std::optional<QByteArray> esdsWithPalette(const QByteArray &esdsBody,
                                          const QList<uint32_t> &palette)
{
    const std::optional<StreamDescription> description = streamDescription(esdsBody);
    if (!description)
        return std::nullopt;
    QByteArray entries;
    // The top byte is cleared, so 0xff108080 is stored as 00 10 80 80; 16 entries give 64 bytes.
    for (uint32_t entry : palette)
        entries += bigEndian32(entry & 0xffffff);
    QByteArray decoder = description->decoderFields;
    decoder += descriptor(kDecoderSpecificInfoTag, entries);
    for (const Descriptor &part : description->decoderParts) {
        // The old palette is left out, as the new one already stands right after the fixed fields.
        if (part.tag != kDecoderSpecificInfoTag)
            decoder += descriptor(part.tag, part.body);
    }
    // Lengths are written anew in the four-byte form, so the result can be longer than the input
    // even for a palette of the same size. A caller has to take the box's size from the result.
    QByteArray es = description->fields + descriptor(kDecoderConfigTag, decoder);
    for (const Descriptor &part : description->others)
        es += descriptor(part.tag, part.body);
    return esdsBody.left(4) + descriptor(kEsDescriptorTag, es);
}
