/*
 * Keeps one attributed string and turns it into runs of equal font and colour whenever it is
 * measured or painted. sizeHint and paintEvent both work from runs(), so the width asked for
 * matches the width drawn.
 */
#include "ECCouponsManageAttributedLabel.h"

#include <QFontMetricsF>
#include <QPainter>

ECCouponsManageAttributedLabel::ECCouponsManageAttributedLabel(QWidget *parent)
    : QWidget(parent)
{
}

void ECCouponsManageAttributedLabel::setAttributedText(const QNString::AttributedString &text)
{
    m_text = text;
    // New text can change the size hint, so layouts are told; a new alignment only needs a
    // repaint.
    updateGeometry();
    update();
}

void ECCouponsManageAttributedLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

// Resolves font and colour for each character and joins neighbours that agree in both. A small
// sign before two large digits gives two runs, not three.
QList<ECCouponsManageAttributedLabel::Run> ECCouponsManageAttributedLabel::runs() const
{
    QList<Run> result;
    const QColor defaultColour = palette().color(QPalette::WindowText);
    for (qsizetype i = 0; i < m_text.string.size(); ++i) {
        QFont runFont = font();
        if (const auto attribute = m_text.fontAt(i)) {
            // The size is used as pixels, rounded to the nearest (12.5 gives 13) and kept at 1 or
            // more, as Qt rejects zero.
            runFont.setPixelSize(std::max(1, int(attribute->pointSize + 0.5)));
            runFont.setBold(attribute->bold);
        }
        const QColor colour = m_text.colorAt(i).value_or(defaultColour);
        if (!result.isEmpty() && result.last().font == runFont && result.last().color == colour)
            result.last().text.append(m_text.string.at(i));
        else
            result.append(Run{QString(m_text.string.at(i)), runFont, colour});
    }
    return result;
}

QSize ECCouponsManageAttributedLabel::sizeHint() const
{
    double width = 0;
    // Starting from the widget's own font gives an empty label the height of a line.
    double height = QFontMetricsF(font()).height();
    for (const Run &run : runs()) {
        const QFontMetricsF metrics(run.font);
        width += metrics.horizontalAdvance(run.text);
        height = std::max(height, metrics.height());
    }
    return QSize(int(std::ceil(width)), int(std::ceil(height)));
}

void ECCouponsManageAttributedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QList<Run> parts = runs();
    double ascent = 0;
    double width = 0;
    for (const Run &run : parts) {
        const QFontMetricsF metrics(run.font);
        ascent = std::max(ascent, metrics.ascent());
        width += metrics.horizontalAdvance(run.text);
    }
    double x = (m_alignment & Qt::AlignHCenter) ? (this->width() - width) / 2 : 0;
    // All runs share one baseline, taken from the tallest ascent. Height 36 and ascent 20 give 26.
    const double baseline = (height() + ascent) / 2 - 2;
    for (const Run &run : parts) {
        painter.setFont(run.font);
        painter.setPen(run.color);
        painter.drawText(QPointF(x, baseline), run.text);
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
}

#include "moc_ECCouponsManageAttributedLabel.cpp"
