/*
 * Builds a run's output paths by joining and splitting strings. jobOutputName picks the name,
 * outputPathIn makes a path of it, and numberedPath and partialPath derive variants from that
 * path. Only freeNumberedPath asks what is already taken.
 */
#include "OutputPaths.h"

#include "FileMoves.h"
#include "OutputFolders.h"
#include "OutputNames.h"
#include "TitleOutput.h"

QString fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString jobOutputName(const QString &givenName, const QString &label, const DvdTitle *title,
                      const QString &source, const QString &extension)
{
    if (!givenName.isEmpty())
        return keptOutputName(givenName);
    if (title)
        return usualTitleOutputName(label, *title, extension);
    return source;
}

QString outputPathIn(const QString &folder, const QString &name, const QString &extension)
{
    // A library path keeps its own extension and length; only plain names are completed and
    // shortened.
    if (isLibraryPath(name))
        return folder + QLatin1Char('/') + name;
    return folder + QLatin1Char('/') + fittedFileName(titleFileOutputName(name, extension));
}

QString numberedPath(const QString &output, int number)
{
    const QString name = fileNameOf(output);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // "/out/Film.mp4" keeps 13 - 8 + 4 = 9 characters, "/out/Film". The dot is sought in the file
    // name alone, so one in a folder's name is not mistaken for the extension's.
    const QString stem = output.left(output.size() - name.size() + (dot < 0 ? name.size() : dot));
    const QString ext = dot < 0 ? QString() : name.mid(dot);
    return stem + QStringLiteral(" (%1)").arg(number) + ext;
}

QString freeNumberedPath(const QString &output, const QSet<QString> &own, const QSet<QString> &made)
{
    for (int number = 2;; ++number) {
        const QString numbered = numberedPath(output, number);
        // A path in own is accepted even if its file exists, because the run may write over its
        // own output.
        if (own.contains(numbered) || (!made.contains(numbered) && !pathTaken(numbered)))
            return numbered;
    }
}

QString partialPath(const QString &folder, const QString &output)
{
    // In the output folder itself, so that a media server never takes it for the film.
    const QString name = fileNameOf(output);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A leading dot starts no extension: ".mp4" becomes ".mp4 (partial)".
    const QString partial = (dot <= 0 ? name : name.left(dot)) + QStringLiteral(" (partial)") +
                            (dot <= 0 ? QString() : name.mid(dot));
    return folder + QLatin1Char('/') + partial;
}
