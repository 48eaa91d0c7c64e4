#pragma once

#include "ChapterRange.h"
#include "TitleArguments.h"

#include <QString>

// The options of convert that pick a part of each title: --angle and --chapters.

// The angle that --angle takes: a number from 1. 0, with the reason in wrong, for anything else.
int angleOption(const QString &value, QString *wrong);

// The chapters that --chapters takes: "A-B", chapters A to B, or "A" alone, numbered from 1.
// The whole title, with the reason in wrong, for anything else.
ChapterRange chaptersOption(const QString &value, QString *wrong);

// Why the title cannot give the angle and chapters the choices ask for, known once the disc is
// read; "" when it can.
QString titlePartProblem(const DvdTitle &title, const TitleChoices &choices);
