#pragma once

#include "DvdDisc.h"

#include <QJsonObject>

// The disc as the list command's JSON gives it, with the titles at the given indexes.
QJsonObject discToJson(const DvdDisc &disc, const QList<qsizetype> &titleIndexes);
