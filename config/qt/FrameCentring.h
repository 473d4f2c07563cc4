#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

// The top-left corner of a frame of the given size centred on the area; a frame larger than the
// area keeps its top-left corner, and so its title bar, inside it.
QPoint CentredFrameOrigin(const QRect& area, const QSize& frameSize);

// Where a window opened over the owner is centred: on the owner's frame while the owner is on
// screen; before that, on the screen the owner will open on (or the primary screen without an
// owner), since centring on an owner not yet placed puts the window in a corner.
QRect AreaToCentreOn(const QWidget* owner);

// Keeps a top-level window's frame, its title bar and borders included, centred on an area.
// Place() puts it there as it is about to show; the window manager's frame is known only once
// the window is on screen, so the first exposure with a frame places it again.
class FrameCentring : public QObject {
  public:
    using Area = std::function<QRect()>;

    FrameCentring(QWidget& window, Area area);

    // For the window's show event, once its size is final.
    void Place();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget& window;
    Area area;
    bool framed = false;
};
