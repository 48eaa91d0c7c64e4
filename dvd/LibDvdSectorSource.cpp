#include "LibDvdSectorSource.h"

#include "DvdReadLog.h"

#include <QDir>
#include <QFile>

#include <dvdread/dvd_reader.h>

LibDvdSectorSource::LibDvdSectorSource(const QString &source, int titleSet)
{
    const QString name = QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(source));
    m_dvd = openDvd(source);
    if (!m_dvd) {
        m_error = QStringLiteral("%1 cannot be opened as a DVD.").arg(name);
        return;
    }
    m_file = DVDOpenFile(m_dvd, titleSet, DVD_READ_TITLE_VOBS);
    if (!m_file)
        m_error = QStringLiteral("The title files of title set %1 of %2 cannot be opened.")
                      .arg(titleSet)
                      .arg(name);
}

LibDvdSectorSource::~LibDvdSectorSource()
{
    if (m_file)
        DVDCloseFile(m_file);
    if (m_dvd)
        DVDClose(m_dvd);
}

bool LibDvdSectorSource::read(uint32_t sector, int count, unsigned char *buffer)
{
    return m_file && DVDReadBlocks(m_file, int(sector), size_t(count), buffer) == count;
}

qint64 LibDvdSectorSource::sectorCount() const
{
    return m_file ? qint64(DVDFileSize(m_file)) : -1;
}
