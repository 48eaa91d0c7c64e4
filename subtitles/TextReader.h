#pragma once

#include "Subpicture.h"

#include <QString>

// Reads the text of black-on-white subtitle pictures in one language. The OCR module makes
// them, so that only the runs that read subtitles into text load the recogniser's libraries.
class TextReader
{
public:
    virtual ~TextReader() = default;

    // False when no language data could be loaded at all.
    virtual bool isReady() const = 0;
    // What the user should know about the language data used ("no French language data for
    // OCR is installed (tesseract-ocr-fra); English is used"); "" when all is as asked.
    virtual QString note() const = 0;
    // The text of a black-on-white subtitle picture, its lines joined by line breaks.
    virtual QString read(const GreyImage &image) = 0;
};

// The OCR module's entry point: a new reader for a DVD's two-letter language code ("" when the
// disc names none), owned by the caller.
using MakeTextReader = TextReader *(*)(const QString &language);

// The name the module exports its MakeTextReader under.
inline constexpr char kMakeTextReaderSymbol[] = "orvexMakeTextReader";
