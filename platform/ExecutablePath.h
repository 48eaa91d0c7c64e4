#pragma once

#include <QString>

// Full path of the running executable, symbolic links resolved.
QString executableFilePath();
