#pragma once

#include <QObject>
#include <QString>

// Tells of discs that go into optical drives. A seam: the desktop's disc service says so where
// there is one (UDisksDiscArrivals); tests emit the signal themselves.
class DiscArrivals : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    // A disc went into the drive whose block device is device (/dev/sr0).
    void discInserted(const QString &device);
};
