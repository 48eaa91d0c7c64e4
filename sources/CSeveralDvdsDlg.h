#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;

// Offers the DVDs of a folder that holds several: Load loads the one picked, Add all to queue
// adds every one to the queue.
class CSeveralDvdsDlg : public QDialog
{
    Q_OBJECT

public:
    enum Answer
    {
        LoadPicked = QDialog::Accepted,
        AddAll = QDialog::Accepted + 1,
    };

    CSeveralDvdsDlg(const QString &folder, const QStringList &dvds, QWidget *parent);

    // The DVD picked for Load.
    QString picked() const;

    QLabel *m_labelCount;
    QListWidget *m_list;
    QPushButton *m_btnLoad;
    QPushButton *m_btnAddAll;

private:
    QStringList m_dvds;
};
