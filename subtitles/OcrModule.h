#pragma once

#include "TextReader.h"

#include <QString>

// The OCR module, orvex-ocr.so beside the program, loaded the first time a run reads subtitles
// into text and kept loaded. Returns its entry point, or nullptr with the reason in error.
// Any thread.
MakeTextReader loadOcrModule(QString *error);

// Where the module is looked for.
QString ocrModulePath();
