/*
 * Finds the graphics devices that the system offers and condenses the state of its graphics
 * drivers into one text. The text gathers the kernel release, loaded modules, driver libraries and
 * device nodes, one per line, so two texts can be compared to see whether any of these changed.
 * Paths are looked up below systemRoot(), and a missing file or folder adds nothing or an empty
 * value instead of an error.
 */
#include "EncoderDevices.h"

#include "OpticalDrives.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QStringList kGraphicsModules = {QStringLiteral("i915"),    QStringLiteral("xe"),
                                      QStringLiteral("amdgpu"),  QStringLiteral("radeon"),
                                      QStringLiteral("nouveau"), QStringLiteral("nvidia")};
const QStringList kDriverLibraries = {QStringLiteral("dri/*_drv_video.so"),
                                      QStringLiteral("libmfx*.so*"), QStringLiteral("libvpl*.so*"),
                                      QStringLiteral("libcuda.so*"),
                                      QStringLiteral("libnvidia-encode.so*")};

QString rootPath(const QString &path)
{
    return systemRoot() + path;
}

QString firstLineOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readLine()).trimmed();
}

// Sorted by name, so that an unchanged folder gives the same order each time. QDir::System is
// needed for device nodes, which QDir::Files alone leaves out.
QStringList entriesOf(const QString &folder, const QString &pattern)
{
    QDir dir(folder);
    return dir.entryList({pattern}, QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The library folders of each architecture: /usr/lib/x86_64-linux-gnu and its kind.
QStringList libraryFolders()
{
    QStringList folders;
    QDir lib(rootPath(QStringLiteral("/usr/lib")));
    for (const QString &name : lib.entryList({QStringLiteral("*-linux-*")},
                                             QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        folders << lib.filePath(name);
    return folders;
}

} // namespace

QStringList renderNodes()
{
    const QString folder = rootPath(QStringLiteral("/dev/dri"));
    QStringList nodes;
    for (const QString &name : entriesOf(folder, QStringLiteral("renderD*")))
        nodes << folder + QLatin1Char('/') + name;
    return nodes;
}

bool hasNvidiaDevice()
{
    return QFileInfo::exists(rootPath(QStringLiteral("/dev/nvidiactl")));
}

QString graphicsDriverFingerprint()
{
    QStringList parts;
    parts << QStringLiteral("kernel ") +
                 firstLineOf(rootPath(QStringLiteral("/proc/sys/kernel/osrelease")));
    for (const QString &module : kGraphicsModules) {
        const QString folder = rootPath(QStringLiteral("/sys/module/") + module);
        if (!QFileInfo::exists(folder))
            continue;
        QString version = firstLineOf(folder + QStringLiteral("/version"));
        // A module without a version file is told apart by its srcversion; with neither, its line
        // still records that it is loaded.
        if (version.isEmpty())
            version = firstLineOf(folder + QStringLiteral("/srcversion"));
        parts << QStringLiteral("module %1 %2").arg(module, version);
    }
    const QString nvidia = firstLineOf(rootPath(QStringLiteral("/proc/driver/nvidia/version")));
    if (!nvidia.isEmpty())
        parts << QStringLiteral("nvidia ") + nvidia;
    for (const QString &folder : libraryFolders()) {
        for (const QString &pattern : kDriverLibraries) {
            const QFileInfo place(folder + QLatin1Char('/') + pattern);
            for (const QString &name : entriesOf(place.path(), place.fileName())) {
                const QFileInfo library(place.path() + QLatin1Char('/') + name);
                // The root is cut off, so with a root of "/tmp/r" the path still starts at
                // "/usr/lib". Size and modification time show a library replaced under the same
                // name.
                parts << QStringLiteral("library %1 %2 %3")
                             .arg(library.filePath().mid(systemRoot().size()))
                             .arg(library.size())
                             .arg(library.lastModified().toSecsSinceEpoch());
            }
        }
    }
    for (const QString &node : renderNodes())
        parts << QStringLiteral("node ") + QFileInfo(node).fileName();
    if (hasNvidiaDevice())
        parts << QStringLiteral("node nvidiactl");
    return parts.join(QLatin1Char('\n'));
}
