/*
 * Sorts a source path into folder, block device or image file, and checks a truncated image
 * against the titles read from it. classifySource comes first and fills the kind, with an error
 * text where the path cannot serve. Once the disc is read, setAsideTitlesPastTheEnd takes that
 * same kind and moves the titles that the image does not hold whole to the unreadable ones.
 */
#include "DvdSourceKind.h"

#include "DvdFolderFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <dvdread/dvd_reader.h>
#include <dvdread/dvd_udf.h>

#include <sys/stat.h>

#include <algorithm>

namespace {

constexpr qint64 kSectorSize = 2048;

bool isBlockDevice(const QString &path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISBLK(info.st_mode);
}

// An ISO image's size against the volume it describes; the fault that libdvdread would report
// only as "cannot open" where it is too short for a volume descriptor.
void checkImage(const QString &image, DvdSourceKind &kind)
{
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly)) {
        kind.error = QCoreApplication::translate("DvdSourceKind", "%1 cannot be read: %2.")
                         .arg(quotedSource(image), file.errorString());
        return;
    }
    const QString notDvd = QCoreApplication::translate("DvdSourceKind", "%1 is not a DVD image.")
                               .arg(quotedSource(image));
    if (!file.seek(16 * kSectorSize)) {
        kind.error = notDvd;
        return;
    }
    // ISO 9660 keeps its first volume descriptor in sector 16, so an image needs 17 whole sectors,
    // 34,816 bytes, to get past this read.
    const QByteArray descriptor = file.read(kSectorSize);
    if (descriptor.size() < kSectorSize) {
        kind.error = notDvd;
        return;
    }
    // Without the ISO 9660 identifier there is no volume size to compare with: no error is set,
    // and both sizes keep their defaults.
    if (descriptor.mid(1, 5) != "CD001")
        return;
    const auto *bytes = reinterpret_cast<const uchar *>(descriptor.constData());
    // The volume's block count, low byte first. Each byte is widened before its shift, and the
    // product below needs 64 bits too: 4,000,000 blocks are 8,192,000,000 bytes.
    const qint64 blocks = qint64(bytes[80]) | qint64(bytes[81]) << 8 | qint64(bytes[82]) << 16 |
                          qint64(bytes[83]) << 24;
    kind.imageBytes = file.size();
    kind.volumeBytes = blocks * kSectorSize;
}

// Where a file of the disc ends in the image, in sectors; -1 when the image does not hold it.
qint64 fileEnd(dvd_reader_t *dvd, const QString &name)
{
    uint32_t size = 0;
    const uint32_t start = UDFFindFile(dvd, qPrintable(QStringLiteral("/VIDEO_TS/") + name), &size);
    if (start == 0)
        return -1;
    // A part-filled last sector counts whole: 2,049 bytes from sector 300 end at 302, the first
    // sector past the file.
    return qint64(start) + (qint64(size) + kSectorSize - 1) / kSectorSize;
}

QString titleSetFile(int titleSet, int part, const char *extension)
{
    return QStringLiteral("VTS_%1_%2.%3")
        .arg(titleSet, 2, 10, QLatin1Char('0'))
        .arg(part)
        .arg(QLatin1String(extension));
}

// Whether the title's cells lie wholly inside the image's sectors: its title set's title files
// follow one another from the first one's start.
bool liesInside(dvd_reader_t *dvd, const DvdTitle &title, qint64 imageSectors)
{
    uint32_t size = 0;
    const uint32_t start = UDFFindFile(
        dvd, qPrintable(QStringLiteral("/VIDEO_TS/") + titleSetFile(title.titleSet, 1, "VOB")),
        &size);
    if (start == 0)
        return false;
    uint32_t last = 0;
    for (const DvdCell &cell : title.cells)
        last = std::max(last, cell.lastSector);
    // Cell sectors count from the start of the set's first title file. The last one is inclusive,
    // hence the strict comparison: start 1000 and last 499 reach sector 1499, which an image of
    // 1,500 sectors still holds.
    return qint64(start) + qint64(last) < imageSectors;
}

} // namespace

