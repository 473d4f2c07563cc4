// Opens the settings dialog in the current folder as a user would and ends with what happened
// as its exit code (DialogObservation). The argument names what the dialog should show.

#include <QtTest/QTest>
#include <functional>
#include <map>
#include <string>

#include "ConfigApp.h"
#include "DialogAnswerer.h"
#include "DialogObservation.h"
#include "Resources.h"
#include "SettingsDialog.h"

namespace {

constexpr int kRestoreDefaultsId = 1021;
constexpr int kUnknownExpectation = 1;

bool Selected(const SettingsDialog& dialog, int listId, const char* text) {
    return dialog.List(listId)->currentText() == QString::fromLatin1(text);
}

bool Checked(const SettingsDialog& dialog, int checkBoxId) {
    return dialog.CheckBox(checkBoxId)->isChecked();
}

using Shows = std::function<bool(const SettingsDialog&)>;

const std::map<std::string, Shows> kExpectations = {
    // FullScreen on, SHOT on joystick button 3 and key Q.
    {"game-config",
     [](const SettingsDialog& d) {
         return Checked(d, 1003) && Selected(d, 1009, "3") && Selected(d, 1012, "Q");
     }},
    // A record that no line changed: every list on its first entry, only BULLETCASE on.
    {"record-defaults",
     [](const SettingsDialog& d) {
         return !Checked(d, 1003) && Checked(d, 1007) && Selected(d, 1009, "0") &&
                Selected(d, 1012, "A");
     }},
    {"failed-load",
     [](const SettingsDialog& d) {
         return !Checked(d, 1003) && !Checked(d, 1007) && Selected(d, 1009, "0") &&
                Selected(d, 1012, "A");
     }},
    // A key name that is no key reads as A.
    {"full-screen-shot-3-a",
     [](const SettingsDialog& d) {
         return Checked(d, 1003) && Selected(d, 1009, "3") && Selected(d, 1012, "A");
     }},
    {"full-screen", [](const SettingsDialog& d) { return Checked(d, 1003); }},
    {"anything", [](const SettingsDialog&) { return true; }},
};

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

bool WasShown(const DialogAnswerer& answerer, const char* text) {
    for (const DialogAnswerer::Message& message : answerer.messages) {
        if (message.text == QString::fromUtf8(text)) return true;
    }
    return false;
}

// After a failed load the user restores the defaults, as the dialog leaves it to them; then
// OK, and Cancel if the dialog is still open.
DialogObservation Use(const Shows& shows) {
    DialogAnswerer answerer;
    SettingsDialog dialog;
    dialog.show();
    DialogObservation seen;
    seen.loadFailureShown = WasShown(answerer, "取り込み失敗");
    seen.showsWhatItShould = shows(dialog);
    if (seen.loadFailureShown) {
        Click(dialog.Control(kRestoreDefaultsId));
        seen.showsWhatItShould = seen.showsWhatItShould && Selected(dialog, 1011, "6");
    }
    Click(dialog.Control(kOkId));
    seen.saveFailureShown = WasShown(answerer, "保存失敗");
    seen.closedByOk = !dialog.isVisible() && dialog.result() == QDialog::Accepted;
    if (dialog.isVisible()) {
        Click(dialog.Control(kCancelId));
        seen.closedByCancel = !dialog.isVisible() && dialog.result() == QDialog::Rejected;
    }
    seen.messagesAreErrorBoxes = true;
    for (const DialogAnswerer::Message& message : answerer.messages) {
        seen.messagesAreErrorBoxes = seen.messagesAreErrorBoxes &&
                                     message.title == QStringLiteral("Error") &&
                                     message.buttonCount == 1;
    }
    return seen;
}

}  // namespace

int main(int argc, char** argv) {
    ConfigApp app(argc, argv);
    const auto expectation = argc == 2 ? kExpectations.find(argv[1]) : kExpectations.end();
    if (expectation == kExpectations.end()) return kUnknownExpectation;
    return Use(expectation->second).Pack();
}
