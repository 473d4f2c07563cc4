#pragma once

#include <QApplication>
#include <string>
#include <vector>

// The application: it runs the settings dialog once and ends when that closes. F1 anywhere in
// the program asks for the help file. Of its arguments Qt takes its own (-platform and the
// like); of the rest only --game-folder counts.
class ConfigApp : public QApplication {
    Q_OBJECT

  public:
    ConfigApp(int& argc, char** argv);

    // Enters the game folder if one is named, then runs the settings dialog modally; its
    // outcome does not matter to the exit status. A game folder that cannot be entered is
    // reported and ends the program with kBadGameFolderExit before anything is read.
    int InitInstance();

    static constexpr int kBadGameFolderExit = 2;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // As given, bytes and all: a folder name need not be valid in any encoding.
    std::vector<std::string> arguments;
};
