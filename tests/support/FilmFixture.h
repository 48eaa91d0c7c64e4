#pragma once

#include <QList>
#include <QString>

// Titles of film pressed as NTSC discs are: pictures coded once at 23.976 fps, flagged to be shown
// with 3:2 repeated fields (mpeg2enc's soft telecine), beside video at 29.97 fps. Every picture
// carries its number as a row of black and white blocks, so that a converted file tells which of
// the authored pictures it shows, and how often.

struct FilmSection
{
    bool film = true; // soft telecined film, else 29.97 fps video
    int pictures = 0;
    int firstNumber = 0; // the number drawn into its first picture
    // Where a box of the disc's subtitle track shows for a second, in seconds into the section;
    // none where negative.
    double subtitleAt = -1;
};

// Seconds that a section plays for on the disc.
double sectionSeconds(const FilmSection &section);

// Authors a DVD-Video folder of one title set, one title per entry of titles, each section a
// chapter of its own with a tone as its sound, and an English subtitle track where a section has
// a subtitle; work holds the intermediate files.
bool authorFilmDvd(const QString &folder, const QList<QList<FilmSection>> &titles,
                   const QString &work);

// A picture of a converted file: the number drawn into it, and when it is shown.
struct NumberedPicture
{
    int number = -1;
    double seconds = 0;
};

// The pictures of a file's first video track, in their order; empty when it cannot be read.
QList<NumberedPicture> readNumberedPictures(const QString &path);

// What the pictures show of the authored ones: how many were shown more than once in a row
// (repeats), and how many of the authored numbers between two shown pictures are missing (drops).
struct PictureTally
{
    int pictures = 0;
    int unique = 0;
    int repeats = 0;
    int drops = 0;
};
PictureTally tallyPictures(const QList<NumberedPicture> &pictures);
