#include "ECTagTextLabel.h"

#include "ECControlsStyle.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <memory>

struct ECTagTextLabel::Laid
{
    std::shared_ptr<QTextLayout> layout;
    int lines = 0;
    bool truncated = false;
    double height = 0;
};

ECTagTextLabel::ECTagTextLabel(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ECTagTextLabel::setTagText(const ECTagText &text)
{
    m_text = text;
    forgetLayout();
    updateGeometry();
    update();
}

void ECTagTextLabel::setNumberOfLines(int lines)
{
    m_lines = lines;
    forgetLayout();
    updateGeometry();
    update();
}

void ECTagTextLabel::setPreferredMaxLayoutWidth(double width)
{
    m_maxWidth = width;
    updateGeometry();
}

void ECTagTextLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        forgetLayout();
    QWidget::changeEvent(event);
}

ECTagTextLabel::Laid ECTagTextLabel::layoutAt(double width) const
{
    if (m_laid && m_laidWidth == width)
        return *m_laid;
    Laid laid;
    laid.layout = std::make_shared<QTextLayout>(m_text.text, font());
    QList<QTextLayout::FormatRange> formats;
    for (const ECTagText::Run &run : m_text.runs) {
        if (run.location < 0 || run.length <= 0)
            continue;
        QTextLayout::FormatRange range;
        range.start = int(run.location);
        range.length = int(run.length);
        if (run.fontSize)
            range.format.setFont(ECControlsStyle::systemFont(*run.fontSize));
        if (run.color)
            range.format.setForeground(*run.color);
        formats.append(range);
    }
    laid.layout->setFormats(formats);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    laid.layout->setTextOption(option);
    const double ellipsis = QFontMetricsF(font()).horizontalAdvance(QStringLiteral("…"));
    laid.layout->beginLayout();
    double y = 0;
    while (true) {
        QTextLine line = laid.layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(qMax(1.0, width));
        const bool last = m_lines > 0 && laid.lines + 1 == m_lines;
        if (last && line.textStart() + line.textLength() < m_text.text.size()) {
            line.setLineWidth(qMax(1.0, width - ellipsis));
            laid.truncated = true;
        }
        line.setPosition(QPointF(0, y));
        y += line.height() + m_text.lineSpacing;
        ++laid.lines;
        if (last)
            break;
    }
    laid.layout->endLayout();
    laid.height = laid.lines > 0 ? y - m_text.lineSpacing : 0;
    m_laid = std::make_shared<const Laid>(laid);
    m_laidWidth = width;
    return laid;
}

int ECTagTextLabel::shownLineCount() const { return layoutAt(width()).lines; }
bool ECTagTextLabel::isTruncated() const { return layoutAt(width()).truncated; }

int ECTagTextLabel::heightForWidth(int width) const { return int(layoutAt(width).height + 0.999); }

QSize ECTagTextLabel::sizeHint() const
{
    const double w = m_maxWidth > 0 ? m_maxWidth : qMax(1, width());
    return QSize(int(w), heightForWidth(int(w)));
}

namespace {
// Each tag's border, one rectangle per line the tag's glyphs lie on.
QList<QPair<QRectF, ECTagText::Border>> tagBorderFrames(const ECTagText &text, const QTextLayout &layout)
{
    QList<QPair<QRectF, ECTagText::Border>> frames;
    for (const ECTagText::Run &run : text.borders()) {
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            const qsizetype from = qMax<qsizetype>(run.location, line.textStart());
            const qsizetype to = qMin<qsizetype>(run.location + run.length, line.textStart() + line.textLength());
            if (from >= to)
                continue;
            const double x1 = line.cursorToX(int(from));
            const double x2 = line.cursorToX(int(to));
            const QMarginsF &in = run.border->insets;
            frames.append({QRectF(x1 + in.left(), line.y() + in.top(), (x2 - x1) - in.left() - in.right(),
                                  line.height() - in.top() - in.bottom()),
                           *run.border});
        }
    }
    return frames;
}
} // namespace

QList<QRectF> ECTagTextLabel::borderRects() const
{
    QList<QRectF> rects;
    const Laid laid = layoutAt(width());
    for (const auto &frame : tagBorderFrames(m_text, *laid.layout))
        rects.append(frame.first);
    return rects;
}

void ECTagTextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Laid laid = layoutAt(width());
    painter.setPen(palette().color(QPalette::WindowText));
    laid.layout->draw(&painter, QPointF(0, 0));
    if (laid.truncated && laid.lines > 0) {
        const QTextLine line = laid.layout->lineAt(laid.lines - 1);
        const qsizetype lastChar = qMax<qsizetype>(0, line.textStart() + line.textLength() - 1);
        painter.setPen(m_text.colorAt(lastChar).value_or(palette().color(QPalette::WindowText)));
        painter.drawText(QPointF(line.naturalTextWidth(), line.y() + line.ascent()), QStringLiteral("…"));
    }
    painter.setBrush(Qt::NoBrush);
    for (const auto &[rect, border] : tagBorderFrames(m_text, *laid.layout)) {
        painter.setPen(QPen(border.color, border.lineWidth));
        const double radius = qMin(border.cornerRadius, rect.height() / 2);
        painter.drawRoundedRect(rect, radius, radius);
    }
}
