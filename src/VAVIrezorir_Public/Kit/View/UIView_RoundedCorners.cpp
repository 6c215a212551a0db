#include "UIView_RoundedCorners.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

#include <algorithm>

namespace {
// A rectangle whose chosen corners are quarter ellipses of the radii (clamped to half the
// rectangle, as a rounded rectangle never overlaps itself).
QPainterPath ecRoundedPath(const QRectF &rect, UIRectCorners corners, const QSizeF &radii)
{
    const double rx = std::clamp(radii.width(), 0.0, rect.width() / 2);
    const double ry = std::clamp(radii.height(), 0.0, rect.height() / 2);
    const auto has = [corners](UIRectCorner corner) { return corners.testFlag(corner); };
    QPainterPath path;
    const double l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    path.moveTo(has(UIRectCorner::TopLeft) ? QPointF(l + rx, t) : QPointF(l, t));
    if (has(UIRectCorner::TopRight)) {
        path.lineTo(r - rx, t);
        path.arcTo(QRectF(r - 2 * rx, t, 2 * rx, 2 * ry), 90, -90);
    } else {
        path.lineTo(r, t);
    }
    if (has(UIRectCorner::BottomRight)) {
        path.lineTo(r, b - ry);
        path.arcTo(QRectF(r - 2 * rx, b - 2 * ry, 2 * rx, 2 * ry), 0, -90);
    } else {
        path.lineTo(r, b);
    }
    if (has(UIRectCorner::BottomLeft)) {
        path.lineTo(l + rx, b);
        path.arcTo(QRectF(l, b - 2 * ry, 2 * rx, 2 * ry), 270, -90);
    } else {
        path.lineTo(l, b);
    }
    if (has(UIRectCorner::TopLeft)) {
        path.lineTo(l, t + ry);
        path.arcTo(QRectF(l, t, 2 * rx, 2 * ry), 180, -90);
    }
    path.closeSubpath();
    return path;
}
} // namespace

void UIView_RoundedCorners::roundCorners(QWidget *view, UIRectCorners corners, const QSizeF &cornerRadii,
                                         const QRectF &bounds)
{
    if (!view)
        return;
    view->clearMask();
    const QPainterPath path = ecRoundedPath(bounds, corners, cornerRadii);
    // The pixels the path covers, painted: a region of the path's polygon rounded to whole
    // points loses about a pixel along each arc, so the corners came out wider than their radius.
    const QRect whole = bounds.toAlignedRect();
    if (whole.isEmpty()) {
        view->setMask(QRegion());
        return;
    }
    QBitmap bitmap(whole.size());
    bitmap.fill(Qt::color0);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawPath(path.translated(-whole.topLeft()));
    painter.end();
    view->setMask(QRegion(bitmap).translated(whole.topLeft()));
}

void UIView_RoundedCorners::roundCorners(QWidget *view, UIRectCorners corners, double cornerRadii)
{
    if (view)
        roundCorners(view, corners, cornerRadii, QRectF(view->rect()));
}

void UIView_RoundedCorners::roundCorners(QWidget *view, UIRectCorners corners, double cornerRadii,
                                         const QRectF &bounds)
{
    roundCorners(view, corners, QSizeF(cornerRadii, cornerRadii), bounds);
}
