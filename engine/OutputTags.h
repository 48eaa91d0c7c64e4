#pragma once

#include <QString>
#include <QStringList>

// What a media server or a phone's video app reads from an MP4 to sort it: the iTunes-style tags
// FFmpeg's MP4 writer stores (©nam, ©day, tvsh, tvsn, tves, stik).
struct OutputTags
{
    // The kinds of media that players tell apart by the stik tag.
    static constexpr int kFilm = 9;
    static constexpr int kTvShow = 10;

    QString title;     // "My Film", "Friends S02E05"
    int year = 0;      // 0: none
    QString show;      // a series' name; empty for a film
    int season = -1;   // -1: none
    int episode = -1;  // -1: none
    int mediaType = 0; // kFilm, kTvShow; 0: none

    bool isEmpty() const { return title.isEmpty() && mediaType == 0; }
};

// The converter's words that write the tags ("-metadata", "title=My Film", ...); none for none.
QStringList outputTagWords(const OutputTags &tags);
