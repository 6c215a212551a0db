/*
 * Derives the frames of the search bar and search view from the size of the given bounds, ignoring
 * their origin.
 */
#include "PZSearchLayout.h"

PZSearchBarFrames PZSearchLayout::searchBar(const QRectF &bounds, bool searchIconHidden)
{
    const double W = bounds.width();
    const double H = bounds.height();
    PZSearchBarFrames frames;
    frames.searchIcon = QRectF(14, (H - 14) / 2, 14, 14);
    // With the icon, the field starts 8 points after it (14 + 14 + 8) and stops 4 short of the
    // right edge.
    frames.searchTextFiled = searchIconHidden ? QRectF(0, 0, W, H) : QRectF(36, 0, W - 40, H);
    frames.rightIconBtn = QRectF(W - 28, (H - 14) / 2, 14, 14);
    return frames;
}

PZSearchViewFrames PZSearchLayout::searchView(const QRectF &bounds, double b)
{
    const double W = bounds.width();
    const double H = bounds.height();
    PZSearchViewFrames frames;
    frames.leftBtn = QRectF(14, (H - b) / 2, b, b);
    frames.rightBtn1 = QRectF(W - b - 14, (H - b) / 2, b, b);
    // The gap between the two right buttons is one button width.
    frames.rightBtn2 = QRectF(W - 3 * b - 14, (H - b) / 2, b, b);
    // For W 375 and b 18 the bar spans 46 to 293, leaving 14 points before rightBtn2 at 307.
    frames.searchBar = QRectF(frames.leftBtn.right() + 14, 9, W - 56 - 4 * b, H - 18);
    return frames;
}
