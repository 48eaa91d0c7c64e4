#include "ScrambleCheck.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kPackHeaderSize = 14;

bool isMediaStream(unsigned char id)
{
    return id == 0xbd || (id >= 0xc0 && id <= 0xef); // private 1, MPEG audio, video
}

} // namespace

bool isScrambledPack(const unsigned char *sector)
{
    static const unsigned char packStart[] = {0x00, 0x00, 0x01, 0xba};
    if (std::memcmp(sector, packStart, 4) != 0 || (sector[4] & 0xc0) != 0x40)
        return false; // not an MPEG-2 pack
    const int pes = kPackHeaderSize + (sector[13] & 0x07);
    if (sector[pes] != 0 || sector[pes + 1] != 0 || sector[pes + 2] != 1 ||
        !isMediaStream(sector[pes + 3]))
        return false;
    const unsigned char flags = sector[pes + 6];
    return (flags & 0xc0) == 0x80 && (flags & 0x30) != 0;
}

bool titleIsScrambled(SectorSource &source, const DvdTitle &title, int angle)
{
    struct Span
    {
        uint32_t first;
        qint64 length;
    };
    QList<Span> spans;
    qint64 total = 0;
    for (const DvdCell &cell : title.cells) {
        if ((cell.angle != 0 && cell.angle != angle) || cell.lastSector < cell.firstSector)
            continue;
        spans.append({cell.firstSector, qint64(cell.lastSector) - cell.firstSector + 1});
        total += spans.last().length;
    }
    QByteArray buffer(qsizetype(kScrambleSampleSectors) * kDvdSectorSize, Qt::Uninitialized);
    auto *sectors = reinterpret_cast<unsigned char *>(buffer.data());
    for (int sample = 0; sample < kScrambleSamples; ++sample) {
        qint64 offset = total * sample / kScrambleSamples;
        for (const Span &span : std::as_const(spans)) {
            if (offset >= span.length) {
                offset -= span.length;
                continue;
            }
            const int count = int(std::min<qint64>(kScrambleSampleSectors, span.length - offset));
            if (source.read(span.first + uint32_t(offset), count, sectors)) {
                for (int i = 0; i < count; ++i) {
                    if (isScrambledPack(sectors + qsizetype(i) * kDvdSectorSize))
                        return true;
                }
            }
            break;
        }
    }
    return false;
}

bool discSaysCss(const QString &source)
{
    const QByteArray path = QFile::encodeName(source);
    struct stat status
    {
    };
    if (::stat(path.constData(), &status) != 0 || !S_ISBLK(status.st_mode))
        return false;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    dvd_struct copyright{};
    copyright.type = DVD_STRUCT_COPYRIGHT;
    copyright.copyright.layer_num = 0;
    const bool told = ::ioctl(fd, DVD_READ_STRUCT, &copyright) == 0;
    ::close(fd);
    return told && copyright.copyright.cpst == 1; // 1: CSS or CPPM
}

bool libdvdcssInstalled()
{
    void *library = dlopen("libdvdcss.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return false;
    dlclose(library);
    return true;
}
