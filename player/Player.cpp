/*
 * Wraps a preview pane in an opaque heap handle for callers that hold only a void pointer.
 * Creation allocates the handle around a shown pane, and each later call looks the pane up again
 * through it, doing nothing once the pane is gone. Release frees the handle itself, so it must be
 * the last call made with it.
 */
#include "Player.h"

#include "PreviewPane.h"

#include <QPointer>

namespace {

// The parent may delete the pane before the handle is released; the guard then reads null.
struct PlayerHandle
{
    QPointer<PreviewPane> pane;
};

PreviewPane *paneOf(void *handle)
{
    return handle ? static_cast<PlayerHandle *>(handle)->pane.data() : nullptr;
}

} // namespace

void *libmp_create(QWidget *parent, const QRect *rect)
{
    auto *pane = new PreviewPane(parent);
    if (rect)
        pane->setGeometry(*rect);
    pane->show();
    return new PlayerHandle{pane};
}

void libmp_setSnapshotFolder(void *handle, const QString &folder)
{
    if (PreviewPane *pane = paneOf(handle))
        pane->setSnapshotFolder(folder);
}

void libmp_setFile(void *handle, const QString &path)
{
    if (PreviewPane *pane = paneOf(handle))
        pane->setFile(path);
}

void libmp_setDvdTitle(void *handle, const QString &dvd, int titleNumber)
{
    if (PreviewPane *pane = paneOf(handle))
        pane->setDvdTitle(dvd, titleNumber);
}

void libmp_setFileRange(void *handle, const QString &path, qint64 from, qint64 to)
{
    if (PreviewPane *pane = paneOf(handle))
        pane->setFileRange(path, from, to);
}

void libmp_reset(void *handle)
{
    if (PreviewPane *pane = paneOf(handle))
        pane->reset();
}

void libmp_release(void *handle)
{
    if (!handle)
        return;
    auto *playerHandle = static_cast<PlayerHandle *>(handle);
    // Deleting null does nothing, so this also works when the parent has already destroyed the
    // pane.
    delete playerHandle->pane.data();
    delete playerHandle;
}
