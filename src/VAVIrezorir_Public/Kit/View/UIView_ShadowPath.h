#pragma once
// Shadows for views. A widget has no layer, so a shadow on chosen sides is drawn by a separate
// shadow view placed right below the view in its parent, which follows the view's moves and
// hides with it; a whole-outline shadow uses a drop-shadow effect. GUI thread.

#include <QColor>
#include <QFlags>
#include <QPainterPath>
#include <QPointF>

class QWidget;

enum class ECShadowSide : unsigned { Top = 1, Bottom = 2, Left = 4, Right = 8 };
Q_DECLARE_FLAGS(ECShadowSides, ECShadowSide)
Q_DECLARE_OPERATORS_FOR_FLAGS(ECShadowSides)

class UIView_ShadowPath
{
public:
    // The view's bounds widened by `spread` on each chosen side (left and top move out, bottom
    // and right grow), cast as a shadow of the colour, opacity and blur radius with no offset;
    // answers that outline, in view coordinates.
    static QPainterPath shadowPathWith(QWidget *view, const QColor &shadowColor, double shadowOpacity,
                                       double shadowRadius, ECShadowSides shadowSide, double shadowPathWidth);
    // For views with rounded corners (radius: the view's "ec_cornerRadius" property): an outline
    // along the view's frame whose corners on the chosen sides are arcs of radius (corner radius +
    // spread) reaching the spread beyond the frame; answers the shadow view (below the view).
    static QWidget *shadowCornerPathWith(QWidget *view, const QColor &shadowColor, double shadowOpacity,
                                         double shadowRadius, ECShadowSides shadowSide, double shadowPathWidth);
    // A shadow of the whole outline.
    static void setLayerShadow(QWidget *view, const QColor &color, const QPointF &offset, double radius,
                               double opacity);
};
