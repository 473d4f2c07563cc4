// The least a Qt program can do to show a dialog: the peer of BrenConfig's start-up.

#include <QApplication>
#include <QDialog>

#include "FirstPaintProbe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaintProbe probe(&app, QStringLiteral("Brennick 設定"));
    QDialog dialog;
    // The same caption as BrenConfig's, so that both draw the same title text.
    dialog.setWindowTitle(QStringLiteral("Brennick 設定"));
    return dialog.exec();
}
