#pragma once

#include <QString>

// The folders the user works with and how DVD titles convert, kept from one run to the next in the
// application's settings.
class COptions
{
public:
    virtual ~COptions() = default;

    QString m_strOutputPath;    // "OutputPath": receives the converted files
    QString m_strSnapshotPath;  // "SnapshotPath": receives the preview's snapshots
    QString m_strInitDirectory; // "InitDirectory": where the DVD folder chooser starts
    QString m_strPreset;        // "Preset": name of the preset chosen last, "" for the first
    // "AudioLanguage": two-letter code of the language whose audio track a DVD title starts with,
    // "" for the first track; the system's language until the user picks one.
    QString m_strAudioLanguage;
    // "Deinterlace": "auto" checks each DVD title's pictures and makes them progressive, "off"
    // leaves them as they are.
    bool m_bAutoDeinterlace = true;
    // "CropBlackBars": which titles have their black bars looked for and cropped off.
    enum class CropBars
    {
        RecommendedPresets, // "recommended": those converted with a Recommended preset
        EveryPreset,        // "auto"
        Off,                // "off"
    };
    CropBars m_cropBars = CropBars::RecommendedPresets;
    // "WhenDiscInserted": what the window does with a disc that goes into a drive.
    enum class DiscInserted
    {
        Nothing, // "none"
        Load,    // "load": loads it as Disc does
        Queue,   // "queue": loads it and adds its ticked titles to the queue
    };
    DiscInserted m_discInserted = DiscInserted::Nothing;
    // "QueueCopyFirst": the queue reads a disc's titles into copies before converting them.
    bool m_bQueueCopyFirst = true;
    // "QueueEject": the queue ejects a disc once its titles are read.
    bool m_bQueueEject = true;
    // "TitlesAtOnce": how many titles of a source the queue converts side by side; 0 ("auto")
    // leaves it to the machine (one per four cores).
    int m_nTitlesAtOnce = 0;

    // Whether a title converted with a preset that is (or is not) a Recommended one is cropped.
    bool cropsBlackBars(bool recommendedPreset) const
    {
        return m_cropBars == CropBars::EveryPreset ||
               (m_cropBars == CropBars::RecommendedPresets && recommendedPreset);
    }
};

// The one instance, while the main window exists.
extern COptions *g_pOptions;

// Reads the three folders, the preset, the title, disc and queue settings into g_pOptions; a
// missing or empty folder takes its default folder.
void LoadOptions();
// Writes the three folders, the preset, the title, disc and queue settings of g_pOptions.
void SaveOptions();
// The stored output folder, without defaults; readable before g_pOptions exists.
QString StoredOutputPath();
// The two-letter code of the system's language; "" where the system names none (the C locale).
QString SystemAudioLanguage();
