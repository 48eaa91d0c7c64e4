#include "COrvexDVDRipperApp.h"

#include "COrvexDVDRipperDlg.h"

#include <QIcon>

#include <clocale>

COrvexDVDRipperApp::COrvexDVDRipperApp(int &argc, char **argv) : QApplication(argc, argv)
{
    Q_INIT_RESOURCE(res);
    // The preview player reads numbers in the C locale.
    std::setlocale(LC_NUMERIC, "C");
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
}

bool COrvexDVDRipperApp::InitInstance()
{
    COrvexDVDRipperDlg dialog;
    dialog.DoModal();
    return false;
}

int COrvexDVDRipperApp::ExitInstance()
{
    return 0;
}
