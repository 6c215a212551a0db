#pragma once
// The endless carousel's bookkeeping: n real items are shown as n + 2 positions (a copy of
// the last item in front, a copy of the first behind), page numbers of positions, and the
// page badge's frame. Pure functions; values in points, unrounded.

#include <QRectF>
#include <QSizeF>
#include <QVariantList>

class PZIcyclePaging
{
public:
    // [last, items..., first]; an empty list gives two empty images.
    static QVariantList positions(const QVariantList &items);
    // Page (1…n) of a position among `count` positions (n = count − 2): n for the leading
    // copy, 1 for the trailing copy.
    static int pageNumber(int position, int count);
    // The frame the badge is given for a text `textWidth` wide in a carousel of `size`
    // (before the tag label's own widening, which makes it max(32, textWidth + 8) wide).
    static QRectF badgeFrame(const QSizeF &size, double textWidth);
    // "3/5"; a page above the total shows the total.
    static QString badgeText(int pageIndex, int total);
};
