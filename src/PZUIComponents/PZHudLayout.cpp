#include "PZHudLayout.h"

#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"

#include <QTextLayout>

#include <limits>

QRectF PZHudLayout::loadingBoxFrame()
{
    return QRectF((UIScreen_PZ::width() - 72) / 2, (UIScreen_PZ::height() - 64) / 2, 72, 64);
}

QRectF PZHudLayout::loadingImageFrame(bool hasMessage) { return QRectF(25, hasMessage ? 10.5 : 21, 22, 22); }

QRectF PZHudLayout::loadingLabelFrame(bool hasMessage)
{
    return QRectF(6, loadingImageFrame(hasMessage).bottom() + 7, 60, 15);
}

QSizeF PZHudLayout::measureToastText(const QString &text)
{
    if (text.isEmpty())
        return {0, 0};
    QTextLayout layout(text, UIFont_PZ::barndFont(kToastFontSize));
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double width = 0;
    double height = 0;
    int lines = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(kToastTextWidth);
        width = qMax(width, double(line.naturalTextWidth()));
        // Line spacing goes between lines, not after the last one.
        height += (lines > 0 ? kToastLineSpacing : 0) + line.height();
        ++lines;
    }
    layout.endLayout();
    return {qMin(width, kToastTextWidth), height};
}

QRectF PZHudLayout::toastLabelFrame(const QSizeF &textSize)
{
    return QRectF(24, 0, textSize.width(), textSize.height() + 27);
}

QRectF PZHudLayout::toastBoxFrame(const QRectF &labelFrame)
{
    const double w = labelFrame.width();
    const double h = labelFrame.height();
    return QRectF((UIScreen_PZ::width() - w - 48) / 2, (UIScreen_PZ::height() - h - 48) / 2, w + 48, h);
}

QRectF PZHudLayout::toastOverlayFrame() { return QRectF(0, 0, UIScreen_PZ::width(), UIScreen_PZ::height()); }
