/*
 * Cuts the text into runs of equal colour and font, then lays those runs side by side from the
 * left edge. Measuring and painting both rebuild the runs from the stored text and use the same
 * font metrics, so the hinted width is the width painted. Nothing is cached between calls, so a
 * palette or font change shows at the next paint.
 */
#include "ECCustomerDetailAttributedLabel.h"

#include "ECCustomerDetailStyle.h"

#include <QFontMetrics>
#include <QPainter>

ECCustomerDetailAttributedLabel::ECCustomerDetailAttributedLabel(QWidget *parent)
    : QWidget(parent)
{
}

void ECCustomerDetailAttributedLabel::setAttributedText(const QNString::AttributedString &text)
{
    m_text = text;
    // Lets a parent layout ask for sizeHint again; update() alone would repaint at the old size.
    updateGeometry();
    update();
}

void ECCustomerDetailAttributedLabel::setText(const QString &text)
{
    setAttributedText(QNString::AttributedString{text, {}});
}

QList<ECCustomerDetailAttributedLabel::Run> ECCustomerDetailAttributedLabel::runs() const
{
    QList<Run> list;
    const QColor defaultColor = palette().color(QPalette::WindowText);
    for (qsizetype i = 0; i < m_text.string.size(); ++i) {
        const QColor color = m_text.colorAt(i).value_or(defaultColor);
        QFont runFont = font();
        if (const auto f = m_text.fontAt(i)) {
            runFont = ECCustomerDetailStyle::font(f->pointSize, f->bold);
            if (!f->family.isEmpty())
                runFont.setFamily(f->family);
        }
        // Only neighbours merge: "ab" in red followed by "c" in the default colour gives two runs,
        // "ab" and "c".
        if (!list.isEmpty() && list.last().color == color && list.last().font == runFont)
            list.last().text.append(m_text.string.at(i));
        else
            list.append(Run{QString(m_text.string.at(i)), color, runFont});
    }
    return list;
}

QSize ECCustomerDetailAttributedLabel::sizeHint() const
{
    int width = 0;
    // Starting from the widget's own font keeps one line of height for an empty text.
    int height = QFontMetrics(font()).height();
    for (const Run &run : runs()) {
        const QFontMetrics metrics(run.font);
        width += metrics.horizontalAdvance(run.text);
        height = qMax(height, metrics.height());
    }
    return QSize(width, height);
}

void ECCustomerDetailAttributedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QList<Run> list = runs();
    // One baseline for every run, centred on the tallest.
    int ascent = 0;
    int descent = 0;
    for (const Run &run : list) {
        const QFontMetrics metrics(run.font);
        ascent = qMax(ascent, metrics.ascent());
        descent = qMax(descent, metrics.descent());
    }
    // With height 40, ascent 15 and descent 5 the baseline is (40 - 20) / 2 + 15 = 25.
    const int baseline = (height() - (ascent + descent)) / 2 + ascent;
    int x = 0;
    for (const Run &run : list) {
        painter.setFont(run.font);
        painter.setPen(run.color);
        painter.drawText(QPoint(x, baseline), run.text);
        x += QFontMetrics(run.font).horizontalAdvance(run.text);
    }
}

#include "moc_ECCustomerDetailAttributedLabel.cpp"
