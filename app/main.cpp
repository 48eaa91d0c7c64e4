#include "COrvexDVDRipperApp.h"
#include "MessageBoxes.h"
#include "OrvexVersion.h"

#include <QTextStream>

#include <cstring>

int main(int argc, char *argv[])
{
    // Answered before the application starts, so that it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        QTextStream(stdout) << applicationTitle() << " " << kOrvexVersion << "\n";
        return 0;
    }
    COrvexDVDRipperApp app(argc, argv);
    app.InitInstance();
    return app.ExitInstance();
}
