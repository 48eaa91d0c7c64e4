#pragma once

#include "DvdDisc.h"

#include <QJsonObject>

// The disc as the list command's JSON gives it, with the titles at the given indexes and, in
// number order among them, the titles that cannot be read ("unreadable": true with a "cause").
QJsonObject discToJson(const DvdDisc &disc, const QList<qsizetype> &titleIndexes);
