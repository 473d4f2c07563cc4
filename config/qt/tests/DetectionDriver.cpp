#include "DetectionDriver.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "TriggerDetectDialog.h"

namespace {

constexpr int kWatchdogMs = 10000;
constexpr int kPollWatchMs = 1;

TriggerDetectDialog* WaitingDetection() {
    return qobject_cast<TriggerDetectDialog*>(QApplication::activeModalWidget());
}

}  // namespace

DetectionDriver::DetectionDriver() {
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &context, [] {
        if (TriggerDetectDialog* dialog = WaitingDetection()) {
            ADD_FAILURE() << "the detection dialog was still waiting; cancelled";
            dialog->reject();
        }
    });
    watchdog.start(kWatchdogMs);
}

void DetectionDriver::OnceOpen(std::function<void(TriggerDetectDialog&)> step) {
    QTimer::singleShot(0, &context, [step] {
        TriggerDetectDialog* dialog = WaitingDetection();
        ASSERT_NE(dialog, nullptr) << "no detection dialog is waiting";
        step(*dialog);
    });
}

void DetectionDriver::AfterPolls(const CountingJoystick& joystick, int polls,
                                 std::function<void(TriggerDetectDialog&)> step) {
    pollWatch.disconnect();
    QObject::connect(&pollWatch, &QTimer::timeout, &context, [this, &joystick, polls, step] {
        if (joystick.Polls() < polls) return;
        pollWatch.stop();
        TriggerDetectDialog* dialog = WaitingDetection();
        ASSERT_NE(dialog, nullptr) << "no detection dialog is waiting";
        step(*dialog);
    });
    pollWatch.start(kPollWatchMs);
}
