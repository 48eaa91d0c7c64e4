#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QPushButton;
class TitleFileSearch;

// Lets the user pick one of the optical drives listed by EnumerateDiscDrives; OK is enabled only
// while the selected drive holds a title file, or holds a disc that is not mounted. The caller sets
// m_pDiscNames and m_pDiscRoots before showing it and reads m_nSelDisc after it was accepted.
class CSelectDVDDiscDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSelectDVDDiscDlg(QWidget *parent = nullptr);

    int DoModal() { return exec(); }

    QComboBox *m_comboDisc = nullptr;
    QPushButton *m_btnOK = nullptr;
    const QStringList *m_pDiscNames = nullptr;
    const QStringList *m_pDiscRoots = nullptr;
    int m_nSelDisc = 0;

protected:
    void showEvent(QShowEvent *event) override;
    void OnInitDialog();

private slots:
    void OnSelchangeDisc();
    void onSearchDone(const QString &root, bool found);

private:
    TitleFileSearch *m_search;
};
