#pragma once

#include "DiscArrivals.h"

#include <QHash>
#include <QStringList>
#include <QTimer>

#include <functional>

// Discs that go into the given drives, found by asking each drive every two seconds whether it
// holds a disc (its status ioctl), for machines without UDisks2: a server, a container. A disc
// that is in its drive at the start is not told; one that goes in later is, once.
class DriveStatusArrivals : public DiscArrivals
{
    Q_OBJECT

public:
    // Whether the drive at device holds a disc it can read. A seam: tests give their own.
    using StatusProbe = std::function<bool(const QString &device)>;
    static constexpr int kPollMs = 2000;

    explicit DriveStatusArrivals(const QStringList &devices, StatusProbe probe = driveHoldsDisc,
                                 int pollMs = kPollMs, QObject *parent = nullptr);

    // The drive's CDROM_DRIVE_STATUS says CDS_DISC_OK; false when it cannot be asked.
    static bool driveHoldsDisc(const QString &device);

private:
    void poll();

    StatusProbe m_probe;
    QHash<QString, bool> m_holds; // by device, as last asked
    QTimer m_timer;
};