QString quotedSource(const QString &source)
{
    return QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(source));
}

DvdSourceKind classifySource(const QString &source)
{
    DvdSourceKind kind;
    const QFileInfo info(source);
    if (source.isEmpty() || !info.exists()) {
        kind.error = QCoreApplication::translate("DvdSourceKind", "%1 does not exist.")
                         .arg(quotedSource(source));
        return kind;
    }
    kind.openPath = info.absoluteFilePath();
    if (info.isDir()) {
        const QString videoTs = videoTsFolder(source);
        if (videoTs.isEmpty()) {
            kind.error =
                QCoreApplication::translate("DvdSourceKind", "%1 holds no VIDEO_TS folder.")
                    .arg(quotedSource(source));
            return kind;
        }
        // libdvdread opens the folder that holds VIDEO_TS.
        const QDir folder = QFileInfo(videoTs).dir();
        // A path to Film and one to Film/VIDEO_TS both end up opening Film, with "Film" as the
        // fallback label.
        kind.openPath = folder.absolutePath();
        kind.fallbackLabel = folder.dirName();
    } else if (isBlockDevice(source)) {
        kind.device = true;
    } else if (info.isFile()) {
        checkImage(source, kind);
        kind.fallbackLabel = info.completeBaseName();
    } else {
        kind.error = QCoreApplication::translate(
                         "DvdSourceKind", "%1 is neither a DVD folder, an image nor a drive.")
                         .arg(quotedSource(source));
    }
    return kind;
}

void setAsideTitlesPastTheEnd(dvd_reader_s *dvd, const DvdSourceKind &kind, DvdReadResult &result)
{
    if (!kind.isCutImage())
        return;
    const QString truncated =
        QCoreApplication::translate("DvdSourceKind", "%1 is a truncated DVD image (%2 of %3 KB).")
            .arg(quotedSource(result.disc.source), QLocale().toString(kind.imageBytes / 1024),
                 QLocale().toString(kind.volumeBytes / 1024));
    // A failed read is put down to the truncation, in place of the reader's own error.
    if (!result.ok()) {
        result.error = truncated;
        return;
    }
    // Rounded down, so a sector that is only partly there counts as absent.
    const qint64 imageSectors = kind.imageBytes / kSectorSize;
    const QString cause = QStringLiteral("cannot be read: the image ends at %1 MB")
                              .arg(kind.imageBytes / (1024 * 1024));
    DvdDisc &disc = result.disc;
    // This runs before any title is moved over, so it touches only those the reader listed. A file
    // that is not found gives -1, which is never past the end, and its title keeps the reader's
    // cause.
    for (DvdUnreadableTitle &title : disc.unreadableTitles) {
        if (fileEnd(dvd, titleSetFile(title.titleSet, 0, "IFO")) > imageSectors)
            title.cause = cause;
    }
    // Going backwards, a removal shifts only titles already visited.
    for (qsizetype i = disc.titles.size() - 1; i >= 0; --i) {
        const DvdTitle &title = disc.titles.at(i);
        if (liesInside(dvd, title, imageSectors))
            continue;
        // The figures are copied out before removeAt, after which the reference title no longer
        // stands for this title.
        disc.unreadableTitles.append({title.number, title.titleSet, cause});
        disc.titles.removeAt(i);
    }
    // The moved titles were appended last to first, behind the reader's own; sorting by number
    // restores disc order.
    std::sort(disc.unreadableTitles.begin(), disc.unreadableTitles.end(),
              [](const DvdUnreadableTitle &a, const DvdUnreadableTitle &b) {
                  return a.number < b.number;
              });
    // With no title left the whole read fails, and the one error stands in for the list of causes.
    if (disc.titles.isEmpty()) {
        result.error = truncated;
        disc.unreadableTitles.clear();
    }
}
