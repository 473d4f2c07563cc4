#pragma once

#include <QDialog>
#include <functional>

// Runs `dialog` modally while another thread waits `waitUs` microseconds and then calls `press`,
// as a player's press arrives at any moment between two polls. Returns the milliseconds from
// the press to the end of the modal run, or a negative value when the dialog did not end with OK.
double MillisecondsPressToClose(QDialog& dialog, const std::function<void()>& press, int waitUs);
