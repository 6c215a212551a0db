/*
 * Compares what a window's last paint left on the screen with a new full paint of the same window.
 * The screen must be read first, and the result names the first pixel that differs.
 */
#include "QNTestFrames.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace QNTestFrames {
QImage shown(QWidget *window)
{
    // Other platforms are turned away, as a screen grab there need not hold this window's own
    // pixels.
    if (!window || QGuiApplication::platformName() != QLatin1String("offscreen"))
        return {};
    QWidget *top = window->window();
    QScreen *screen = top->screen();
    if (!screen)
        return {};
    return screen->grabWindow(top->winId()).toImage();
}

QImage fresh(QWidget *window)
{
    return window ? window->window()->grab().toImage() : QImage();
}

QString difference(QWidget *window)
{
    // Both images get the same 32-bit format, which the QRgb casts below depend on. A null image
    // stays null through the conversion.
    const QImage before = shown(window).convertToFormat(QImage::Format_ARGB32);
    const QImage now = fresh(window).convertToFormat(QImage::Format_ARGB32);
    if (before.isNull())
        return QStringLiteral("the window's painted pixels cannot be read");
    // Equal sizes are needed before the loops, which index both images with one set of bounds.
    if (before.size() != now.size())
        return QStringLiteral("painted %1x%2, fresh %3x%4")
            .arg(before.width()).arg(before.height()).arg(now.width()).arg(now.height());
    int differ = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < now.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(now.constScanLine(y));
        for (int x = 0; x < now.width(); ++x) {
            if (a[x] == b[x])
                continue;
            if (differ++ == 0)
                first = QPoint(x, y);
        }
    }
    if (differ == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at (%2, %3): painted #%4, fresh #%5")
        .arg(differ).arg(first.x()).arg(first.y())
        .arg(before.pixel(first), 8, 16, QLatin1Char('0'))
        .arg(now.pixel(first), 8, 16, QLatin1Char('0'));
}
} // namespace QNTestFrames
