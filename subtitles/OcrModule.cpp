/*
 * Resolves the OCR module's entry point once and hands the same pointer to later callers under a
 * lock; a failed attempt keeps nothing, so the next call tries the load again.
 */
#include "OcrModule.h"

#include "ExecutablePath.h"

#include <QFileInfo>
#include <QLibrary>

#include <mutex>

QString ocrModulePath()
{
    return QFileInfo(executableFilePath()).path() + QStringLiteral("/orvex-ocr.so");
}

MakeTextReader loadOcrModule(QString *error)
{
    static std::mutex lock;
    static QLibrary module;
    static MakeTextReader make = nullptr;
    std::lock_guard guard(lock);
    if (!make) {
        module.setFileName(ocrModulePath());
        make = reinterpret_cast<MakeTextReader>(module.resolve(kMakeTextReaderSymbol));
        if (!make)
            *error = module.errorString();
    }
    return make;
}
