/*
 * Accepts the dialog and stops its precise 4 ms timer on the first tick that finds the flag set;
 * the flag is held by reference.
 */
#include "FlagPollDialog.h"

namespace {

constexpr int kPollPeriodMs = 4;

}  // namespace

FlagPollDialog::FlagPollDialog(const std::atomic<bool>& flag) {
    pollTimer.setTimerType(Qt::PreciseTimer);
    pollTimer.setInterval(kPollPeriodMs);
    connect(&pollTimer, &QTimer::timeout, this, [this, &flag] {
        if (flag) {
            pollTimer.stop();
            accept();
        }
    });
    pollTimer.start();
}
