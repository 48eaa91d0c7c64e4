#include "DvdFolderFiles.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr qint64 kSectorSize = 2048;
constexpr int kMaxTitleFiles = 9;

} // namespace

QString videoTsFolder(const QString &source)
{
    const QFileInfo info(source);
    if (!info.isDir())
        return QString();
    if (info.fileName().compare(QStringLiteral("VIDEO_TS"), Qt::CaseInsensitive) == 0)
        return info.absoluteFilePath();
    const QDir folder(info.absoluteFilePath());
    for (const QString &child : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (child.compare(QStringLiteral("VIDEO_TS"), Qt::CaseInsensitive) == 0)
            return folder.filePath(child);
    }
    return QString();
}

DvdFileSpan firstCellSpan(const DvdDisc &disc, const DvdTitle &title)
{
    const QString folder = videoTsFolder(disc.source);
    if (folder.isEmpty() || title.cells.isEmpty())
        return {};
    const DvdCell &cell = title.cells.first();
    qint64 start = qint64(cell.firstSector) * kSectorSize;
    const qint64 length = (qint64(cell.lastSector) - cell.firstSector + 1) * kSectorSize;
    const QStringList names = QDir(folder).entryList(QDir::Files);
    for (int part = 1; part <= kMaxTitleFiles; ++part) {
        const QString wanted =
            QStringLiteral("VTS_%1_%2.VOB").arg(title.titleSet, 2, 10, QLatin1Char('0')).arg(part);
        // A copy on another file system may have its names in lower case.
        const auto name = std::find_if(names.begin(), names.end(), [&wanted](const QString &n) {
            return n.compare(wanted, Qt::CaseInsensitive) == 0;
        });
        if (name == names.end())
            return {};
        const QFileInfo file(QDir(folder).filePath(*name));
        if (start < file.size())
            return {file.absoluteFilePath(), start, qMin(length, file.size() - start)};
        start -= file.size();
    }
    return {};
}
