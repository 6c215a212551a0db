/*
 * Snaps an unrounded frame to integers: left 0.5 and right 10.4 give x 1, width 9.
 */
#include "PZFrame.h"

#include <cmath>

QRect PZFrame::placed(const QRectF &frame)
{
    const int left = int(std::lround(frame.left()));
    const int top = int(std::lround(frame.top()));
    return QRect(left, top, int(std::lround(frame.right())) - left, int(std::lround(frame.bottom())) - top);
}
