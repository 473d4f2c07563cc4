#include "TriggerDetectDialog.h"

#include <QShowEvent>

#include "DialogBuilder.h"
#include "JoystickSource.h"
#include "resources/Resources.h"

namespace {

constexpr int kPollPeriodMs = 4;
constexpr int kButtonBits = 32;

}  // namespace

TriggerDetectDialog::TriggerDetectDialog(JoystickSource& joystick, QWidget* owner)
    : QDialog(owner), joystick(joystick) {
    BuildDialog(*this, *DialogResource(kTriggerDetectDialogId));
    // The period is the delay the player feels between a press and its capture.
    pollTimer.setTimerType(Qt::PreciseTimer);
    pollTimer.setInterval(kPollPeriodMs);
    connect(&pollTimer, &QTimer::timeout, this, &TriggerDetectDialog::OnTick);
}

void TriggerDetectDialog::showEvent(QShowEvent* event) {
    // Every opening waits afresh; a show from the window system is no new opening.
    if (!event->spontaneous()) {
        capturedButton = -1;
        pollTimer.start();
    }
    QDialog::showEvent(event);
}

void TriggerDetectDialog::done(int result) {
    // Cancel, Esc, the close box and a capture all end here.
    pollTimer.stop();
    QDialog::done(result);
}

void TriggerDetectDialog::OnTick() {
    PollJoystick();
    if (capturedButton != -1) accept();
}

void TriggerDetectDialog::PollJoystick() {
    const std::uint32_t mask = joystick.ButtonMask();
    // Upwards, so that the highest of several held buttons wins.
    for (int bit = 0; bit < kButtonBits; ++bit) {
        if (mask & (std::uint32_t{1} << bit)) capturedButton = bit;
    }
}
