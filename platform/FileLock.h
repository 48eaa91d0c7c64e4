#pragma once

#include <QString>

// An exclusive lock on a file, held while the object lives; other processes find it taken until
// this one ends, however it ends.
class FileLock
{
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // Takes the lock on path (made when missing) without waiting; false when another holder has
    // it (heldElsewhere() then tells so) or the file cannot be made.
    bool tryLock(const QString &path);
    bool heldElsewhere() const { return m_heldElsewhere; }
    bool isLocked() const { return m_fd >= 0; }

private:
    int m_fd = -1;
    bool m_heldElsewhere = false;
};
