#pragma once

#include <QString>

// The VIDEO_TS folder of a DVD folder source (the folder itself, or its child of that name in
// any case); "" when the source is not such a folder.
QString videoTsFolder(const QString &source);
