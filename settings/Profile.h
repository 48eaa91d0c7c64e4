#pragma once

#include <QSettings>

// The application's settings: organisation "Local AppWizard-Generated Applications", application
// named after the executable; values stand at the top level.
class Profile : public QSettings
{
public:
    Profile();
};
