// The readers of the converter's output over any text: its status lines (the position and the
// damaged pictures), its description of a file (the duration), the picture check's field counts,
// the black bar check's samples and what it says went wrong.

#include "BlackBars.h"
#include "ConvertEng.h"
#include "ConverterFailure.h"
#include "ConverterRun.h"
#include "OutputCheck.h"
#include "PictureDamage.h"
#include "PictureScan.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray log =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    static ConvertEng engine;
    PictureDamage damage;
    for (const QByteArray &line : log.split('\n')) {
        ConvertEng::parseTime(line);
        engine.parseStatusLine(line);
        damage.readLine(line);
    }
    damage.finish();
    if (!(damage.seconds() >= 0) || !std::isfinite(damage.seconds()))
        __builtin_trap();

    ConvertEng::durationFromProbe(log);
    probedSeconds(log);
    probedAudio(log);
    // A full disk is a failed write, and the cause is one line of the output.
    const ConverterFailure failure = failureFromOutput(log);
    if ((failure.diskFull && !failure.writeFailed) || failure.cause.contains(QLatin1Char('\n')))
        __builtin_trap();

    classifyScan(parseFieldCounts(log));

    int width = 0;
    int height = 0;
    const QList<BarSample> samples = parseBarSamples(log, &width, &height);
    const PictureArea area = decideArea(samples, width, height);
    if (area.x < 0 || area.y < 0 || area.x + area.width > area.frameWidth ||
        area.y + area.height > area.frameHeight)
        __builtin_trap();
    cropDecisionText(area);
    return 0;
}
