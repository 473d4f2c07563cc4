#include "TriggerDetectDialog.h"

#include <QShowEvent>

#include "ButtonDetection.h"
#include "DialogBuilder.h"
#include "FrameCentring.h"
#include "JoystickSource.h"
#include "Resources.h"

TriggerDetectDialog::TriggerDetectDialog(JoystickSource& joystick, QWidget* owner)
    : QDialog(owner),
      joystick(joystick),
      centring(new FrameCentring(*this, [owner] { return AreaToCentreOn(owner); })) {
    BuildDialog(*this, *DialogResource(kTriggerDetectDialogId));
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
    if (!event->spontaneous()) centring->Place();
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
    const int held = HighestHeldButton(joystick.ButtonMask());
    if (held != -1) capturedButton = held;
}
