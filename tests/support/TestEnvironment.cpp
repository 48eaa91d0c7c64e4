#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>

TestEnvironment::TestEnvironment()
{
    QDir().mkpath(home());
    QDir().mkpath(configHome());
    QDir().mkpath(dataHome());
    setenv("HOME", qPrintable(home()), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(configHome()), 1);
    setenv("XDG_DATA_HOME", qPrintable(dataHome()), 1);
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_PICTURES_DIR");
}

QString TestEnvironment::settingsFile() const
{
    return configHome() + QStringLiteral("/Local AppWizard-Generated Applications/") +
           QCoreApplication::applicationName() + QStringLiteral(".conf");
}
