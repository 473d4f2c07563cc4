#pragma once

#include <QPoint>
#include <QSize>

// Where the window icon goes when a minimised window paints itself: centred in the client area,
// each half taken with integer division that truncates toward zero, also for an area smaller
// than the icon.
QPoint MinimisedIconOrigin(const QSize& client, const QSize& icon);
