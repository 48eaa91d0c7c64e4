#pragma once

#include <QString>

// The folders the user works with, kept from one run to the next in the application's settings.
class COptions
{
public:
    virtual ~COptions() = default;

    QString m_strOutputPath;    // "OutputPath": receives the converted files
    QString m_strSnapshotPath;  // "SnapshotPath": receives the preview's snapshots
    QString m_strInitDirectory; // "InitDirectory": where the DVD folder chooser starts
    QString m_strPreset;        // "Preset": name of the preset chosen last, "" for the first
};

// The one instance, while the main window exists.
extern COptions *g_pOptions;

// Reads the three folders and the preset into g_pOptions; a missing or empty folder takes its
// default folder.
void LoadOptions();
// Writes the three folders and the preset of g_pOptions.
void SaveOptions();
// The stored output folder, without defaults; readable before g_pOptions exists.
QString StoredOutputPath();
