#include "PresetCatalogue.h"

// Presets for keeping a DVD as a file that looks like the disc; README.md gives the measurements
// their numbers come from, docs/presets.md those of the H.265 one. The source's frame rate and
// size stay; the engine crops black bars and puts keyframes at the chapters.
// clang-format off

namespace {

const PresetDef kRecommendedPresets[] = {
    {u"H.264 - looks like the DVD (recommended)",
     u"-c:v libx264 -preset medium -tune film -crf 18 -c:a aac -ac 2 -b:a 160k -movflags +faststart",
     nullptr},
    {u"H.264 - small file",
     u"-c:v libx264 -preset medium -tune film -crf 21 -c:a aac -ac 2 -b:a 160k -movflags +faststart",
     nullptr},
    {u"H.265 - smaller file",
     u"-c:v libx265 -preset medium -crf 19 -tag:v hvc1 -x265-params log-level=error:max-tu-size=8:cbqpoffs=-3:crqpoffs=-3 -c:a aac -ac 2 -b:a 160k -movflags +faststart",
     nullptr},
    {u"H.264 - keep surround",
     u"-c:v libx264 -preset medium -tune film -crf 18 -c:a:0 aac -ac:a:0 2 -b:a:0 160k -c:a:1 copy -movflags +faststart",
     nullptr},
    {nullptr, nullptr, nullptr},
};

} // namespace

const CategoryDef kRecommendedCategoryDefs[] = {
    {u"Recommended", kRecommendedPresets, u"mp4"},
    {nullptr, nullptr, nullptr},
};

// clang-format on
