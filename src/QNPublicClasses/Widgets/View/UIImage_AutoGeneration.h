#pragma once
// Gradient pictures with rounded corners, drawn from a list of hex colours (filled buttons of
// the button bars). Stateless; GUI thread (it reads the screen's scale).

#include "UIView_PZ.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class UIImage_AutoGeneration
{
public:
    // colors: "#RRGGBB" or "#RRGGBBAA" pieces joined by ","; any other piece gives no image.
    // start/end are unit coordinates of the bounds; locations 0..1 (empty: 0 and 1). The image
    // has the bounds' size in points at the screen's scale, transparent outside the corners.
    static QImage gradientLayerImageWithColors(const QString &colors, const QRectF &bounds, const QPointF &startPoint,
                                               const QPointF &endPoint, double cornerRadii,
                                               UIRectCorner roundingCorners, const QList<double> &locations);

    // The colours of a colour text as the gradient reads them; nothing when one is invalid.
    static std::optional<QList<QColor>> gradientColors(const QString &colors);
    // The colour stops the gradient uses for that many colours and those locations.
    static QList<QPair<double, QColor>> gradientStops(const QList<QColor> &colors, const QList<double> &locations);
};
