/*
 * Writes content to a new temporary file for the converter to read.
 */
#include "ConverterInputFile.h"

#include <QDir>

std::unique_ptr<QTemporaryFile> converterInputFile(const QByteArray &content, QString *error)
{
    auto file =
        std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/orvex-input-XXXXXX"));
    // Without the flush, bytes still buffered here could be missing when another process reads the
    // file.
    if (file->open() && file->write(content) == content.size() && file->flush())
        return file;
    *error = QStringLiteral("%1 (in %2)")
                 .arg(file->errorString(), QDir::toNativeSeparators(QDir::tempPath()));
    return nullptr;
}
