#pragma once
// Component frames are kept unrounded (QRectF) and rounded only when a widget is placed.

#include <QRect>
#include <QRectF>

namespace PZFrame {
// Rounds the edges, not origin and size apart, so adjacent frames stay adjacent.
QRect placed(const QRectF &frame);
} // namespace PZFrame
