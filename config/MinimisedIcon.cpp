/*
 * Centres the icon, rounding halves up; 100 by 33 with 32 gives (34, 1).
 */
#include "MinimisedIcon.h"

QPoint MinimisedIconOrigin(const QSize& client, const QSize& icon) {
    return QPoint((client.width() - icon.width() + 1) / 2,
                  (client.height() - icon.height() + 1) / 2);
}
