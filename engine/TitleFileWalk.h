#pragma once

#include <QString>

#include <atomic>
#include <functional>

// Whether a walk takes the file at path as a title file: the extension, but no menu; the case of
// the names does not count (copies of discs on other file systems often have them in lower case).
bool isTitleFile(const QString &path, const QString &ext);

// Walks folder and the folders below it, a few levels deep and without following links to
// folders, in name order, and hands each title file with the extension ext to found; the walk
// ends early when found returns false or cancel is set.
void walkTitleFiles(const QString &ext, const QString &folder,
                    const std::function<bool(const QString &path)> &found,
                    const std::atomic<bool> *cancel = nullptr);
