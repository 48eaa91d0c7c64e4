#pragma once

#include <QString>

// The three-letter ISO 639-2 code that MP4 files carry for a DVD's two-letter language code
// (ISO 639-1, with the older codes some discs still use); "und" for an unknown or missing code.
QString mp4LanguageCode(const QString &dvdCode);

// Whether a DVD's two-letter language code is the language a user asked for, written as a
// two-letter code or a three-letter ISO 639-2 code (also the bibliographic form, "fre", "ger").
bool isLanguage(const QString &dvdCode, const QString &asked);
