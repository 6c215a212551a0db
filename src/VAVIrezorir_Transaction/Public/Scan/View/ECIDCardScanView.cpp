/*
 * Paints the camera picture, the card frame's corner marks and the texts, in that order, so marks
 * and texts lie on top. The setters only store a value and request a repaint; paintEvent() reads
 * the stored state. Painting and cropping share aspectFillRect(), which keeps a crop in step with
 * what is on screen.
 */
#include "ECIDCardScanView.h"

#include "ECTSKitStyle.h"

#include <QPainter>

namespace TxKit = ECTSKitStyle;

ECIDCardScanView::ECIDCardScanView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECIDCardScanView"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_cornerColor = TxKit::theme(TxKit::kMainOneId);
}

void ECIDCardScanView::setCardFrame(const QRectF &frame)
{
    m_cardFrame = frame;
    update();
}

void ECIDCardScanView::setCornerColor(const QColor &color)
{
    m_cornerColor = color;
    update();
}

void ECIDCardScanView::startDeviceReadyingWithText(const QString &text, const QString &hint)
{
    m_readying = true;
    m_readyingText = text;
    m_hintText = hint;
    update();
}

// Only the start-up text goes away; the hint below the frame stays, because paintEvent() draws it
// without looking at m_readying.
void ECIDCardScanView::stopDeviceReadying()
{
    m_readying = false;
    update();
}

void ECIDCardScanView::showFrame(const QImage &frame)
{
    m_frame = frame;
    update();
}

QRectF ECIDCardScanView::aspectFillRect(const QSizeF &imageSize, const QSizeF &viewSize)
{
    if (imageSize.isEmpty() || viewSize.isEmpty())
        return {};
    // The larger ratio wins, so both sides are covered. A 1000 by 1000 picture in a 400 by 800
    // view gets max(0.4, 0.8) = 0.8, shows as 800 by 800 and starts at x = -200, with 200 points
    // cut off on each side.
    const double scale = qMax(viewSize.width() / imageSize.width(), viewSize.height() / imageSize.height());
    const QSizeF shown = imageSize * scale;
    return {(viewSize.width() - shown.width()) / 2.0, (viewSize.height() - shown.height()) / 2.0, shown.width(),
            shown.height()};
}

// Reverses the painting: subtract the picture's offset, then divide by the scale. With the same
// sizes, the view rectangle (100, 200, 200, 100) maps to x = 300 / 0.8 = 375, y = 250, width 250
// and height 125.
QRectF ECIDCardScanView::imageRectForViewRect(const QRectF &viewRect, const QSizeF &imageSize, const QSizeF &viewSize)
{
    const QRectF shown = aspectFillRect(imageSize, viewSize);
    if (shown.isEmpty())
        return {};
    const double scale = shown.width() / imageSize.width();
    const QRectF mapped((viewRect.x() - shown.x()) / scale, (viewRect.y() - shown.y()) / scale, viewRect.width() / scale,
                        viewRect.height() / scale);
    return mapped.intersected(QRectF(QPointF(0, 0), imageSize));
}

void ECIDCardScanView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!m_frame.isNull())
        painter.drawImage(aspectFillRect(m_frame.size(), size()), m_frame);
    if (!m_cardFrame.isEmpty()) {
        // Shifting by half the pen width keeps the card area clear: for a frame edge at x = 20 the
        // line runs along 18.5 and covers 17 to 20.
        constexpr double pen = 3;
        painter.setPen(QPen(m_cornerColor, pen, Qt::SolidLine, Qt::SquareCap));
        // Outer corner marks: each mark hugs the frame from outside.
        const QRectF f = m_cardFrame.adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2);
        const double c = kCornerLength;
        painter.drawLine(QPointF(f.left(), f.top()), QPointF(f.left() + c, f.top()));
        painter.drawLine(QPointF(f.left(), f.top()), QPointF(f.left(), f.top() + c));
        painter.drawLine(QPointF(f.right(), f.top()), QPointF(f.right() - c, f.top()));
        painter.drawLine(QPointF(f.right(), f.top()), QPointF(f.right(), f.top() + c));
        painter.drawLine(QPointF(f.left(), f.bottom()), QPointF(f.left() + c, f.bottom()));
        painter.drawLine(QPointF(f.left(), f.bottom()), QPointF(f.left(), f.bottom() - c));
        painter.drawLine(QPointF(f.right(), f.bottom()), QPointF(f.right() - c, f.bottom()));
        painter.drawLine(QPointF(f.right(), f.bottom()), QPointF(f.right(), f.bottom() - c));
    }
    painter.setPen(TxKit::hex(TxKit::kWhiteHex));
    painter.setFont(TxKit::systemFont(14));
    if (m_readying && !m_readyingText.isEmpty())
        painter.drawText(QRectF(0, m_cardFrame.center().y() - 12, width(), 24), Qt::AlignCenter, m_readyingText);
    if (!m_hintText.isEmpty())
        painter.drawText(QRectF(0, m_cardFrame.bottom() + 16, width(), 24), Qt::AlignCenter, m_hintText);
}

#include "moc_ECIDCardScanView.cpp"
