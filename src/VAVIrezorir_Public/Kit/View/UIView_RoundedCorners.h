#pragma once
// Rounds chosen corners of a view by clipping it to a rounded outline. The clip fits the view's
// size at the time of the call; after a change of size call again. Each call replaces the
// previous clip. GUI thread.

#include <QFlags>
#include <QRectF>
#include <QSizeF>

class QWidget;

enum class UIRectCorner : unsigned {
    TopLeft = 1,
    TopRight = 2,
    BottomLeft = 4,
    BottomRight = 8,
    AllCorners = 15,
};
Q_DECLARE_FLAGS(UIRectCorners, UIRectCorner)
Q_DECLARE_OPERATORS_FOR_FLAGS(UIRectCorners)

class UIView_RoundedCorners
{
public:
    static void roundCorners(QWidget *view, UIRectCorners corners, const QSizeF &cornerRadii, const QRectF &bounds);
    // The view's bounds, equal radii.
    static void roundCorners(QWidget *view, UIRectCorners corners, double cornerRadii);
    static void roundCorners(QWidget *view, UIRectCorners corners, double cornerRadii, const QRectF &bounds);
};
