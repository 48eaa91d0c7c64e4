#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <memory>

// A file the converter reads during one step, such as a title's chapter list: made new in the
// system's temporary folder, readable by its owner alone, and removed with the object. It needs
// no place that outlives the step, and the data folder may not be writable.
std::unique_ptr<QTemporaryFile> converterInputFile(const QByteArray &content, QString *error);
