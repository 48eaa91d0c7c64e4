#include "JobsOption.h"

#include "TitleShares.h"

#include <QCoreApplication>

namespace {

// More converters than this only wait on each other for the disk and the processor.
constexpr int kMostTitlesAtOnce = 32;

} // namespace

int titlesAtOnceOption(const QString &value, const QString &command, QString *wrong)
{
    if (value == QLatin1String("auto"))
        return automaticTitlesAtOnce();
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (isNumber && number >= 1 && number <= kMostTitlesAtOnce)
        return number;
    *wrong =
        QCoreApplication::translate(
            "JobsOption", "%1: --jobs takes a number of titles from 1 to %2 or auto, got \"%3\"")
            .arg(command)
            .arg(kMostTitlesAtOnce)
            .arg(value);
    return 0;
}
