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
};

// The one instance, while the main window exists.
extern COptions *g_pOptions;

// Reads the three folders into g_pOptions; a missing or empty value takes its default folder.
void LoadOptions();
// Writes the three folders of g_pOptions.
void SaveOptions();
// The stored output folder, without defaults; readable before g_pOptions exists.
QString StoredOutputPath();
