/*
 * Lists the DVDs found in a folder by name and ends with one of three results: LoadPicked, AddAll
 * or the rejection of Cancel. The list rows keep the order of m_dvds, so picked() can turn the
 * current row back into a full path after the dialog has closed.
 */
#include "CSeveralDvdsDlg.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

CSeveralDvdsDlg::CSeveralDvdsDlg(const QString &folder, const QStringList &dvds, QWidget *parent)
    : QDialog(parent), m_labelCount(new QLabel(this)), m_list(new QListWidget(this)), m_dvds(dvds)
{
    setWindowTitle(tr("Several DVDs"));
    // tr() fills in the count for %n first and arg() the folder for %1 afterwards, so a folder
    // name containing "%n" stays as it is.
    m_labelCount->setText(tr("\"%1\" holds %n DVDs. Load one of them, or add all of them to the "
                             "queue with the present preset and output folder.",
                             nullptr, int(dvds.size()))
                              .arg(QDir::toNativeSeparators(folder)));
    m_labelCount->setWordWrap(true);
    for (const QString &dvd : dvds)
        m_list->addItem(QFileInfo(dvd).fileName());
    m_list->setCurrentRow(0);

    auto *buttons = new QDialogButtonBox(this);
    m_btnLoad = buttons->addButton(tr("Load"), QDialogButtonBox::AcceptRole);
    m_btnAddAll = buttons->addButton(tr("Add all to queue"), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    m_btnLoad->setDefault(true);
    connect(m_btnLoad, &QPushButton::clicked, this, [this] { done(LoadPicked); });
    // This button has the action role, which makes the button box emit neither accepted nor
    // rejected, so its click ends the dialog directly.
    connect(m_btnAddAll, &QPushButton::clicked, this, [this] { done(AddAll); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemActivated, this, [this] { done(LoadPicked); });
    connect(m_list, &QListWidget::currentRowChanged, this,
            [this](int row) { m_btnLoad->setEnabled(row >= 0); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_labelCount);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
}

QString CSeveralDvdsDlg::picked() const
{
    // Without a current row the index is -1, and value() then gives an empty string.
    return m_dvds.value(m_list->currentRow());
}
