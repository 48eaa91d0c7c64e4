#pragma once

#include "TextReader.h"

#include <memory>

namespace tesseract {
class TessBaseAPI;
}

// Recognises the text of subtitle pictures with Tesseract, in the language data of one
// language, or English where that language has none installed.
class OcrReader final : public TextReader
{
public:
    // language: the DVD's two-letter code ("" when the disc names none).
    explicit OcrReader(const QString &language);
    ~OcrReader() override;
    OcrReader(const OcrReader &) = delete;
    OcrReader &operator=(const OcrReader &) = delete;

    bool isReady() const override { return m_ready; }
    QString note() const override { return m_note; }
    QString read(const GreyImage &image) override;

    // Tesseract's name of the language data for a DVD's language code ("fra" for "fr"); "" for
    // a code it does not know.
    static QString dataName(const QString &language);

private:
    std::unique_ptr<tesseract::TessBaseAPI> m_api;
    bool m_ready = false;
    QString m_note;
};
