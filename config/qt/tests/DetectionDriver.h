#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

#include "JoystickSource.h"

class TriggerDetectDialog;

// Reads the real joystick and counts how often the dialog asked.
class CountingJoystick : public JoystickSource {
  public:
    explicit CountingJoystick(JoystickSource& joystick) : joystick(joystick) {}
    std::uint32_t ButtonMask() override {
        ++polls;
        return joystick.ButtonMask();
    }
    int Polls() const { return polls; }

  private:
    JoystickSource& joystick;
    int polls = 0;
};

// Acts on the detection dialog from inside its modal loop. A dialog still waiting when the
// driver's watchdog fires is cancelled with a failure, so a broken capture cannot hang a test.
class DetectionDriver {
  public:
    DetectionDriver();

    // Runs the step on the detection dialog as soon as its modal loop runs.
    void OnceOpen(std::function<void(TriggerDetectDialog&)> step);
    // Runs the step on the waiting detection dialog once it has polled the joystick this often,
    // which no amount of wall-clock time guarantees on a loaded machine.
    void AfterPolls(const CountingJoystick& joystick, int polls,
                    std::function<void(TriggerDetectDialog&)> step);

  private:
    QObject context;
    QTimer watchdog;
    QTimer pollWatch;
};
