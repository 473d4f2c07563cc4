#include "ConfigApp.h"

#include <QKeyEvent>

#include "HelpViewer.h"
#include "SettingsDialog.h"

ConfigApp::ConfigApp(int& argc, char** argv) : QApplication(argc, argv) {
    installEventFilter(this);
}

int ConfigApp::InitInstance() {
    SettingsDialog dialog;
    dialog.exec();
    return 0;
}

bool ConfigApp::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1 &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        ShowHelp(activeWindow());
        return true;
    }
    return QApplication::eventFilter(watched, event);
}
