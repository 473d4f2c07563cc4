#pragma once

#include <QDialog>
#include <QTimer>
#include <atomic>

// The peer of the detection dialog: the same 4 ms precise timer in a modal dialog, but polling a
// flag instead of a joystick, so what it costs is the timer and the modal loop alone.
class FlagPollDialog : public QDialog {
  public:
    explicit FlagPollDialog(const std::atomic<bool>& flag);

  private:
    QTimer pollTimer;
};
