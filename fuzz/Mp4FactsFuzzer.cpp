// The MP4 box reader over any bytes.

#include "Mp4Facts.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<MediaFacts> facts = readMp4Facts(buffer);
    if (facts && !(facts->seconds >= 0))
        __builtin_trap();
    return 0;
}
