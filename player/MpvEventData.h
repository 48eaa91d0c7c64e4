#pragma once

#include <QHash>

#include <cstdint>

struct mpv_event_property;
struct mpv_node;

// Readings of the data libmpv's events carry; each gives a neutral value where the data has
// another format than the one asked for.

double doubleOf(const mpv_event_property &property);
bool flagOf(const mpv_event_property &property);

// The playlist entry a "loadfile" reply names; -1 without one.
int64_t playlistEntryIdOf(const mpv_node &result);

// The subtitle tracks of a track list: each one's stream id as the demuxer numbers it (its
// "src-id", 0x20 for a DVD's first subpicture stream), with its track id; and the stream id of
// the track shown, 0 for none.
QHash<int, int64_t> subtitleTracksOf(const mpv_node &list, int *shownStream);
