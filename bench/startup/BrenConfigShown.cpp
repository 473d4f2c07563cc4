// BrenConfig's own start-up, with the first-paint probe added.

#include "ConfigApp.h"
#include "FirstPaintProbe.h"

int main(int argc, char** argv) {
    ConfigApp app(argc, argv);
    FirstPaintProbe probe(&app, QStringLiteral("Brennick 設定"));
    return app.InitInstance();
}
