/*
 * Builds output file names and the chapter text in FFmpeg's metadata format. Disc titles and
 * episodes share one helper that cleans the label, pads the number and fits the result to a file
 * name; a title file's name is cut from its path instead and skips that cleaning. No state is kept
 * between calls.
 */
#include "TitleOutput.h"

#include "LibraryNaming.h"
#include "OutputNames.h"

#include <algorithm>
#include <cmath>

namespace {

qint64 milliseconds(double seconds)
{
    // Rounding to the nearest keeps a product that lands just under a whole millisecond from
    // losing one, as a plain cast would.
    return qint64(std::llround(seconds * 1000));
}

QString outputName(const QString &label, const QString &part, int number, const QString &extension)
{
    QString base = cleanedNamePart(label);
    if (base.isEmpty())
        base = QStringLiteral("DVD");
    // A base of "FILM" with part "Title" and number 3 gives "FILM - Title 03"; two digits are the
    // minimum, so 100 stays "100".
    QString name =
        QStringLiteral("%1 - %2 %3").arg(base, part).arg(number, 2, 10, QLatin1Char('0'));
    if (!extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return fittedFileName(name);
}

} // namespace

QString titleOutputName(const QString &label, int titleNumber, const QString &extension)
{
    return outputName(label, QStringLiteral("Title"), titleNumber, extension);
}

QString episodeOutputName(const QString &label, int episode, const QString &extension)
{
    return outputName(label, QStringLiteral("Episode"), episode, extension);
}

QString usualTitleOutputName(const QString &label, const DvdTitle &title, const QString &extension)
{
    return title.episode > 0 ? episodeOutputName(label, title.episode, extension)
                             : titleOutputName(label, title.number, extension);
}

QString titleFileOutputName(const QString &path, const QString &extension)
{
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole path.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (extension.isEmpty())
        return name;
    // Only the last dot counts: "a.b.vob" becomes "a.b.mp4".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? name : name.left(dot)) + QLatin1Char('.') + extension;
}

QByteArray chapterMetadata(const QList<double> &startSeconds, double titleSeconds)
{
    QByteArray text = ";FFMETADATA1\n";
    for (qsizetype i = 0; i < startSeconds.size(); ++i) {
        const qint64 start = milliseconds(startSeconds.at(i));
        // Starts 0, 300 and 700 in a title of 600 seconds give 0 to 300000, then 300000 to 600000;
        // the third would end before it starts.
        const qint64 end = milliseconds(i + 1 < startSeconds.size()
                                            ? std::min(startSeconds.at(i + 1), titleSeconds)
                                            : titleSeconds);
        if (end <= start)
            continue;
        text += "[CHAPTER]\nTIMEBASE=1/1000\nSTART=" + QByteArray::number(start) +
                "\nEND=" + QByteArray::number(end) + "\ntitle=Chapter " +
                QByteArray::number(i + 1) + '\n';
    }
    return text;
}
