/*
 * Turns the tags that are set into converter arguments, "-metadata" and "key=value" as separate
 * list entries, and leaves out those that hold their "none" value.
 */
#include "OutputTags.h"

namespace {

void addTag(QStringList &words, const QString &key, const QString &value)
{
    if (!value.isEmpty())
        words << QStringLiteral("-metadata") << key + QLatin1Char('=') + value;
}

QString numberOrEmpty(int value, int none)
{
    // The caller names the value for none, because season 0 is a real number to write while year 0
    // is not.
    return value == none ? QString() : QString::number(value);
}

} // namespace

QStringList outputTagWords(const OutputTags &tags)
{
    QStringList words;
    addTag(words, QStringLiteral("title"), tags.title);
    addTag(words, QStringLiteral("date"), numberOrEmpty(tags.year, 0));
    addTag(words, QStringLiteral("show"), tags.show);
    addTag(words, QStringLiteral("season_number"), numberOrEmpty(tags.season, -1));
    addTag(words, QStringLiteral("episode_sort"), numberOrEmpty(tags.episode, -1));
    addTag(words, QStringLiteral("media_type"), numberOrEmpty(tags.mediaType, 0));
    return words;
}
