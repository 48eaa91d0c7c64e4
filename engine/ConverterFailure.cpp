#include "ConverterFailure.h"

#include <QList>
#include <QStorageInfo>

namespace {

const QByteArray kNoSpace = QByteArrayLiteral("No space left on device");

// The system's texts for the errors of a file operation: the cause is the text itself, whatever
// the converter put ahead of it (a path, a function).
const QList<QByteArray> kSystemErrors = {
    kNoSpace,
    QByteArrayLiteral("Disk quota exceeded"),
    QByteArrayLiteral("File too large"),
    QByteArrayLiteral("Read-only file system"),
    QByteArrayLiteral("Permission denied"),
    QByteArrayLiteral("No such file or directory"),
    QByteArrayLiteral("Input/output error"),
};

// The converter's own errors: the cause runs from the text to the line's end.
const QList<QByteArray> kConverterErrors = {
    QByteArrayLiteral("Could not find tag for codec"),
    QByteArrayLiteral("Unknown encoder"),
    QByteArrayLiteral("Encoder not found"),
    QByteArrayLiteral("Error while opening encoder"),
    QByteArrayLiteral("Error initializing output stream"),
    QByteArrayLiteral("Error writing trailer"),
};

// The contexts of the hardware encoders: their first error is the device's own cause ("Failed to
// end picture encode issue: 23 (internal encoding error)"), what follows only its consequences.
const QList<QByteArray> kHardwareEncoderContexts = {
    QByteArrayLiteral("_vaapi @ "),
    QByteArrayLiteral("_nvenc @ "),
    QByteArrayLiteral("_qsv @ "),
};

// Errors of writing after which the output is incomplete even where the converter ends well. A
// trailer that fails for another reason ("Invalid argument" from the DV muxer) leaves a file that
// plays, which the output check judges.
const QList<QByteArray> kSpaceErrors = {
    kNoSpace,
    QByteArrayLiteral("Disk quota exceeded"),
    QByteArrayLiteral("File too large"),
};

bool reportsWriteFailure(const QByteArray &line)
{
    for (const QByteArray &error : kSpaceErrors) {
        if (line.contains(error))
            return true;
    }
    return (line.contains("Error writing trailer") || line.contains("Error closing file")) &&
           line.contains("Input/output error");
}

// The last of the carriage-return-separated updates of a terminal line, trimmed.
QByteArray lastUpdate(const QByteArray &line)
{
    const QByteArray text = line.trimmed();
    return text.mid(text.lastIndexOf('\r') + 1).trimmed();
}

// A line that reads as an error where no known text is found: a converter that is not FFmpeg,
// or a message this list lacks.
bool soundsLikeError(const QByteArray &line)
{
    if (line.contains("time=") || line == "Conversion failed!" ||
        line.startsWith("Error while decoding"))
        return false; // status, the summary, a damaged picture that the conversion passed over
    for (const char *word : {"rror", "failed", "Invalid", "Unknown", "denied", "annot "}) {
        if (line.contains(word))
            return true;
    }
    return false;
}

} // namespace

ConverterFailure failureFromOutput(const QByteArray &output)
{
    ConverterFailure failure;
    QByteArray fallback;
    // The first error is the cause; what follows it is mostly its consequences.
    for (const QByteArray &raw : output.split('\n')) {
        const QByteArray line = lastUpdate(raw);
        failure.writeFailed = failure.writeFailed || reportsWriteFailure(line);
        failure.diskFull = failure.diskFull || line.contains(kNoSpace);
        if (!failure.cause.isEmpty())
            continue;
        for (const QByteArray &error : kSystemErrors) {
            if (line.contains(error)) {
                failure.cause = QString::fromUtf8(error);
                break;
            }
        }
        for (const QByteArray &error : kConverterErrors) {
            if (failure.cause.isEmpty() && line.contains(error))
                failure.cause = QString::fromUtf8(line.mid(line.indexOf(error)));
        }
        for (const QByteArray &context : kHardwareEncoderContexts) {
            const qsizetype end = line.indexOf("] ");
            if (failure.cause.isEmpty() && line.contains(context) && end >= 0 &&
                soundsLikeError(line))
                failure.cause = QString::fromUtf8(line.mid(end + 2));
        }
        if (soundsLikeError(line)) {
            const qsizetype separator = line.lastIndexOf(": ");
            fallback = separator < 0 ? line : line.mid(separator + 2);
        }
    }
    if (failure.cause.isEmpty())
        failure.cause = QString::fromUtf8(fallback);
    return failure;
}

ShownText folderFullText(const QString &folder)
{
    const qint64 free = QStorageInfo(folder).bytesAvailable();
    return ShownText(
               "ConverterFailure",
               QT_TRANSLATE_NOOP("ConverterFailure", "The output folder %1 is full (%2 MB free)"))
        .arg(folder)
        .arg(ShownText::number(qMax<qint64>(0, free) / (1024 * 1024)));
}
