#pragma once

#include <QList>
#include <QString>

// Rewrites a title set's IFO file and its .BUP copy so that one of its title program chains
// (numbered from 1) plays its cells in another order: order lists the cell numbers (from 1) as
// they should play. A layout dvdauthor cannot write (the cells of other titles, reordered).
// False when a file cannot be read or written or the chain has not that many cells.
bool reorderCells(const QString &vtsIfo, int programChain, const QList<int> &order);

// Rewrites the IFO files of the DVD folder's VIDEO_TS (and their .BUP copies) so that cells first
// to last (numbered from 1) of a title set's program chain make an angle block, one cell an
// angle, and the disc's title (numbered on the disc) has that many angles. The cells are not
// interleaved: each angle's cell lies whole after the one before, a layout dvdauthor cannot
// write. False when a file cannot be read or written or the tables have no such cells or title.
bool makeAngleBlock(const QString &videoTs, int titleSet, int programChain, int first, int last,
                    int title);
