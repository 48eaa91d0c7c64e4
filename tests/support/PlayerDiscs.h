#pragma once

#include <QString>

// Discs whose titles share cells and carry navigation commands, authored with dvdauthor from a
// description of their contents (what goes inside <dvdauthor>), in which "{name}" stands for one
// of the clips made by makePlayerClips.

// Writes the clips into folder (those already there are kept): e1, e2, e3 (2 s each), film (3 s),
// trailer (1 s), short (0.5 s) and menu (1 s, with two buttons), each as name.mpg.
bool makePlayerClips(const QString &folder);

// Authors the disc into folder; false when dvdauthor failed.
bool authorPlayerDisc(const QString &folder, const QString &contents, const QString &clips);

// A series: titles 1 to 3 are episodes (e1, e2, e3), title 4 plays them all.
QString seriesDiscContents();

// A film with decoys: titles 1 to 3 play e1, e2, e3, the first play jumps to title 3;
// scrambleDecoys then reorders the cells of titles 1 and 2.
QString decoyDiscContents();
bool scrambleDecoys(const QString &folder);
