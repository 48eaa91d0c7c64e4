// The rewriting of a title's packs (retiming, subtitle ends, the announcement of its streams)
// and the reading of their pictures' flags,
// over packs from the input, handed over in parts of the sizes the input's first bytes give.

#include "FuzzInputs.h"
#include "PackFields.h"
#include "PackRetimer.h"
#include "PictureFlagScanner.h"
#include "StreamAnnouncement.h"
#include "SubtitleEnds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ByteReader reader(data, size);
    QList<int> partSizes(1 + reader.take(1) % 4);
    for (int &sectors : partSizes)
        sectors = int(reader.take(1) % 8);
    TitleInput input = readTitleInput(reader);
    const QByteArray &packs = input.sectors;
    streamAnnouncement(input.title, packs);
    PackRetimer retimer;
    SubtitleEnds subtitleEnds;
    PictureFlagScanner pictureFlags;
    qsizetype at = 0;
    for (int part = 0; at < packs.size(); ++part) {
        // A part of 0 sectors takes an odd piece, which ends in part of a pack.
        const int sectors = partSizes.at(part % partSizes.size());
        const qsizetype length = sectors == 0 ? 1000 : qsizetype(sectors) * kPackSize;
        const QByteArray retimed = retimer.retime(packs.mid(at, length));
        subtitleEnds.addEnds(retimed);
        pictureFlags.feed(packs.mid(at, length));
        at += length;
    }
    return 0;
}
