// The reading of a disc's structure (its titles, and the navigation that finds the title a
// player starts on) over information files from the input. libdvdread reads a template disc
// image, authored at build time, from a file in memory, whose information files (and their
// backups) are replaced by the input's bytes: VIDEO_TS.IFO, then the title sets' IFOs, each to
// the size it has in the image. (libdvdread's stream callbacks read nothing without libdvdcss.)

#include "DvdReadLog.h"
#include "DvdStructureReader.h"
#include "FuzzInputs.h"

#include <QFile>

#include <dvdread/dvd_reader.h>
#include <dvdread/dvd_udf.h>

#include <sys/mman.h>
#include <unistd.h>

namespace {

struct InfoFile
{
    off_t ifoOffset = 0;
    off_t bupOffset = 0;
    qsizetype size = 0;
};

QList<InfoFile> infoFiles;
QByteArray imagePath;

dvd_reader_t *openImage()
{
    return openDvd(QString::fromLocal8Bit(imagePath));
}

int imageFile = -1;

} // namespace

// libdvdread asks for the sizes that a damaged table gives (gigabytes) and copes when it gets
// none. Here such a request fails, as on a machine without that memory, rather than costing the
// sanitizer seconds.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=256";
}

// libdvdread 6.1 loses some of its tables when a later one of the same file is damaged; its own
// leaks are left to it.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libdvdread.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QFile file(QStringLiteral(ORVEX_FUZZ_DATA "/dvd_structure.iso"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The template image %s is missing: build the target fuzz_data.",
               qPrintable(file.fileName()));
    const QByteArray image = file.readAll();
    imageFile = memfd_create("dvd_structure.iso", 0);
    if (imageFile < 0 || write(imageFile, image.constData(), size_t(image.size())) != image.size())
        qFatal("The template image cannot be put in memory.");
    imagePath = "/proc/self/fd/" + QByteArray::number(imageFile);
    dvd_reader_t *dvd = openImage();
    for (const QString &name : templateInfoFiles()) {
        const QString bup = name.left(name.size() - 3) + QStringLiteral("BUP");
        uint32_t size = 0;
        uint32_t bupSize = 0;
        const uint32_t ifo =
            dvd ? UDFFindFile(dvd, qPrintable(QStringLiteral("/VIDEO_TS/") + name), &size) : 0;
        const uint32_t backup =
            dvd ? UDFFindFile(dvd, qPrintable(QStringLiteral("/VIDEO_TS/") + bup), &bupSize) : 0;
        if (ifo == 0 || backup == 0 || size != bupSize)
            qFatal("The template image lacks %s or its backup.", qPrintable(name));
        infoFiles.append(
            {off_t(ifo) * DVD_VIDEO_LB_LEN, off_t(backup) * DVD_VIDEO_LB_LEN, qsizetype(size)});
    }
    DVDClose(dvd);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader reader(data, size);
    for (const InfoFile &file : std::as_const(infoFiles)) {
        const QByteArray bytes = reader.takeBytes(file.size);
        for (const off_t offset : {file.ifoOffset, file.bupOffset}) {
            if (pwrite(imageFile, bytes.constData(), size_t(bytes.size()), offset) != bytes.size())
                qFatal("The image in memory cannot be written.");
        }
    }
    dvd_reader_t *dvd = openImage();
    if (!dvd)
        return 0;
    const DvdReadResult result =
        readOpenDvd(dvd, QStringLiteral("fuzz.iso"), QStringLiteral("FUZZ"));
    DVDClose(dvd);
    const DvdDisc &disc = result.disc;
    disc.mainTitleIndex();
    disc.selectedTitleIndexes();
    disc.navigationFilmIndex();
    for (qsizetype i = 0; i < disc.titles.size(); ++i) {
        disc.isMinorTitle(i);
        titleMark(disc.titles.at(i));
        audioLanguages(disc.titles.at(i));
        clockTime(disc.titles.at(i).seconds);
    }
    return 0;
}
