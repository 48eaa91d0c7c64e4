#pragma once

#include "DvdDisc.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The MP4 made from one DVD title: "<label> - Title 01.mp4". Characters that cannot stand in a
// file name on the common file systems (also those of phones and media servers) become "_";
// a label with nothing left in it gives "DVD".
QString titleOutputName(const QString &label, int titleNumber, const QString &extension);
// The same for an episode of a series disc: "<label> - Episode 01.mp4".
QString episodeOutputName(const QString &label, int episode, const QString &extension);
// The name a DVD title converts into unless the user names it: its episode's name on a series
// disc, else its title's.
QString usualTitleOutputName(const QString &label, const DvdTitle &title, const QString &extension);
// The name a title file converts into unless the user names it: its own name with the extension
// in place of its own, "VTS_01_1.mp4".
QString titleFileOutputName(const QString &path, const QString &extension);

// An FFmpeg metadata file with one chapter "Chapter N" at each start (seconds), each running to
// the next start and the last to the title's end; none runs past that end. Chapters that would be
// empty are left out; the others keep their numbers.
QByteArray chapterMetadata(const QList<double> &startSeconds, double titleSeconds);
