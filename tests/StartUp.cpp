// Runs BrenConfig's start-up with the given arguments as a user meets it: each message box is
// confirmed, and the settings dialog, once on screen, is confirmed with OK (then cancelled if a
// failed save keeps it open). Prints what was seen, one line each, and ends with the start-up's
// exit code:
//   message <caption>|<text>
//   dialog <entry shown by the SHOT joystick list 1009>
//   exit <code>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "ConfigApp.h"
#include "DialogAnswerer.h"
#include "Resources.h"
#include "SettingsDialog.h"

namespace {

constexpr int kPollIntervalMs = 5;

}  // namespace

int main(int argc, char** argv) {
    ConfigApp app(argc, argv);
    DialogAnswerer answerer;
    QStringList seen;
    QTimer dialogCloser;
    QObject::connect(&dialogCloser, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        const bool confirmed = !seen.isEmpty();
        if (!confirmed) seen << "dialog " + dialog->List(1009)->currentText();
        qobject_cast<QPushButton*>(dialog->Control(confirmed ? kCancelId : kOkId))->click();
    });
    dialogCloser.start(kPollIntervalMs);

    const int code = app.InitInstance();
    for (const DialogAnswerer::Message& message : answerer.messages)
        std::printf("message %s|%s\n", message.title.toUtf8().constData(),
                    message.text.toUtf8().constData());
    for (const QString& line : seen) std::printf("%s\n", line.toUtf8().constData());
    std::printf("exit %d\n", code);
    return 0;
}
