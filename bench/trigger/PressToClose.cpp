/*
 * Presses from a second thread while this thread runs the dialog's modal loop, and measures from
 * the recorded press time to the moment the loop returns.
 */
#include "PressToClose.h"

#include <atomic>
#include <chrono>
#include <thread>

double MillisecondsPressToClose(QDialog& dialog, const std::function<void()>& press, int waitUs) {
    using Clock = std::chrono::steady_clock;
    // Atomic because the presser writes it while this thread is inside exec(); it is set before
    // press() runs, so the span includes the press itself.
    std::atomic<Clock::rep> pressedAt{0};
    std::thread presser([&] {
        std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
        pressedAt = Clock::now().time_since_epoch().count();
        press();
    });
    const int result = dialog.exec();
    const Clock::time_point closedAt = Clock::now();
    presser.join();
    if (result != QDialog::Accepted) return -1.0;
    const Clock::time_point pressed{Clock::duration(pressedAt.load())};
    return std::chrono::duration<double, std::milli>(closedAt - pressed).count();
}
