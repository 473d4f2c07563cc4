#include "FrameCentring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

QPoint CentredFrameOrigin(const QRect& area, const QSize& frameSize) {
    return {area.x() + std::max(0, (area.width() - frameSize.width()) / 2),
            area.y() + std::max(0, (area.height() - frameSize.height()) / 2)};
}

namespace {

// The frame of a top-level window: its geometry with the margins that the window manager last
// told of. QWidget::frameGeometry() may still hold those from before the window was framed.
QRect FrameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return window.geometry().marginsAdded(handle ? handle->frameMargins() : QMargins());
}

}  // namespace

QRect AreaToCentreOn(const QWidget* owner) {
    if (owner && owner->window()->isVisible()) return FrameOf(*owner->window());
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

FrameCentring::FrameCentring(QWidget& window, Area area)
    : QObject(&window), window(window), area(std::move(area)) {}

void FrameCentring::Place() {
    // Before the window is on screen only the widget's position counts: showing it sets the
    // window's position from the widget's.
    window.move(CentredFrameOrigin(area(), FrameOf(window).size()));
    if (!framed && window.windowHandle()) window.windowHandle()->installEventFilter(this);
}

bool FrameCentring::eventFilter(QObject* watched, QEvent* event) {
    auto* handle = qobject_cast<QWindow*>(watched);
    if (handle && event->type() == QEvent::Expose && handle->isExposed() &&
        !handle->frameMargins().isNull()) {
        framed = true;
        handle->removeEventFilter(this);
        // Once it is on screen, the widget may still convert a frame position with the
        // margins it had before; the window converts with those it has.
        handle->setFramePosition(CentredFrameOrigin(area(), FrameOf(window).size()));
    }
    return QObject::eventFilter(watched, event);
}
