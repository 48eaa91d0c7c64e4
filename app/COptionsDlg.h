#pragma once

#include <QDialog>

class COptions;
class QComboBox;

// The settings of how DVD titles convert: deinterlacing (automatic or off), the cropping of black
// bars and the language whose audio track a title starts with; and what a disc inserted into a
// drive does, and how many titles the queue converts at once. OK writes them into the options;
// Cancel leaves them.
class COptionsDlg : public QDialog
{
    Q_OBJECT

public:
    COptionsDlg(COptions &options, QWidget *parent = nullptr);

    QComboBox *m_comboDeinterlace;
    QComboBox *m_comboAudioLanguage;
    QComboBox *m_comboCropBars;
    QComboBox *m_comboDiscInserted;
    QComboBox *m_comboTitlesAtOnce;

    void accept() override;

private:
    COptions &m_options;
};
