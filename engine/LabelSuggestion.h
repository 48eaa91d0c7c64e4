#pragma once

#include <QString>

// What a disc's volume label says of the disc, for the user to correct once per disc:
// "MY_FILM_2003" is the film "My Film" of 2003, "FRIENDS_S2_DISC_3" the third disc of season 2
// of "Friends".
struct LabelSuggestion
{
    QString name; // empty when the label holds nothing but markers
    int year = 0;
    int season = -1; // -1: the label names none (0 is the specials)
    int disc = 0;    // of a set; 0: the label names none
};

// The label's words (split at "_", ".", "-" and blanks) with a year (1900 to 2099, not the first
// word, so that "1984" stays a name), a disc ("DISC 2", "D2", "DVD2") and a season ("SEASON 2",
// "S02", "S02D01") taken out, and words in capitals or small letters given capitals at their start
// ("Lord of the Rings").
LabelSuggestion suggestFromLabel(const QString &label);
