#include "FrameCentring.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QPoint CentredFrameOrigin(const QRect& area, const QSize& frameSize) {
    return {area.x() + std::max(0, (area.width() - frameSize.width()) / 2),
            area.y() + std::max(0, (area.height() - frameSize.height()) / 2)};
}

FrameCentring::FrameCentring(QWidget& window, Area area)
    : QObject(&window), window(window), area(std::move(area)) {}

void FrameCentring::Place() {
    // move() places the frame's top-left corner, the frame's margins being those known so far.
    window.move(CentredFrameOrigin(area(), window.frameGeometry().size()));
    if (!framed && window.windowHandle()) window.windowHandle()->installEventFilter(this);
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event) {
    auto* handle = qobject_cast<QWindow*>(watched);
    if (handle && event->type() == QEvent::Expose && handle->isExposed() &&
        !handle->frameMargins().isNull()) {
        framed = true;
        handle->removeEventFilter(this);
        Place();
    }
    return QObject::eventFilter(watched, event);
}
