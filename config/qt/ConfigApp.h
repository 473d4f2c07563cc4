#pragma once

#include <QApplication>

// The application: it runs the settings dialog once and ends when that closes. F1 anywhere in
// the program asks for the help file.
class ConfigApp : public QApplication {
    Q_OBJECT

  public:
    ConfigApp(int& argc, char** argv);

    // Runs the settings dialog modally; its outcome does not matter to the exit status.
    int InitInstance();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
