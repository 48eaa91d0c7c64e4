/*
 * Edits a LibraryNaming through a form whose fields change with the chosen layout. The constructor
 * fills the fields from a kept copy, showFieldsOfLayout shows those that the layout uses, and
 * naming() lays the field values over the kept copy again. The caller reads naming() after the
 * dialog was accepted.
 */
#include "CNameAsDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

namespace {

// The range goes in before the value: a new QSpinBox ends at 99 and would cut a year such as 1999
// down to that.
QSpinBox *addSpin(int lowest, int highest, int value, QWidget *parent)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(lowest, highest);
    spin->setValue(value);
    return spin;
}

} // namespace

CNameAsDlg::CNameAsDlg(const LibraryNaming &naming, const LibraryNaming &suggested, QWidget *parent)
    : QDialog(parent), m_kept(naming.isPlain() ? suggested : naming)
{
    setWindowTitle(tr("Name as"));
    auto *form = new QFormLayout(this);
    m_comboLayout = new QComboBox(this);
    // The index is cast to and from LibraryNaming::Layout, so the entries must stay in the order
    // of its values.
    m_comboLayout->addItems({tr("Plain"), tr("Film"), tr("Series")});
    m_comboLayout->setCurrentIndex(int(m_kept.layout));
    form->addRow(tr("&Name as:"), m_comboLayout);
    m_editName = new QLineEdit(m_kept.name, this);
    m_editName->setPlaceholderText(suggested.name);
    form->addRow(tr("N&ame:"), m_editName);
    // 0 stands for no year.
    m_spinYear = addSpin(0, 2200, m_kept.year, this);
    // QSpinBox shows this text in place of its lowest value, here 0.
    m_spinYear->setSpecialValueText(tr("None"));
    m_labelYear = new QLabel(tr("&Year:"), this);
    // A label passed to addRow as a widget gets no buddy by itself; without this its shortcut key
    // would not reach the field.
    m_labelYear->setBuddy(m_spinYear);
    form->addRow(m_labelYear, m_spinYear);
    m_spinSeason = addSpin(0, 999, m_kept.season, this);
    m_spinSeason->setSpecialValueText(tr("0 (specials)"));
    m_labelSeason = new QLabel(tr("&Season:"), this);
    m_labelSeason->setBuddy(m_spinSeason);
    form->addRow(m_labelSeason, m_spinSeason);
    m_spinFirstEpisode = addSpin(1, 9999, m_kept.firstEpisode, this);
    m_labelFirstEpisode = new QLabel(tr("&First episode:"), this);
    m_labelFirstEpisode->setBuddy(m_spinFirstEpisode);
    form->addRow(m_labelFirstEpisode, m_spinFirstEpisode);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_comboLayout, &QComboBox::currentIndexChanged, this, &CNameAsDlg::showFieldsOfLayout);
    // The layout was set before the signal was connected, so the first showing of the fields has
    // to be asked for.
    showFieldsOfLayout();
}

// Plain drops everything, the kept values too, and returns a default naming. The other layouts
// return all the fields, hidden ones included: a film still carries the season and episode numbers
// of the spin boxes.
LibraryNaming CNameAsDlg::naming() const
{
    LibraryNaming naming = m_kept;
    naming.layout = LibraryNaming::Layout(m_comboLayout->currentIndex());
    if (naming.layout == LibraryNaming::Layout::Plain)
        return LibraryNaming();
    naming.name = m_editName->text().trimmed();
    naming.year = m_spinYear->value();
    naming.season = m_spinSeason->value();
    naming.firstEpisode = m_spinFirstEpisode->value();
    return naming;
}

void CNameAsDlg::showFieldsOfLayout()
{
    const auto layout = LibraryNaming::Layout(m_comboLayout->currentIndex());
    const bool series = layout == LibraryNaming::Layout::Series;
    m_editName->setEnabled(layout != LibraryNaming::Layout::Plain);
    // The casts give the braced list one element type, which the loop needs to deduce it from
    // labels and spin boxes.
    for (QWidget *field : {static_cast<QWidget *>(m_labelYear), static_cast<QWidget *>(m_spinYear)})
        field->setVisible(layout == LibraryNaming::Layout::Film);
    for (QWidget *field :
         {static_cast<QWidget *>(m_labelSeason), static_cast<QWidget *>(m_spinSeason),
          static_cast<QWidget *>(m_labelFirstEpisode), static_cast<QWidget *>(m_spinFirstEpisode)})
        field->setVisible(series);
}
