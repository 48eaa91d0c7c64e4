#include "CTitleChoices.h"

#include "ControlDescription.h"
#include "TrackNames.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Item data of the audio list's entry for every track.
constexpr int kAllAudioTracks = -1;
// Item data of the subtitle list's entries: a kind, plus the track's index for one track.
constexpr int kNoSubtitles = -1;
constexpr int kKeepSubtitles = -2;
constexpr int kTextAllSubtitles = -3;
constexpr int kBurnTrack = 0;
constexpr int kTextTrack = 100;
constexpr int kForcedBurnTrack = 200;
constexpr int kForcedTextTrack = 300;
constexpr int kKindStep = 100;

void addUniqueItem(QComboBox *combo, const QString &text, int data, int track)
{
    // Two tracks of one language and format (a commentary) keep apart by their number.
    const bool taken = combo->findText(text) >= 0;
    combo->addItem(taken ? QCoreApplication::translate("CTitleChoices", "%1, track %2")
                               .arg(text, QString::number(track + 1))
                         : text,
                   data);
}

void addUniqueItem(QComboBox *combo, const QString &text, int data)
{
    addUniqueItem(combo, text, data, data);
}

int subtitleItemData(const TitleChoices &choices)
{
    switch (choices.subtitles) {
    case SubtitleMode::Burn:
        return (choices.forcedOnly ? kForcedBurnTrack : kBurnTrack) + choices.burnTrack;
    case SubtitleMode::Text:
        return (choices.forcedOnly ? kForcedTextTrack : kTextTrack) + choices.burnTrack;
    case SubtitleMode::TextAll:
        return kTextAllSubtitles;
    case SubtitleMode::Keep:
        return kKeepSubtitles;
    case SubtitleMode::None:
        break;
    }
    return kNoSubtitles;
}

} // namespace

CTitleChoices::CTitleChoices(QWidget *parent)
    : QWidget(parent), m_labelTitle(new QLabel(this)), m_comboAudio(new QComboBox(this)),
      m_comboSubtitles(new QComboBox(this)), m_comboAngle(new QComboBox(this)),
      m_btnOptions(new QPushButton(tr("Options..."), this))
{
    m_btnOptions->setAutoDefault(false);
    describeControl(m_btnOptions, tr("Options"),
                    tr("Deinterlacing, black bars, the preferred audio language and "
                       "what an inserted disc does"));
    describeControl(m_comboAudio, tr("Audio"),
                    tr("The selected title's sound track, or all of them"));
    describeControl(m_comboSubtitles, tr("Subtitles"),
                    tr("The selected title's subtitles: none, burned into the "
                       "picture, as text or kept as pictures"));
    describeControl(m_comboAngle, tr("Angle"),
                    tr("The camera angle of the selected title, where it has several"));
    for (QComboBox *combo : {m_comboAudio, m_comboSubtitles, m_comboAngle}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(6);
        connect(combo, &QComboBox::activated, this, &CTitleChoices::OnChoose);
    }
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(2);
    layout->addWidget(m_labelTitle, 0, 0, 1, 2);
    layout->addWidget(m_comboAudio, 1, 0);
    layout->addWidget(m_comboAngle, 1, 1);
    layout->addWidget(m_comboSubtitles, 2, 0);
    layout->addWidget(m_btnOptions, 2, 1);
    layout->setColumnStretch(0, 1);
    connect(m_btnOptions, &QPushButton::clicked, this, &CTitleChoices::optionsRequested);
    showTitle(std::nullopt);
}

void CTitleChoices::setPreferredLanguage(const QString &language)
{
    m_language = language;
    showTitle(m_title);
}

void CTitleChoices::forgetChoices()
{
    m_chosen.clear();
    m_forcedTracks.clear();
    showTitle(std::nullopt);
}

void CTitleChoices::setForcedTracks(int titleNumber, const QList<int> &tracks)
{
    m_forcedTracks[titleNumber] = tracks;
    // Added below the others, so that a list the user has open stays as it is.
    if (m_title && m_title->number == titleNumber)
        addForcedItems(*m_title);
}

bool CTitleChoices::knowsForcedTracks(int titleNumber) const
{
    return m_forcedTracks.count(titleNumber) > 0;
}

void CTitleChoices::addForcedItems(const DvdTitle &title)
{
    const auto known = m_forcedTracks.find(title.number);
    if (known == m_forcedTracks.end())
        return;
    for (const auto &[kind, label] : {std::pair{kForcedBurnTrack, tr("Forced only, burn in: %1")},
                                      std::pair{kForcedTextTrack, tr("Forced only, text: %1")}}) {
        for (int track : known->second) {
            if (m_comboSubtitles->findData(kind + track) < 0)
                addUniqueItem(m_comboSubtitles,
                              label.arg(languageName(title.subtitles.at(track).language)),
                              kind + track, track);
        }
    }
}

