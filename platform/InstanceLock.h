#pragma once

#include <QString>

// Marks this instance of the application as running while the object lives, with a lock on a
// file that every instance holds shared. The first to start holds it alone until share(), so
// that it can tidy what an earlier instance left behind.
class InstanceLock
{
public:
    explicit InstanceLock(const QString &path);
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    // No other instance held the lock when this one took it.
    bool isOnlyInstance() const { return m_alone; }
    // Lets instances that start later run beside this one.
    void share();

private:
    int m_fd = -1;
    bool m_alone = false;
};
