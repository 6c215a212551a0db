/*
 * Measures a field's text without a width limit or wrapping.
 */
#include "UITextField_PZ.h"

#include <QFontMetricsF>
#include <QLineEdit>

#include <cmath>

QSizeF UITextField_PZ::titleSize(const QLineEdit *field)
{
    // A null field gives the default QSizeF, which is invalid (-1 by -1) rather than zero.
    if (!field)
        return {};
    const QFontMetricsF metrics(field->font());
    const QRectF bounds = metrics.boundingRect(QRectF(), Qt::AlignLeft | Qt::AlignTop, field->text());
    // An empty text still occupies one line.
    const double height = std::max(bounds.height(), metrics.height());
    return QSizeF(std::ceil(bounds.width()), std::ceil(height));
}
