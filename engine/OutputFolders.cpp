/*
 * Makes the folders that lead to an output one level at a time, and decides which job names may
 * bring folders with them. The walk holds a descriptor of the folder reached so far and names the
 * next one relative to it, so swapping a folder higher up for a link cannot redirect the steps
 * that follow. A failure travels up as one ShownText, which makeFoldersInside splits into its
 * English and translated forms.
 */
#include "OutputFolders.h"

#include "LibraryNaming.h"
#include "ShownText.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's own words, which stay as it gives them.
ShownText systemError()
{
    // errno holds the cause only until another call changes it, so this belongs right after the
    // failed call.
    return ShownText::verbatim(QString::fromLocal8Bit(std::strerror(errno)));
}

// Opens the folder name inside the folder at, making it first where it is missing.
int enterFolder(int at, const QString &name, ShownText *error)
{
    const QByteArray encoded = QFile::encodeName(name);
    // EEXIST is no failure here: an earlier output may have made the folder, and openat below
    // finds out whether it really is one.
    if (mkdirat(at, encoded.constData(), 0777) != 0 && errno != EEXIST) {
        *error = ShownText(
                     "OutputFolders",
                     QT_TRANSLATE_NOOP("OutputFolders", "The folder \"%1\" could not be made (%2)"))
                     .arg(name)
                     .arg(systemError());
        return -1;
    }
    // O_NOFOLLOW refuses a symbolic link and O_DIRECTORY a plain file; these are the ELOOP and
    // ENOTDIR told apart below. O_CLOEXEC keeps the descriptor from programs started meanwhile.
    const int fd = openat(at, encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        *error = errno == ELOOP || errno == ENOTDIR
                     ? ShownText("OutputFolders",
                                 QT_TRANSLATE_NOOP("OutputFolders",
                                                   "\"%1\" in the output folder is not a folder"))
                           .arg(name)
                     : ShownText("OutputFolders",
                                 QT_TRANSLATE_NOOP("OutputFolders",
                                                   "The folder \"%1\" could not be opened (%2)"))
                           .arg(name)
                           .arg(systemError());
    return fd;
}

bool makeFolders(const QString &outputFolder, const QString &outputPath, ShownText *error)
{
    // For "/out" and "/out/A/extras/f.mp4" this is "A/extras/f.mp4". outputFolder must come
    // without a trailing "/", which the next check adds itself.
    const QString inside = outputPath.mid(outputFolder.size() + 1);
    if (!outputPath.startsWith(outputFolder + QLatin1Char('/')) || !inside.contains(u'/'))
        return true;
    QStringList folders = inside.split(QLatin1Char('/'));
    folders.removeLast();
    // The output folder itself may be a link, so O_NOFOLLOW is left out here.
    int at = open(QFile::encodeName(outputFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at < 0) {
        *error = ShownText("OutputFolders",
                           QT_TRANSLATE_NOOP("OutputFolders",
                                             "The output folder could not be opened (%1)"))
                     .arg(systemError());
        return false;
    }
    for (const QString &folder : std::as_const(folders)) {
        // ".." is a real folder and no link, so enterFolder would open it and climb out of the
        // output folder.
        const int next = folder == QLatin1String("..") || folder == QLatin1String(".")
                             ? -1
                             : enterFolder(at, folder, error);
        // Closed before the result is looked at, so that the failing path releases it too.
        close(at);
        if (next < 0) {
            // enterFolder words its own failures; the error is still empty only for "." and "..",
            // provided the caller passed it in empty.
            if (error->isEmpty())
                *error =
                    ShownText("OutputFolders",
                              QT_TRANSLATE_NOOP("OutputFolders", "\"%1\" cannot name a folder"))
                        .arg(folder);
            return false;
        }
        at = next;
    }
    close(at);
    return true;
}

} // namespace

bool makeFoldersInside(const QString &outputFolder, const QString &outputPath, QString *error,
                       QString *shownError)
{
    ShownText cause;
    if (makeFolders(outputFolder, outputPath, &cause))
        return true;
    *error = cause.english();
    // On success neither error string is touched.
    if (shownError)
        *shownError = cause.shown();
    return false;
}

QString keptOutputName(const QString &name)
{
    // Only the naming's own paths keep their folders; any other name is a file name.
    const bool libraryPath = name.contains(QLatin1Char('/')) && safeRelativePath(name) == name;
    // Without a "/" lastIndexOf gives -1, so mid(0) returns the whole name.
    return libraryPath ? name : name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
}

bool isLibraryPath(const QString &name)
{
    // Only slashes are looked at: "A/f.mp4" is a library path, "f.mp4" and "/src/f.vob" are not. A
    // ".." inside the name is not noticed here.
    return name.contains(QLatin1Char('/')) && !name.startsWith(QLatin1Char('/'));
}
