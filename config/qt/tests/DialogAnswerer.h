#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <vector>

// Answers the modal boxes and popup menus that open while a test runs, from a polling timer
// (exec() does not return until they close), and records what they showed. A message box is
// confirmed, an about box closed with its OK button, and in a menu the entry with mnemonic A is
// chosen by its key.
class DialogAnswerer : public QObject {
    Q_OBJECT

  public:
    struct Message {
        QString title;
        QString text;
        int buttonCount;
        bool ownerVisible;
        QRect frame;  // on screen, title bar and borders included
    };
    struct AboutBox {
        QString title;
        QStringList texts;
    };

    DialogAnswerer();

    std::vector<Message> messages;
    std::vector<AboutBox> aboutBoxes;
    std::vector<QStringList> menus;  // one entry per line, "-" for a separator

  private:
    void Poll();

    QTimer timer;
};
