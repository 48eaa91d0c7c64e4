#include "MpvOptions.h"

#include <QGuiApplication>

namespace {

bool hasNoDisplay()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

} // namespace

MpvOptions previewMpvOptions()
{
    MpvOptions options = {
        {"vo", "libmpv"},
        {"idle", "yes"},
        {"keep-open", "yes"},
        {"pause", "yes"},
        {"osd-level", "0"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        // A DVD title shorter than the look at a stream's start would be read past its end, into
        // the title the disc plays next, whose length and shape the player would then report.
        {"demuxer-lavf-analyzeduration", "1"},
    };
    options +=
        hasNoDisplay() ? MpvOptions{{"ao", "null"}} : MpvOptions{{"audio-fallback-to-null", "yes"}};
    return options;
}
