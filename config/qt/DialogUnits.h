#pragma once

#include <QFont>
#include <QRect>

// The pixel size of one horizontal and one vertical dialog base unit in a dialog's font.
struct DialogBaseUnits {
    int x;
    int y;
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// Dialog units to pixels: a quarter of the horizontal and an eighth of the vertical base unit,
// rounded half away from zero as the Windows dialog manager does.
int DialogUnitsToPixelsX(int units, DialogBaseUnits base);
int DialogUnitsToPixelsY(int units, DialogBaseUnits base);
QRect DialogRectToPixels(const QRect& units, DialogBaseUnits base);
