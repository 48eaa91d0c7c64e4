#include "ExecutablePath.h"

#include <QFileInfo>

QString executableFilePath()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}
