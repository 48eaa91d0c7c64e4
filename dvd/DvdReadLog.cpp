#include "DvdReadLog.h"

#include <QFile>
#include <QLoggingCategory>

#include <cstdarg>
#include <cstdio>

namespace {

// The engine's trace category by name, so that one rule turns on the whole trace.
Q_LOGGING_CATEGORY(lcDvdRead, "orvex.engine", QtInfoMsg)

void traceLog(void *, dvd_logger_level_t, const char *format, va_list arguments)
{
    if (!lcDvdRead().isDebugEnabled())
        return;
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    qCDebug(lcDvdRead, "libdvdread: %s", text);
}

const dvd_logger_cb kDvdReadLogger = {traceLog};

} // namespace

dvd_reader_t *openDvd(const QString &path)
{
    return DVDOpen2(nullptr, &kDvdReadLogger, QFile::encodeName(path).constData());
}
