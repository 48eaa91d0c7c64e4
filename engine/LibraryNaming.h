#pragma once

#include "CoverPicture.h"
#include "DvdDisc.h"
#include "OutputTags.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// How a disc's titles are named for a media library (Jellyfin, Plex, Kodi) that reads names and
// tags. The user gives it once per disc; it is kept with the run's journal and the queue's entry.
struct LibraryNaming
{
    enum class Layout
    {
        Plain,  // "<label> - Title 01.mp4", as without naming
        Film,   // "<Name> (<Year>)/<Name> (<Year>).mp4", the other titles in its "extras/"
        Series, // "<Show>/Season 01/<Show> S01E01.mp4"
    };

    Layout layout = Layout::Plain;
    QString name; // the film's or show's; empty: the name the label suggests
    int year = 0; // 0: none
    int season = 1;
    int firstEpisode = 1; // the number of the disc's first episode
    int disc = 0;         // of a set (from the label); 0 or 1: the first
    // In place of the layout's names, with the fields {label} {title} {name} {year} {show}
    // {season} {episode}; a "/" in it makes folders. Empty: the layout's.
    QString nameTemplate;
    // "auto": a frame of each title embedded as its cover; "none"; or a picture's path. Empty:
    // "auto" with a layout or template, "none" with plain names.
    QString cover;

    bool isPlain() const
    {
        return layout == Layout::Plain && nameTemplate.isEmpty() && cover.isEmpty();
    }
    bool operator==(const LibraryNaming &) const = default;

    QJsonObject toJson() const;
    // False when the object does not describe a naming.
    static bool fromJson(const QJsonObject &object, LibraryNaming *naming);
};

// The naming a disc suggests: its label's name, year and disc; a series (season 1 from episode
// 1 unless the label names a season) where its play-all title plays episodes, else a film.
LibraryNaming suggestedNaming(const DvdDisc &disc);

// Why a template cannot name outputs ("{foo} is not a field: ..."); empty when it can.
QString nameTemplateProblem(const QString &nameTemplate);

// A title of a run as the naming sees it.
struct LibraryTitle
{
    int number = 0;
    int episode = 0;   // its episode number, counted from the first episode; 0: not an episode
    bool film = false; // the film itself, not one of its extras
};

// The run's titles (by number, in run order) of the disc, placed: with a film, the main title
// (or the run's longest title where the main one is not converted) is the film; with a series,
// the disc's episodes are numbered in the disc's order from the first episode, and on a disc
// without episode marks the run's titles are, in run order.
QList<LibraryTitle> libraryTitles(const LibraryNaming &naming, const DvdDisc &disc,
                                  const QList<int> &numbers);

// Where a title goes and what it is tagged with.
struct LibraryOutput
{
    // Inside the output folder: folders with "/", the name with the extension. Empty with the
    // plain layout and no template.
    QString path;
    OutputTags tags;
    // The cover picture beside it ("My Film (2003)/poster.jpg"); empty where there is none.
    QString coverPath;
};

LibraryOutput libraryOutput(const LibraryNaming &naming, const QString &label,
                            const LibraryTitle &title, const QString &extension);

// The path inside the output folder that the naming gives the title of that number among the
// run's titles (numbers, in run order); empty where it gives none (plain names).
QString libraryOutputPath(const LibraryNaming &naming, const DvdDisc &disc,
                          const QList<int> &numbers, int number, const QString &extension);

// The cover the naming gives an output, with its poster where the output has one (coverPath).
CoverChoice libraryCover(const LibraryNaming &naming, const LibraryOutput &output);

// The text as one part of a path: the characters that cannot stand in a file name made "_",
// leading dots and blanks (which hide a file) and trailing ones (which some systems drop) cut.
QString cleanedNamePart(const QString &text);

// A path inside the output folder made to stay there and to stand on the common file systems:
// each folder and the name cleaned as a label is for a file name, with ".", ".." and empty parts
// (a leading "/") left out. Empty when nothing is left.
QString safeRelativePath(const QString &path);
