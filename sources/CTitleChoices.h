#pragma once

#include "DvdDisc.h"
#include "TitleArguments.h"

#include <QWidget>

#include <map>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

// What the selected title converts with: its audio track (or all of them), its subtitles (none,
// one burned into the picture or read into text, its forced ones only, all read into text, or
// all kept as pictures) and its angle. Forced only is offered for the tracks known to hold
// forced subtitles. Choices are kept per title
// while the source is loaded; a title the user has not changed follows the preferred audio
// language. Beside them, a button opens the options of how titles convert.
class CTitleChoices : public QWidget
{
    Q_OBJECT

public:
    explicit CTitleChoices(QWidget *parent = nullptr);

    // The language (two letters, "" for the first track) whose track a title starts with.
    void setPreferredLanguage(const QString &language);
    // Shows the title's choices; without a title the controls are empty and disabled.
    void showTitle(const std::optional<DvdTitle> &title);
    // Forgets every title's choices and forced tracks, for a new source.
    void forgetChoices();
    // Which of a title's subtitle tracks (indexes) hold forced subtitles.
    void setForcedTracks(int titleNumber, const QList<int> &tracks);
    bool knowsForcedTracks(int titleNumber) const;
    // Shows or hides the title's controls; the options button stays.
    void setChoicesShown(bool shown);
    TitleChoices choicesFor(const DvdTitle &title) const;

    // Names the title that the controls are for ("Title 03:").
    QLabel *m_labelTitle;
    QComboBox *m_comboAudio;
    QComboBox *m_comboSubtitles;
    QComboBox *m_comboAngle;
    QPushButton *m_btnOptions;

signals:
    void optionsRequested();
    // The user changed what the title converts with.
    void chosen(const DvdTitle &title);

private:
    void OnChoose();
    TitleChoices defaultChoices(const DvdTitle &title) const;
    void addForcedItems(const DvdTitle &title);

    std::optional<DvdTitle> m_title;
    std::map<int, TitleChoices> m_chosen;     // by title number, the titles the user changed
    std::map<int, QList<int>> m_forcedTracks; // by title number, the titles looked through
    QString m_language;
};
