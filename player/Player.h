#pragma once

#include <QString>
#include <QtGlobal>

class QRect;
class QWidget;

// The preview player of the main window: a pane with its own video area and controls, placed as
// a child of the parent over the given rectangle. The handle is opaque; every function accepts
// a null handle and then does nothing. Texts are copied.
void *libmp_create(QWidget *parent, const QRect *rect);
void libmp_setSnapshotFolder(void *handle, const QString &folder);
void libmp_setFile(void *handle, const QString &path);
void libmp_setDvdTitle(void *handle, const QString &dvd, int titleNumber);
void libmp_setFileRange(void *handle, const QString &path, qint64 from, qint64 to);
void libmp_reset(void *handle);
void libmp_release(void *handle);
