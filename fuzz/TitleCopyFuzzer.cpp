// A title copy read back through its index: the input is the index (JSON) up to its first zero
// byte, then the copy's bytes. Every sector the index names, and the runs' ends, are read.

#include "TitleCopy.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

namespace {

constexpr int kReadsAtMost = 64;

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/fuzz_title_copy-XXXXXX"));
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype end = input.indexOf('\0');
    const QByteArray index = end < 0 ? input : input.left(end);
    const QByteArray copy = end < 0 ? QByteArray() : input.mid(end + 1);
    const QString path = folder.filePath(QStringLiteral("copy"));
    if (!writeFile(path, copy) || !writeFile(path + QStringLiteral(".index"), index))
        return 0;

    CopiedTitleSectors sectors(path);
    if (!sectors.error().isEmpty())
        return 0;
    if (qint64(copyIsIntact(path)) != 1)
        __builtin_trap();
    std::vector<unsigned char> buffer(4 * kDvdSectorSize);
    int reads = 0;
    for (const QJsonValue &run : QJsonDocument::fromJson(index).object().value("runs").toArray()) {
        const qint64 first = run.toArray().at(0).toInteger();
        const qint64 count = run.toArray().at(1).toInteger();
        for (const qint64 sector : {first, first + count - 1, first + count, first - 1}) {
            if (++reads > kReadsAtMost)
                return 0;
            sectors.read(uint32_t(sector), 1, buffer.data());
            sectors.read(uint32_t(sector), 4, buffer.data());
        }
    }
    return 0;
}
