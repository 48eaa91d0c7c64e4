#pragma once

#include "LibraryNaming.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// "Name as": how the loaded disc's titles are named, once for the disc: plain names, a film
// ("Name (Year)/Name (Year).mp4", its other titles in "extras/") or a series' episodes
// ("Show/Season 01/Show S01E01.mp4" from a first episode). The Output name column follows it.
class CNameAsDlg : public QDialog
{
    Q_OBJECT

public:
    // Opens on naming, or on suggested where naming is plain.
    CNameAsDlg(const LibraryNaming &naming, const LibraryNaming &suggested, QWidget *parent);

    LibraryNaming naming() const;

    QComboBox *m_comboLayout = nullptr;
    QLineEdit *m_editName = nullptr;
    QSpinBox *m_spinYear = nullptr;
    QSpinBox *m_spinSeason = nullptr;
    QSpinBox *m_spinFirstEpisode = nullptr;

private:
    void showFieldsOfLayout();

    LibraryNaming m_kept; // what the dialog does not show (the disc, a template, the cover)
    QLabel *m_labelYear = nullptr;
    QLabel *m_labelSeason = nullptr;
    QLabel *m_labelFirstEpisode = nullptr;
};
