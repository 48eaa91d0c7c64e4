#include "ExecutablePath.h"

#include <QFile>

QString executableFilePath()
{
    // The kernel's link names the program's file, with " (deleted)" added once that file has been
    // replaced while the program runs (an upgrade, a rebuild); the folder is still the one it
    // was started from.
    const QLatin1String replaced(" (deleted)");
    QString path = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (path.endsWith(replaced))
        path.chop(replaced.size());
    return path;
}
