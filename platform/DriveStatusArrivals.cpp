/*
 * Compares each drive's present answer with the one remembered in m_holds and emits discInserted
 * only on the change from no disc to disc; the timer needs a running event loop.
 */
#include "DriveStatusArrivals.h"

#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

DriveStatusArrivals::DriveStatusArrivals(const QStringList &devices, StatusProbe probe, int pollMs,
                                         QObject *parent)
    : DiscArrivals(parent), m_probe(std::move(probe))
{
    for (const QString &device : devices)
        m_holds.insert(device, m_probe(device));
    connect(&m_timer, &QTimer::timeout, this, &DriveStatusArrivals::poll);
    m_timer.start(pollMs);
}

bool DriveStatusArrivals::driveHoldsDisc(const QString &device)
{
    // O_NONBLOCK: the drive answers without a disc, and its tray stays as it is.
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int status = ::ioctl(fd, CDROM_DRIVE_STATUS, CDSL_CURRENT);
    ::close(fd);
    // An open tray, a drive not yet ready and a failed ioctl (-1) all count as no disc.
    return status == CDS_DISC_OK;
}

void DriveStatusArrivals::poll()
{
    for (auto it = m_holds.begin(); it != m_holds.end(); ++it) {
        const bool holds = m_probe(it.key());
        if (holds && !it.value())
            emit discInserted(it.key());
        // Stored on every poll: answers of true, false, true give one signal, at the third.
        it.value() = holds;
    }
}
