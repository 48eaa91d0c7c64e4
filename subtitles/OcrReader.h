#pragma once

#include "Subpicture.h"

#include <QString>

#include <memory>

namespace tesseract {
class TessBaseAPI;
}

// Recognises the text of subtitle pictures with Tesseract, in the language data of one
// language, or English where that language has none installed.
class OcrReader
{
public:
    // language: the DVD's two-letter code ("" when the disc names none).
    explicit OcrReader(const QString &language);
    ~OcrReader();
    OcrReader(const OcrReader &) = delete;
    OcrReader &operator=(const OcrReader &) = delete;

    // False when no language data could be loaded at all.
    bool isReady() const { return m_ready; }
    // What the user should know about the language data used ("no French language data for
    // OCR is installed (tesseract-ocr-fra); English is used"); "" when all is as asked.
    const QString &note() const { return m_note; }

    // The text of a black-on-white subtitle picture, its lines joined by line breaks.
    QString read(const GreyImage &image);

    // Tesseract's name of the language data for a DVD's language code ("fra" for "fr"); "" for
    // a code it does not know.
    static QString dataName(const QString &language);

private:
    std::unique_ptr<tesseract::TessBaseAPI> m_api;
    bool m_ready = false;
    QString m_note;
};
