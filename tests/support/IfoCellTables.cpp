#include "IfoCellTables.h"

#include <QFile>

namespace {

constexpr qint64 kSectorSize = 2048;
constexpr qint64 kCellPlaybackSize = 24;
constexpr qint64 kCellPositionSize = 4;

quint32 bigEndian(const QByteArray &data, qint64 offset, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | quint8(data.at(offset + i));
    return value;
}

// Moves the entries of a table as order says; false when they do not fit in data.
bool reorderTable(QByteArray &data, qint64 table, qint64 entrySize, const QList<int> &order)
{
    if (table + order.size() * entrySize > data.size())
        return false;
    const QByteArray old = data.mid(table, order.size() * entrySize);
    for (qsizetype i = 0; i < order.size(); ++i)
        data.replace(table + i * entrySize, entrySize,
                     old.mid((order.at(i) - 1) * entrySize, entrySize));
    return true;
}

// Where the title program chain (from 1) starts in a title set's IFO; -1 where it has none.
qint64 chainAt(const QByteArray &data, int programChain)
{
    // The title program chain table's sector is at 0xCC of the title set's management table.
    if (data.size() < 0xd0)
        return -1;
    const qint64 table = bigEndian(data, 0xcc, 4) * kSectorSize;
    if (table + 8 + programChain * 8 > data.size() || programChain < 1 ||
        programChain > int(bigEndian(data, table, 2)))
        return -1;
    const qint64 chain = table + bigEndian(data, table + 8 + (programChain - 1) * 8 + 4, 4);
    return chain + 0xec > data.size() ? -1 : chain;
}

int cellCount(const QByteArray &data, qint64 chain)
{
    return quint8(data.at(chain + 3));
}

// Reads the file, lets change rewrite its bytes and writes them back; false when any step fails.
template <typename Change> bool rewrite(const QString &path, Change &&change)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray data = file.readAll();
    return change(data) && file.seek(0) && file.write(data) == data.size();
}

// Both the IFO file and its .BUP copy.
template <typename Change> bool rewriteBoth(const QString &ifo, Change &&change)
{
    QString backup = ifo;
    backup.replace(backup.size() - 3, 3, QStringLiteral("BUP"));
    return rewrite(ifo, change) && rewrite(backup, change);
}

} // namespace

bool reorderCells(const QString &vtsIfo, int programChain, const QList<int> &order)
{
    return rewriteBoth(vtsIfo, [&](QByteArray &data) {
        const qint64 chain = chainAt(data, programChain);
        if (chain < 0 || cellCount(data, chain) != order.size())
            return false;
        for (int cell : order) {
            if (cell < 1 || cell > order.size())
                return false;
        }
        return reorderTable(data, chain + bigEndian(data, chain + 0xe8, 2), kCellPlaybackSize,
                            order) &&
               reorderTable(data, chain + bigEndian(data, chain + 0xea, 2), kCellPositionSize,
                            order);
    });
}

bool makeAngleBlock(const QString &videoTs, int titleSet, int programChain, int first, int last,
                    int title)
{
    constexpr int kAngleBlock = 1 << 4; // block type in the cell's first byte
    const bool cellsDone = rewriteBoth(
        videoTs + QStringLiteral("/VTS_%1_0.IFO").arg(titleSet, 2, 10, QLatin1Char('0')),
        [&](QByteArray &data) {
            const qint64 chain = chainAt(data, programChain);
            if (chain < 0 || first < 1 || last <= first || last > cellCount(data, chain))
                return false;
            const qint64 cells = chain + bigEndian(data, chain + 0xe8, 2);
            for (int cell = first; cell <= last; ++cell) {
                // Block mode: 1 the block's first cell, 3 its last, 2 those between.
                const int mode = cell == first ? 1 : cell == last ? 3 : 2;
                const qint64 at = cells + (cell - 1) * kCellPlaybackSize;
                data[at] = char((quint8(data.at(at)) & 0x0f) | kAngleBlock | mode << 6);
            }
            return true;
        });
    return cellsDone &&
           rewriteBoth(videoTs + QStringLiteral("/VIDEO_TS.IFO"), [&](QByteArray &data) {
               // The title table's sector is at 0xC4 of the disc's management table; each title's
               // 12 bytes hold its angle count in their second byte.
               if (data.size() < 0xc8)
                   return false;
               const qint64 table = bigEndian(data, 0xc4, 4) * kSectorSize;
               if (title < 1 || table + 8 + title * 12 > data.size() ||
                   title > int(bigEndian(data, table, 2)))
                   return false;
               data[table + 8 + (title - 1) * 12 + 1] = char(last - first + 1);
               return true;
           });
}
