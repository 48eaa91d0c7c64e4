#include "Profile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "ExecutablePath.h"

namespace {

QString executableName()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationName();
    return QFileInfo(executableFilePath()).completeBaseName();
}

} // namespace

Profile::Profile()
    : QSettings(QSettings::NativeFormat, QSettings::UserScope,
                QStringLiteral("Local AppWizard-Generated Applications"), executableName())
{
}
