#pragma once

class QTableWidget;

// Makes a table whose first column holds the rows' ticks work by keyboard as a list of rows: Tab
// leaves it for the next control instead of stepping through its cells, and Space ticks or
// unticks the current row whichever of its cells is current.
void useRowTicksByKeyboard(QTableWidget *table);

// Lets a screen reader say what each tickable row is: the first cell reads "<its text>, <the
// length column's text>, ticked" (or "not ticked"), as rows are added, ticked and unticked.
void describeRowTicks(QTableWidget *table, int lengthColumn);
