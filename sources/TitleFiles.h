#pragma once

#include <QString>

// True when folder, or any folder below it, holds a title file with the extension ext, by the
// rules of the engine's folder scan.
bool HasTitleFiles(QString ext, QString folder);
