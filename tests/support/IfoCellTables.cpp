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

bool reorderIn(const QString &path, int programChain, const QList<int> &order)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray data = file.readAll();
    // The title program chain table's sector is at 0xCC of the title set's management table.
    if (data.size() < 0xd0)
        return false;
    const qint64 table = bigEndian(data, 0xcc, 4) * kSectorSize;
    if (table + 8 + programChain * 8 > data.size() || programChain < 1 ||
        programChain > int(bigEndian(data, table, 2)))
        return false;
    const qint64 chain = table + bigEndian(data, table + 8 + (programChain - 1) * 8 + 4, 4);
    if (chain + 0xec > data.size() || int(quint8(data.at(chain + 3))) != order.size())
        return false;
    for (int cell : order) {
        if (cell < 1 || cell > order.size())
            return false;
    }
    if (!reorderTable(data, chain + bigEndian(data, chain + 0xe8, 2), kCellPlaybackSize, order) ||
        !reorderTable(data, chain + bigEndian(data, chain + 0xea, 2), kCellPositionSize, order))
        return false;
    return file.seek(0) && file.write(data) == data.size();
}

} // namespace

bool reorderCells(const QString &vtsIfo, int programChain, const QList<int> &order)
{
    QString backup = vtsIfo;
    backup.replace(backup.size() - 3, 3, QStringLiteral("BUP"));
    return reorderIn(vtsIfo, programChain, order) && reorderIn(backup, programChain, order);
}
