#pragma once

#include <QString>

// The user's special folders; each falls back to the home folder when the system reports none,
// and Documents also when it does not exist.
QString documentsFolder();
QString picturesFolder();
QString applicationDataFolder();
