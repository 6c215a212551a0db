/*
 * Works out where the loading box and the toast sit, and breaks, measures and draws the toast's
 * text. Measuring, line tops and drawing each build a fresh layout in the same font and pass it
 * through one helper, which is why their breaks and heights agree. The measured size feeds the
 * label frame, and the label frame feeds the box frame. Nothing is kept between calls.
 */
#include "PZHudLayout.h"

#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"

#include <QList>
#include <QPainter>
#include <QTextLayout>

#include <limits>

QRectF PZHudLayout::loadingBoxFrame()
{
    return QRectF((UIScreen_PZ::width() - 72) / 2, (UIScreen_PZ::height() - 64) / 2, 72, 64);
}

// Without a message the image is centred in the 64-high box (21 + 22 + 21); with one it moves up
// to leave room for the label.
QRectF PZHudLayout::loadingImageFrame(bool hasMessage) { return QRectF(25, hasMessage ? 10.5 : 21, 22, 22); }

QRectF PZHudLayout::loadingLabelFrame(bool hasMessage)
{
    // With a message the label runs from 10.5 + 22 + 7 = 39.5 to 54.5, inside the box.
    return QRectF(6, loadingImageFrame(hasMessage).bottom() + 7, 60, 15);
}

namespace {
// One layout for the measure and the drawing, so the lines drawn are the lines measured.
// Answers each line's top, from 0; line spacing goes between lines, not after the last one.
QList<double> layOutToastText(QTextLayout &layout, double *width, double *height)
{
    // Lines are placed by the drawing (centred there); the alignment does not move a break.
    QTextOption option(Qt::AlignLeft);
    // Breaking inside a word is the fallback that keeps a long run without spaces within the line
    // width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<double> tops;
    double y = 0;
    *width = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // The width decides how much text this line takes, so it must be set before the line is
        // measured and before the next one is created.
        line.setLineWidth(PZHudLayout::kToastTextWidth);
        if (!tops.isEmpty())
            y += PZHudLayout::kToastLineSpacing;
        tops.append(y);
        *width = qMax(*width, double(line.naturalTextWidth()));
        y += line.height();
    }
    layout.endLayout();
    *width = qMin(*width, PZHudLayout::kToastTextWidth);
    *height = y;
    return tops;
}
} // namespace

QSizeF PZHudLayout::measureToastText(const QString &text)
{
    if (text.isEmpty())
        return {0, 0};
    QTextLayout layout(text, UIFont_PZ::barndFont(kToastFontSize));
    double width = 0;
    double height = 0;
    layOutToastText(layout, &width, &height);
    return {width, height};
}

QList<double> PZHudLayout::toastLineTops(const QString &text, const QRectF &labelRect)
{
    if (text.isEmpty())
        return {};
    QTextLayout layout(text, UIFont_PZ::barndFont(kToastFontSize));
    double width = 0;
    double height = 0;
    QList<double> tops = layOutToastText(layout, &width, &height);
    // For a label made by toastLabelFrame, 27 higher than its text, this leaves 13.5 above and
    // below the block.
    const double top = labelRect.top() + (labelRect.height() - height) / 2;
    for (double &y : tops)
        y += top;
    return tops;
}

void PZHudLayout::drawToastText(QPainter &painter, const QString &text, const QRectF &labelRect)
{
    if (text.isEmpty())
        return;
    QTextLayout layout(text, UIFont_PZ::barndFont(kToastFontSize));
    double width = 0;
    double height = 0;
    const QList<double> tops = layOutToastText(layout, &width, &height);
    const double top = labelRect.top() + (labelRect.height() - height) / 2;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        // Each line centred in the label.
        const double x = labelRect.left() + (labelRect.width() - line.naturalTextWidth()) / 2;
        // The helper gives no line a position of its own, so this point is the line's whole
        // offset.
        line.draw(&painter, QPointF(x, top + tops.at(i)));
    }
}

QRectF PZHudLayout::toastLabelFrame(const QSizeF &textSize)
{
    return QRectF(24, 0, textSize.width(), textSize.height() + 27);
}

QRectF PZHudLayout::toastBoxFrame(const QRectF &labelFrame)
{
    const double w = labelFrame.width();
    const double h = labelFrame.height();
    // The extra 48 in width is the label's left inset of 24 repeated on the right.
    return QRectF((UIScreen_PZ::width() - w - 48) / 2, (UIScreen_PZ::height() - h - 48) / 2, w + 48, h);
}

QRectF PZHudLayout::toastOverlayFrame() { return QRectF(0, 0, UIScreen_PZ::width(), UIScreen_PZ::height()); }
