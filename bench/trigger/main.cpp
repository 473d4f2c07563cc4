// From a press on a virtual joystick to the detection dialog's close with OK, against the same
// 4 ms poll of a plain flag in a bare dialog. Usage: bench_trigger [--smoke] [--presses N]

#include <QApplication>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "FlagPollDialog.h"
#include "PairedRounds.h"
#include "PressToClose.h"
#include "SdlJoystickSource.h"
#include "TriggerDetectDialog.h"
#include "VirtualJoystick.h"

namespace {

constexpr int kPadButtons = 32;
constexpr int kPressedButton = 7;
constexpr double kGoalMs = 8.0;
constexpr int kEarliestPressUs = 10000;
constexpr int kLatestPressUs = 30000;

int PressesFrom(int argc, char** argv) {
    int presses = 101;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0) {
            presses = 5;
        } else if (std::strcmp(argv[i], "--presses") == 0 && i + 1 < argc) {
            presses = std::atoi(argv[++i]);
        } else {
            presses = 0;
        }
    }
    if (presses < 1) {
        std::fprintf(stderr, "usage: %s [--smoke] [--presses N]\n", argv[0]);
        std::exit(2);
    }
    return presses;
}

// The same sequence of waits for both sides: each gets its own generator with the same seed.
struct PressWaits {
    std::mt19937 random{1};
    std::uniform_int_distribution<int> us{kEarliestPressUs, kLatestPressUs};
    int Next() { return us(random); }
};

}  // namespace

int main(int argc, char** argv) {
    const int presses = PressesFrom(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SdlJoystickSource joystick;
    VirtualJoystick pad(kPadButtons);
    if (!pad.Plugged()) {
        std::fprintf(stderr, "bench_trigger: no virtual joystick\n");
        return 1;
    }

    bool failed = false;
    PressWaits detectionWaits, peerWaits;
    auto detection = [&] {
        TriggerDetectDialog dialog(joystick, nullptr);
        const double ms = MillisecondsPressToClose(
            dialog, [&] { pad.Set(kPressedButton, true); }, detectionWaits.Next());
        pad.Set(kPressedButton, false);
        if (ms < 0 || dialog.CapturedButton() != kPressedButton) failed = true;
        return ms;
    };
    auto peer = [&] {
        std::atomic<bool> pressed{false};
        FlagPollDialog dialog(pressed);
        const double ms = MillisecondsPressToClose(
            dialog, [&] { pressed = true; }, peerWaits.Next());
        if (ms < 0) failed = true;
        return ms;
    };
    const PairedFigures figures = MeasurePaired(detection, peer, presses);
    if (failed) {
        std::fprintf(stderr, "bench_trigger: a press was not captured\n");
        return 1;
    }
    // Each delay is spread over one poll period by chance, so the ratio of the medians says more
    // than the median of per-press ratios.
    std::printf("%d presses each; medians, press to close\n", presses);
    std::printf(
        "TriggerDetectDialog %.2f ms, flag-polling dialog %.2f ms, ratio %.2fx; "
        "goal <= %.0f ms: %s\n",
        figures.subject, figures.peer, figures.subject / figures.peer, kGoalMs,
        figures.subject <= kGoalMs ? "met" : "MISSED");
    return 0;
}
