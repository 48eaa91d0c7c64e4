#pragma once

#include <QString>
#include <QTemporaryDir>

// Points HOME, XDG_CONFIG_HOME and XDG_DATA_HOME at folders of a temporary directory, so that
// settings, special folders and the data folder of a test never touch the user's own.
// Create it before the QCoreApplication (or before the first settings access).
class TestEnvironment
{
public:
    TestEnvironment();

    QString root() const { return m_dir.path(); }
    QString home() const { return m_dir.path() + QStringLiteral("/home"); }
    QString configHome() const { return m_dir.path() + QStringLiteral("/config"); }
    QString dataHome() const { return m_dir.path() + QStringLiteral("/data"); }
    // The settings file of the application named by the executable.
    QString settingsFile() const;

private:
    QTemporaryDir m_dir;
};
