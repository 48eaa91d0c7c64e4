#pragma once

#include <QList>
#include <QString>

// Rewrites a title set's IFO file and its .BUP copy so that one of its title program chains
// (numbered from 1) plays its cells in another order: order lists the cell numbers (from 1) as
// they should play. A layout dvdauthor cannot write (the cells of other titles, reordered).
// False when a file cannot be read or written or the chain has not that many cells.
bool reorderCells(const QString &vtsIfo, int programChain, const QList<int> &order);
