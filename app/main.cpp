#include "COrvexDVDRipperApp.h"

int main(int argc, char *argv[])
{
    COrvexDVDRipperApp app(argc, argv);
    app.InitInstance();
    return app.ExitInstance();
}
