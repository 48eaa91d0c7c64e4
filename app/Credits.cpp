#include "Credits.h"

#include <QList>
#include <QStringList>

namespace {

struct Credit
{
    QString name;
    const char *use;
    const char *licence;
    const char *home;
};

QList<Credit> credits()
{
    return {
        {QStringLiteral("Qt %1").arg(QLatin1String(qVersion())), "the window and its controls",
         "LGPL-3.0-only, or GPL-2.0-only or GPL-3.0-only", "https://www.qt.io"},
        {QStringLiteral("FFmpeg"), "the converter, run as a program of its own",
         "LGPL-2.1-or-later; GPL-2.0-or-later when built with its GPL parts, as Debian builds it",
         "https://ffmpeg.org"},
        {QStringLiteral("libmpv"), "the preview",
         "GPL-2.0-or-later; LGPL-2.1-or-later when built without its GPL parts", "https://mpv.io"},
        {QStringLiteral("libdvdread"), "reading the structure and the titles of a DVD",
         "GPL-2.0-or-later", "https://www.videolan.org/developers/libdvdnav.html"},
        {QStringLiteral("libdvdcss"),
         "where installed, loaded by libdvdread to read encrypted discs", "GPL-2.0-or-later",
         "https://www.videolan.org/developers/libdvdcss.html"},
    };
}

} // namespace

QString licenceLine()
{
    return QStringLiteral(
        "Free software under the GNU General Public License, version 3 or later.");
}

QString creditsText()
{
    QStringList lines{
        QStringLiteral("Copyright 2026 Orvex."),
        QStringLiteral("Licence: GPL-3.0-or-later. This program is free software: you can "
                       "redistribute it and/or modify it under the terms of the GNU General "
                       "Public License as published by the Free Software Foundation, either "
                       "version 3 of the License, or (at your option) any later version. It "
                       "comes with ABSOLUTELY NO WARRANTY. The licence's full text is at "
                       "https://www.gnu.org/licenses/gpl-3.0.html."),
        QString(),
        QStringLiteral("Built on:"),
    };
    for (const Credit &credit : credits())
        lines << QStringLiteral("%1: %2. Licence: %3. %4")
                     .arg(credit.name, QLatin1String(credit.use), QLatin1String(credit.licence),
                          QLatin1String(credit.home));
    return lines.join(QLatin1Char('\n'));
}