void CTitleChoices::setChoicesShown(bool shown)
{
    for (QComboBox *combo : {m_comboAudio, m_comboSubtitles, m_comboAngle})
        combo->setVisible(shown);
    m_labelTitle->setVisible(shown);
}

TitleChoices CTitleChoices::defaultChoices(const DvdTitle &title) const
{
    TitleChoices choices;
    choices.audioTracks = defaultAudioTracks(title, m_language);
    return choices;
}

TitleChoices CTitleChoices::choicesFor(const DvdTitle &title) const
{
    const auto chosen = m_chosen.find(title.number);
    return chosen != m_chosen.end() ? chosen->second : defaultChoices(title);
}

void CTitleChoices::showTitle(const std::optional<DvdTitle> &title)
{
    m_title = title;
    for (QComboBox *combo : {m_comboAudio, m_comboSubtitles, m_comboAngle})
        combo->clear();
    if (!title) {
        for (QComboBox *combo : {m_comboAudio, m_comboSubtitles, m_comboAngle})
            combo->setEnabled(false);
        m_labelTitle->clear();
        return;
    }
    m_labelTitle->setText(tr("Title %1:").arg(title->number, 2, 10, QLatin1Char('0')));
    const TitleChoices choices = choicesFor(*title);

    for (qsizetype i = 0; i < title->audio.size(); ++i)
        addUniqueItem(m_comboAudio, tr("Audio: %1").arg(audioTrackName(title->audio.at(i))),
                      int(i));
    if (title->audio.size() > 1)
        m_comboAudio->addItem(tr("All audio tracks"), kAllAudioTracks);
    if (title->audio.isEmpty())
        m_comboAudio->addItem(tr("No audio"), kAllAudioTracks);
    const int audio =
        choices.audioTracks.size() == 1 ? choices.audioTracks.first() : kAllAudioTracks;
    m_comboAudio->setCurrentIndex(m_comboAudio->findData(audio));
    m_comboAudio->setEnabled(title->audio.size() > 1);

    m_comboSubtitles->addItem(tr("Subtitles: None"), kNoSubtitles);
    const QList<std::pair<int, QString>> kinds = {{kBurnTrack, tr("Burn in: %1")},
                                                  {kTextTrack, tr("Text: %1")}};
    for (const auto &[kind, label] : kinds) {
        for (qsizetype i = 0; i < title->subtitles.size(); ++i)
            addUniqueItem(m_comboSubtitles,
                          label.arg(languageName(title->subtitles.at(i).language)), kind + int(i),
                          int(i));
        if (kind == kTextTrack && title->subtitles.size() > 1)
            m_comboSubtitles->addItem(tr("Text: all languages"), kTextAllSubtitles);
        if (kind == kTextTrack && !title->subtitles.isEmpty())
            m_comboSubtitles->addItem(tr("Keep as pictures"), kKeepSubtitles);
    }
    addForcedItems(*title);
    m_comboSubtitles->setCurrentIndex(m_comboSubtitles->findData(subtitleItemData(choices)));
    m_comboSubtitles->setEnabled(!title->subtitles.isEmpty());

    for (int angle = 1; angle <= qMax(1, title->angles); ++angle)
        m_comboAngle->addItem(tr("Angle %1").arg(angle), angle);
    m_comboAngle->setCurrentIndex(m_comboAngle->findData(choices.angle));
    m_comboAngle->setEnabled(title->angles > 1);
}

void CTitleChoices::OnChoose()
{
    if (!m_title)
        return;
    TitleChoices choices;
    const int audio = m_comboAudio->currentData().toInt();
    if (audio != kAllAudioTracks)
        choices.audioTracks = {audio};
    else
        for (qsizetype i = 0; i < m_title->audio.size(); ++i)
            choices.audioTracks << int(i);
    const int subtitles = m_comboSubtitles->currentData().toInt();
    if (subtitles == kKeepSubtitles) {
        choices.subtitles = SubtitleMode::Keep;
    } else if (subtitles == kTextAllSubtitles) {
        choices.subtitles = SubtitleMode::TextAll;
    } else if (subtitles >= 0) {
        const int kind = subtitles / kKindStep * kKindStep;
        choices.subtitles = kind == kBurnTrack || kind == kForcedBurnTrack ? SubtitleMode::Burn
                                                                           : SubtitleMode::Text;
        choices.forcedOnly = kind == kForcedBurnTrack || kind == kForcedTextTrack;
        choices.burnTrack = subtitles % kKindStep;
    }
    choices.angle = m_comboAngle->currentData().toInt();
    m_chosen[m_title->number] = choices;
    emit chosen(*m_title);
}
