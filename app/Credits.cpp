#include "Credits.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

namespace {

// Names, licence identifiers and addresses stay as they are; what a part is used for, and the
// words around a licence, are translated.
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
        {QStringLiteral("Qt %1").arg(QLatin1String(qVersion())),
         QT_TRANSLATE_NOOP("Credits", "the window and its controls"),
         QT_TRANSLATE_NOOP("Credits", "LGPL-3.0-only, or GPL-2.0-only or GPL-3.0-only"),
         "https://www.qt.io"},
        {QStringLiteral("FFmpeg"),
         QT_TRANSLATE_NOOP("Credits", "the converter, run as a program of its own"),
         QT_TRANSLATE_NOOP("Credits", "LGPL-2.1-or-later; GPL-2.0-or-later when built with its "
                                      "GPL parts, as Debian builds it"),
         "https://ffmpeg.org"},
        {QStringLiteral("libmpv"), QT_TRANSLATE_NOOP("Credits", "the preview"),
         QT_TRANSLATE_NOOP("Credits",
                           "GPL-2.0-or-later; LGPL-2.1-or-later when built without its GPL parts"),
         "https://mpv.io"},
        {QStringLiteral("libdvdread"),
         QT_TRANSLATE_NOOP("Credits", "reading the structure and the titles of a DVD"),
         "GPL-2.0-or-later", "https://www.videolan.org/developers/libdvdnav.html"},
        {QStringLiteral("libdvdcss"),
         QT_TRANSLATE_NOOP("Credits",
                           "where installed, loaded by libdvdread to read encrypted discs"),
         "GPL-2.0-or-later", "https://www.videolan.org/developers/libdvdcss.html"},
    };
}

} // namespace

QString licenceLine()
{
    return QCoreApplication::translate(
        "Credits", "Free software under the GNU General Public License, version 3 or later.");
}

QString creditsText()
{
    QStringList lines{
        QStringLiteral("Copyright 2026 Orvex."),
        QCoreApplication::translate(
            "Credits", "Licence: GPL-3.0-or-later. This program is free software: you can "
                       "redistribute it and/or modify it under the terms of the GNU General "
                       "Public License as published by the Free Software Foundation, either "
                       "version 3 of the License, or (at your option) any later version. It "
                       "comes with ABSOLUTELY NO WARRANTY. The licence's full text is at "
                       "https://www.gnu.org/licenses/gpl-3.0.html."),
        QString(),
        QCoreApplication::translate("Credits", "Built on:"),
    };
    for (const Credit &credit : credits())
        lines << QCoreApplication::translate("Credits", "%1: %2. Licence: %3. %4")
                     .arg(credit.name, QCoreApplication::translate("Credits", credit.use),
                          QCoreApplication::translate("Credits", credit.licence),
                          QLatin1String(credit.home));
    return lines.join(QLatin1Char('\n'));
}
