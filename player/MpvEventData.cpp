/*
 * Reads values out of libmpv's event data, checking the format tag before touching the union
 * member or pointer it describes. Map lookups go through valueOf, so a missing key and a value of
 * another type end in the same fallback.
 */
#include "MpvEventData.h"

#include <QByteArray>

#include <mpv/client.h>

namespace {

// The value under key in a map node; null when the node is no map or has no such value.
const mpv_node *valueOf(const mpv_node &map, const char *key)
{
    if (map.format != MPV_FORMAT_NODE_MAP)
        return nullptr;
    for (int i = 0; i < map.u.list->num; ++i) {
        // keys and values are parallel arrays; the pointer returned leads into the node and lasts
        // no longer than it.
        if (qstrcmp(map.u.list->keys[i], key) == 0)
            return &map.u.list->values[i];
    }
    return nullptr;
}

int64_t int64Of(const mpv_node &map, const char *key, int64_t otherwise)
{
    const mpv_node *value = valueOf(map, key);
    return value && value->format == MPV_FORMAT_INT64 ? value->u.int64 : otherwise;
}

} // namespace

double doubleOf(const mpv_event_property &property)
{
    return property.format == MPV_FORMAT_DOUBLE ? *static_cast<double *>(property.data) : 0.0;
}

bool flagOf(const mpv_event_property &property)
{
    // libmpv carries a flag as an int, and an unavailable property comes as MPV_FORMAT_NONE
    // without a value to read.
    return property.format == MPV_FORMAT_FLAG && *static_cast<int *>(property.data) != 0;
}

int64_t playlistEntryIdOf(const mpv_node &result)
{
    return int64Of(result, "playlist_entry_id", -1);
}

QHash<int, int64_t> subtitleTracksOf(const mpv_node &list, int *shownStream)
{
    QHash<int, int64_t> tracks;
    *shownStream = 0;
    if (list.format != MPV_FORMAT_NODE_ARRAY)
        return tracks;
    for (int i = 0; i < list.u.list->num; ++i) {
        const mpv_node &track = list.u.list->values[i];
        const mpv_node *type = valueOf(track, "type");
        if (!type || type->format != MPV_FORMAT_STRING || qstrcmp(type->u.string, "sub") != 0)
            continue;
        // A track without "src-id" goes under -1, apart from 0, which stands for no stream.
        const int stream = int(int64Of(track, "src-id", -1));
        tracks.insert(stream, int64Of(track, "id", 0));
        const mpv_node *selected = valueOf(track, "selected");
        if (selected && selected->format == MPV_FORMAT_FLAG && selected->u.flag)
            *shownStream = stream;
    }
    return tracks;
}
