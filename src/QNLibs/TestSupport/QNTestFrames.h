#pragma once
// A window's pixels as its last paint left them, against the same window painted whole now.
// Qt paints again only what changed: an opaque widget left alone keeps the pixels it drew
// before, so a widget that wrongly claims to be opaque, or a page that keeps a row's drawing
// while its texts changed, shows the difference here. Needs the offscreen platform (its screen
// hands out the backing store). GUI thread only.

#include <QImage>
#include <QString>

class QWidget;

namespace QNTestFrames {
// The window `window` as the backing store holds it after its last paint; null off the
// offscreen platform or before the window was painted.
QImage shown(QWidget *window);
// `window` painted whole into a fresh image, children and backgrounds included.
QImage fresh(QWidget *window);
// Empty when both images above are equal; else what differs (sizes, or the first pixel and
// how many differ).
QString difference(QWidget *window);
} // namespace QNTestFrames
