#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// What a DVD's IFO files say about its titles; figures only, nothing is read from the title files.

struct DvdAudioTrack
{
    QString language; // two-letter code as stored on the disc ("en"), "" when none
    QString codec;    // "ac3", "mp2", "lpcm", "dts" or "unknown"
    int channels = 0;
    int streamId = 0; // as the converter's MPEG demuxer numbers it: 0x80 for the first AC-3 track
};

struct DvdSubtitleTrack
{
    QString language;
    int streamId = 0; // 0x20 for the first subpicture stream
};

// A cell of a title's program chains, in playback order.
struct DvdCell
{
    int programChain = 0; // number of the program chain in the title set
    uint32_t firstSector = 0;
    uint32_t lastSector = 0; // inclusive
    double seconds = 0;
    int angle = 0; // 0: every angle plays it; n: only angle n does
    // Set where the cell's units lie between those of other cells (the angles of an interleaved
    // block); its navigation packs carry its VOB and cell numbers.
    bool interleaved = false;
    int vobId = 0;
    int cellId = 0;
};

struct DvdTitle
{
    int number = 0;     // 1-based, as the disc numbers its titles
    int titleSet = 0;   // the VTS_xx title set that holds it
    int titleInSet = 0; // its number inside the title set
    double seconds = 0;
    QList<double> chapterStarts; // one per chapter, the first at 0
    int angles = 1;
    QString standard; // "NTSC" or "PAL"
    QString aspect;   // "4:3" or "16:9"
    double fps = 0;
    int width = 0;
    int height = 0;
    QList<DvdAudioTrack> audio;
    QList<DvdSubtitleTrack> subtitles;
    // The colours its subpictures pick from: 16 entries of 0x00YYCrCb, from its program chain.
    QList<uint32_t> palette;
    QList<DvdCell> cells;

    // How its cells relate to the other titles' (numbers of titles; 0 or empty where none):
    int duplicateOf = 0;    // the title that plays the same cells in the same order
    QList<int> playAllOf;   // the titles whose cells it plays one after another
    bool scrambled = false; // plays another title's cells out of order, or jumps back: a decoy
    int episode = 0;        // its place among the parts of the disc's play-all title
};

// Titles shorter than this are menus, logos or stills.
constexpr double kShortTitleSeconds = 10.0;

// A title that the disc's title table lists but whose title set's tables do not hold it.
struct DvdUnreadableTitle
{
    int number = 0;
    int titleSet = 0;
    QString cause; // "title set 2 cannot be read"
};

struct DvdDisc
{
    QString label;  // the volume label, or the DVD folder's name where there is none
    QString source; // the path it was read from
    // A digest of its information files (its title layout), which tells another disc in the same
    // place apart; empty when they cannot all be read.
    QString fingerprint;
    QList<DvdTitle> titles;
    // The title a player starts on by itself, following the disc's navigation; 0 for none.
    int navigationTitle = 0;
    QList<DvdUnreadableTitle> unreadableTitles; // in disc order, apart from titles

    // Index in titles of the main title: the navigation's title where it lasts at least a tenth
    // of the longest title, else the longest title that is not scrambled (the first of equals);
    // -1 without titles.
    qsizetype mainTitleIndex() const;
    // What lists tick and a conversion takes by default: the episodes where the main title plays
    // them all (or is one of them), else the main title.
    QList<qsizetype> selectedTitleIndexes() const;
    // True for a title under kShortTitleSeconds, a duplicate or a scrambled copy, unless it is
    // the main title or selected: lists hide it unless the user asks for every title.
    bool isMinorTitle(qsizetype index) const;
    // Index of the navigation's title where it is long enough to be the film; -1 otherwise.
    qsizetype navigationFilmIndex() const;
};

// The relation a list shows beside a title: "Episode 1", "Play all: 1–3", "Duplicate of 4",
// "Scrambled copy"; "" for none.
QString titleMark(const DvdTitle &title);

// "hh:mm:ss", the seconds rounded to the nearest whole one.
QString clockTime(double seconds);

// The title's audio languages, e.g. "en, de" ("?" for a track without one); "" without audio.
QString audioLanguages(const DvdTitle &title);
