// Measures the delay from a joystick press to the close of the detection dialog, through SDL's
// virtual joystick: prints the median, minimum and maximum over repeated presses.
// Usage: detect_latency [presses]

#include <QApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "SdlJoystickSource.h"
#include "TriggerDetectDialog.h"
#include "VirtualJoystick.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultPresses = 50;
constexpr int kPadButtons = 32;
constexpr int kPressedButton = 7;
// The press comes from another thread at a random moment, as a real one would, so that it
// falls anywhere between two polls.
constexpr int kEarliestPressUs = 10000;
constexpr int kLatestPressUs = 30000;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultPresses;

    SdlJoystickSource joystick;
    VirtualJoystick pad(kPadButtons);
    if (!pad.Plugged()) {
        std::fprintf(stderr, "detect_latency: no virtual joystick\n");
        return 1;
    }

    std::mt19937 random(1);
    std::uniform_int_distribution<int> pressAfterUs(kEarliestPressUs, kLatestPressUs);
    std::vector<double> delaysMs;
    for (int i = 0; i < presses; ++i) {
        TriggerDetectDialog dialog(joystick, nullptr);
        std::atomic<Clock::rep> pressedAt{0};
        const int waitUs = pressAfterUs(random);
        std::thread presser([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(waitUs));
            pressedAt = Clock::now().time_since_epoch().count();
            pad.Set(kPressedButton, true);
        });
        const int result = dialog.exec();
        const Clock::time_point closedAt = Clock::now();
        presser.join();
        pad.Set(kPressedButton, false);
        if (result != QDialog::Accepted || dialog.CapturedButton() != kPressedButton) {
            std::fprintf(stderr, "detect_latency: press %d was not captured\n", i);
            return 1;
        }
        delaysMs.push_back(Milliseconds(closedAt - Clock::time_point(Clock::duration(pressedAt))));
    }

    std::sort(delaysMs.begin(), delaysMs.end());
    const std::size_t n = delaysMs.size();
    const double median = n % 2 ? delaysMs[n / 2] : (delaysMs[n / 2 - 1] + delaysMs[n / 2]) / 2;
    std::printf("presses %zu  median %.2f ms  min %.2f ms  max %.2f ms\n", n, median,
                delaysMs.front(), delaysMs.back());
    return 0;
}
