#pragma once

#include <QString>

// Opens an optical drive's tray. A seam: tests put a fake in its place.
class DiscEjector
{
public:
    virtual ~DiscEjector() = default;
    // Whether source is a drive that a disc can be ejected from.
    virtual bool canEject(const QString &source) const = 0;
    // Ejects the disc in the drive at device; false with the reason when it cannot.
    virtual bool eject(const QString &device, QString *error) = 0;
};

// Ejects through the drive's CDROMEJECT ioctl; the disc must not be mounted.
class DriveEjector final : public DiscEjector
{
public:
    // A block device.
    bool canEject(const QString &source) const override;
    bool eject(const QString &device, QString *error) override;
};
