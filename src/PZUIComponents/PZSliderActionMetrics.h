#pragma once
// Geometry of a row's swipe-action panel, for a row h points high: buttons 0.58 × (h − 12)
// wide and h − 12 high, 14 points in from the panel's left, 6 apart; the panel as wide as all
// items would need. The reveal distance is always that of a three-button panel, so every row
// of one height opens by the same amount. Unrounded points; values only.

#include <QRectF>

class PZSliderActionMetrics
{
public:
    static constexpr double kEdge = 14;
    static constexpr double kGap = 6;
    static constexpr double kVerticalInset = 6;
    static constexpr double kWidthRatio = 0.58;
    static constexpr int kMaxButtons = 3;

    static double buttonWidth(double h) { return (h - 2 * kVerticalInset) * kWidthRatio; }
    static QRectF buttonFrame(double h, int i)
    {
        const double w = buttonWidth(h);
        return QRectF(kEdge + i * (w + kGap), kVerticalInset, w, h - 2 * kVerticalInset);
    }
    static double panelWidth(double h, int n) { return 2 * kEdge + n * buttonWidth(h) + kGap * (n - 1); }
    // Parked just past the screen's right edge.
    static QRectF closedPanelFrame(double h, int n, double screenWidth) { return QRectF(screenWidth, 0, panelWidth(h, n), h); }
    static double revealDistance(double h) { return buttonWidth(h) * 3 + 2 * kGap + 2 * kEdge; }
};
