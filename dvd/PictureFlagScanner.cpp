#include "PictureFlagScanner.h"

#include "PackFields.h"

namespace {

constexpr uint32_t kExtensionStart = 0x000001b5;
constexpr int kPictureCodingExtension = 8;
constexpr unsigned char kVideoStream = 0xe0;

} // namespace

void PictureFlagScanner::feed(const QByteArray &packs)
{
    QByteArray bytes = m_partialPack + packs;
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());
    qsizetype at = 0;
    for (; at + kPackSize <= bytes.size(); at += kPackSize)
        scanPack(data + at);
    m_partialPack = bytes.mid(at);
}

void PictureFlagScanner::scanPack(const unsigned char *pack)
{
    forEachPesPacket(pack, [&](int at, int end) {
        const int payload = at + packetPayload(pack + at);
        if (pack[at + 3] == kVideoStream && isMpeg2Packet(pack + at) && payload <= end)
            feedVideo(pack + payload, end - payload);
    });
}

// A picture coding extension: the identifier in the first four bits, then f_codes, the DC
// precision and the picture structure; top_field_first ... repeat_first_field in the fourth byte,
// progressive_frame at the top of the fifth.
void PictureFlagScanner::feedVideo(const unsigned char *data, int size)
{
    for (int i = 0; i < size; ++i) {
        const unsigned char byte = data[i];
        if (m_extensionByte == 0) {
            m_extensionByte = (byte >> 4) == kPictureCodingExtension ? 1 : -1;
        } else if (m_extensionByte == 3) {
            m_repeatFirstField = byte & 0x02;
            ++m_extensionByte;
        } else if (m_extensionByte == 4) {
            ++m_counts.pictures;
            if (m_repeatFirstField && (byte & 0x80))
                ++m_counts.repeatedFields;
            m_extensionByte = -1;
        } else if (m_extensionByte > 0) {
            ++m_extensionByte;
        }
        m_startCode = m_startCode << 8 | byte;
        if (m_startCode == kExtensionStart)
            m_extensionByte = 0;
    }
}
