/*
 * Turns the stored attributed string into runs of equal style each time it paints. The setters
 * only replace `m_text` and ask for a repaint, so no layout is cached between paints.
 */
#include "ECGSAttributedLabel.h"

#include "ECGSCreatGoodsStyle.h"

#include <QFontMetricsF>
#include <QPainter>

ECGSAttributedLabel::ECGSAttributedLabel(QWidget *parent) : QWidget(parent) {}

void ECGSAttributedLabel::setAttributedText(const QNString::AttributedString &text)
{
    m_text = text;
    update();
}

void ECGSAttributedLabel::clear()
{
    m_text = {};
    update();
}

// Works in three passes: group characters into runs, find the tallest ascent and descent, then
// draw from left to right. An empty string draws nothing.
void ECGSAttributedLabel::paintEvent(QPaintEvent *)
{
    if (m_text.string.isEmpty())
        return;
    QPainter painter(this);
    struct Run
    {
        QString text;
        QFont font;
        QColor color;
    };
    QList<Run> runs;
    for (qsizetype i = 0; i < m_text.string.size(); ++i) {
        const std::optional<QNString::Font> face = m_text.fontAt(i);
        const QFont font = ECGSCreatGoodsStyle::font(face ? face->pointSize : 14, face && face->bold);
        const QColor color = m_text.colorAt(i).value_or(palette().color(QPalette::WindowText));
        // Neighbouring characters share a run only when font and colour both match; a change in
        // either starts a new one.
        if (!runs.isEmpty() && runs.last().font == font && runs.last().color == color)
            runs.last().text += m_text.string.at(i);
        else
            runs.append({QString(m_text.string.at(i)), font, color});
    }
    double ascent = 0, descent = 0;
    for (const Run &run : std::as_const(runs)) {
        const QFontMetricsF metrics(run.font);
        ascent = qMax(ascent, metrics.ascent());
        descent = qMax(descent, metrics.descent());
    }
    // Centres the tallest run's box. With height 40, ascent 15 and descent 5 the baseline lies at
    // (40 - 20) / 2 + 15 = 25.
    const double baseline = (height() - ascent - descent) / 2 + ascent;
    double x = 0;
    for (const Run &run : std::as_const(runs)) {
        painter.setFont(run.font);
        painter.setPen(run.color);
        painter.drawText(QPointF(x, baseline), run.text);
        x += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
}

#include "moc_ECGSAttributedLabel.cpp"
