#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// A path in the folder for a snapshot of the title: "<title>-<yyyyMMdd-hhmmss>-<n>.png" with the
// smallest n from 1 up whose name is neither taken (by a file, folder or link) nor reserved.
QString nextSnapshotPath(const QString &folder, const QString &titlePath, const QDateTime &when,
                         const QStringList &reserved = {});
