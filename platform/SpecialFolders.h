#pragma once

#include <QString>

// The user's special folders; each falls back to the home folder when the system reports none.
QString documentsFolder();
QString picturesFolder();
QString applicationDataFolder();
