/*
 * Decides from the flags of coded pictures whether progressive video is film, and gives the
 * converter the output words that suit the answer.
 */
#include "SoftTelecine.h"

bool isSoftFilm(const PictureFlagCounts &section)
{
    // Multiplied out to avoid integer division: 34 repeats in 100 pictures give 102 and count as
    // film, 33 give 99 and do not.
    return section.pictures > 0 && section.repeatedFields * 3 >= section.pictures;
}

PictureScan withSoftFilm(PictureScan scan, const QList<PictureFlagCounts> &sections)
{
    if (scan != PictureScan::Progressive)
        return scan;
    int film = 0;
    int video = 0;
    for (const PictureFlagCounts &section : sections) {
        if (isSoftFilm(section))
            ++film;
        else if (section.pictures > 0)
            ++video;
    }
    if (film == 0)
        return scan;
    // A title without a film section has returned already, so no video here means film throughout.
    return video == 0 ? PictureScan::SoftTelecined : PictureScan::FilmAndVideo;
}

QStringList pictureRateWords(PictureScan scan, const QStringList &presetWords)
{
    if (presetWords.contains(QLatin1String("-r")) || presetWords.contains(QLatin1String("-target")))
        return {};
    if (scan == PictureScan::SoftTelecined)
        return {QStringLiteral("-r"), QStringLiteral("24000/1001")};
    if (scan == PictureScan::FilmAndVideo)
        return {QStringLiteral("-fps_mode"), QStringLiteral("vfr"),
                QStringLiteral("-enc_time_base:v"), QStringLiteral("1001/60000")};
    return {};
}
