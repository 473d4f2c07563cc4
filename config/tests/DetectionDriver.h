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

    // Runs the step on the waiting detection dialog the given time after now.
    void After(int milliseconds, std::function<void(TriggerDetectDialog&)> step);

  private:
    QObject context;
    QTimer watchdog;
};
