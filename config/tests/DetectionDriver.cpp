#include "DetectionDriver.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "TriggerDetectDialog.h"

namespace {

constexpr int kWatchdogMs = 10000;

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

void DetectionDriver::After(int milliseconds, std::function<void(TriggerDetectDialog&)> step) {
    QTimer::singleShot(milliseconds, &context, [step] {
        TriggerDetectDialog* dialog = WaitingDetection();
        ASSERT_NE(dialog, nullptr) << "no detection dialog is waiting";
        step(*dialog);
    });
}
