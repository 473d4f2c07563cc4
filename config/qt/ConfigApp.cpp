#include "ConfigApp.h"

#include <QKeyEvent>
#include <algorithm>

#include "GameFolderOption.h"
#include "HelpViewer.h"
#include "MessageBoxes.h"
#include "SettingsDialog.h"

ConfigApp::ConfigApp(int& argc, char** argv)
    // QApplication has taken its own arguments out of argv by the time the list is copied.
    : QApplication(argc, argv), arguments(argv + std::min(argc, 1), argv + argc) {
    installEventFilter(this);
}

int ConfigApp::InitInstance() {
    if (const auto refusal = EnterGameFolder(arguments)) {
        ShowErrorMessage(nullptr, QString::fromStdString(*refusal));
        return kBadGameFolderExit;
    }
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
