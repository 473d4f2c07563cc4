#pragma once

#include <QObject>
#include <QString>

// Built only into the start-up benchmark's programs, never into BrenConfig itself: at the first
// paint of the dialog with the given title (not a message box before it) it writes "shown
// <CLOCK_MONOTONIC nanoseconds>" to standard output and ends the process at once, so the measured
// span is start to first paint and nothing after.
class FirstPaintProbe : public QObject {
  public:
    FirstPaintProbe(QObject* application, const QString& dialogTitle);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString dialogTitle;
};
