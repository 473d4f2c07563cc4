#pragma once

struct IconOrigin {
    int x;
    int y;
};

// Where the window icon goes when a minimised window paints itself: centred in the client area,
// each half taken with integer division that truncates toward zero, also for an area smaller
// than the icon.
IconOrigin MinimisedIconOrigin(int clientWidth, int clientHeight, int iconWidth, int iconHeight);
