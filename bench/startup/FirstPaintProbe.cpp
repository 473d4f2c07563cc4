/*
 * Watches for the first paint of a dialog with the given title, writes the CLOCK_MONOTONIC time of
 * it and exits; the parent subtracts its own reading of that clock.
 */
#include "FirstPaintProbe.h"

#include <unistd.h>

#include <QDialog>
#include <QEvent>
#include <cstdio>
#include <ctime>

FirstPaintProbe::FirstPaintProbe(QObject* application, const QString& dialogTitle)
    : QObject(application), dialogTitle(dialogTitle) {
    // Installed on the application, the filter sees the events of every object, including a dialog
    // created after the probe.
    application->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
    const auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Paint && dialog != nullptr &&
        dialog->windowTitle() == dialogTitle) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        char line[64];
        const int length = std::snprintf(line, sizeof line, "shown %lld\n",
                                         now.tv_sec * 1000000000LL + now.tv_nsec);
        // Straight to the descriptor and out: stdio buffers and teardown are not start-up.
        if (write(STDOUT_FILENO, line, static_cast<size_t>(length)) != length) _exit(1);
        // Ends at once with status 0, which the parent requires alongside a readable report.
        _exit(0);
    }
    return QObject::eventFilter(watched, event);
}
