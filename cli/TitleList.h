#pragma once

#include <QList>
#include <QString>

// Adds the titles of a --title list to titles: numbers and FIRST-LAST ranges split by commas
// ("2-5,7"), each title once, in the order given. Returns the one-line reason the list is wrong,
// "" when it is fine.
QString addTitleList(const QString &list, QList<int> &titles);
