#include "TitleFileWalk.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Deep enough for a folder of DVD folders, each with its VIDEO_TS.
constexpr int kMaxDepth = 6;

// False once the walk is to end.
bool walkFolder(const QString &ext, const QString &folder, int depth,
                const std::function<bool(const QString &)> &found, const std::atomic<bool> *cancel)
{
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end());
    for (const QString &name : std::as_const(names)) {
        if (cancel && *cancel)
            return false;
        const QString path = folder + QLatin1Char('/') + name;
        if (isTitleFile(path, ext) && !found(path))
            return false;
        // Links to folders lead out of the DVD, often to the whole disk, and are not followed.
        const QFileInfo info(path);
        if (depth < kMaxDepth && info.isDir() && !info.isSymLink() &&
            !walkFolder(ext, path, depth + 1, found, cancel))
            return false;
    }
    return true;
}

} // namespace

bool isTitleFile(const QString &path, const QString &ext)
{
    return path.endsWith(ext, Qt::CaseInsensitive) &&
           !path.contains(QLatin1String("_TS.VOB"), Qt::CaseInsensitive) &&
           !path.contains(QLatin1String("0.VOB"), Qt::CaseInsensitive);
}

void walkTitleFiles(const QString &ext, const QString &folder,
                    const std::function<bool(const QString &path)> &found,
                    const std::atomic<bool> *cancel)
{
    walkFolder(ext, folder, 0, found, cancel);
}
