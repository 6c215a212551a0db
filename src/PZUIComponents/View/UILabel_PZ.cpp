#include "UILabel_PZ.h"

#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

QSizeF UILabel_PZ::titleSize(const QLabel *label)
{
    if (!label)
        return titleSize(QString(), QFont());
    return titleSize(label->text(), label->font());
}

QSizeF UILabel_PZ::titleSize(const QString &text, const QFont &font)
{
    const QFontMetricsF metrics(font);
    // No width limit and no word wrap: only the text's own line breaks make lines.
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
    return QSizeF(std::ceil(bounds.width()), std::ceil(bounds.height()));
}
