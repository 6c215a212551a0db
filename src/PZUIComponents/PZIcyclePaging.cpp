/*
 * Pads the carousel's items with wrap-around copies and maps positions back to pages and badge
 * text, holding no state.
 */
#include "PZIcyclePaging.h"

#include <QImage>

#include <algorithm>

QVariantList PZIcyclePaging::positions(const QVariantList &items)
{
    QVariantList out;
    out.reserve(items.size() + 2);
    out.append(items.isEmpty() ? QVariant::fromValue(QImage()) : items.last());
    out.append(items);
    out.append(items.isEmpty() ? QVariant::fromValue(QImage()) : items.first());
    return out;
}

int PZIcyclePaging::pageNumber(int position, int count)
{
    // Five items give count 7: position 0 is page 5, position 3 page 3, position 6 page 1.
    const int n = count - 2;
    if (position <= 0)
        return n;
    if (position > n)
        return 1;
    return position;
}

QRectF PZIcyclePaging::badgeFrame(const QSizeF &size, double textWidth)
{
    // Placed by the widened width, so the badge ends 8 points from the right edge once widened.
    const double shown = std::max(32.0, textWidth + 8);
    return QRectF(size.width() - shown - 8, size.height() - 26, textWidth, 18);
}

QString PZIcyclePaging::badgeText(int pageIndex, int total)
{
    return QStringLiteral("%1/%2").arg(std::min(pageIndex, total)).arg(total);
}
