#include "ECTagTextLabel.h"

#include "ECControlsStyle.h"

#include <QCache>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QPainter>
#include <QSet>
#include <QTextLayout>

#include <QEvent>

#include <memory>
#include <optional>

struct ECTagTextLabel::Laid
{
    std::shared_ptr<QTextLayout> layout;
    int lines = 0;
    bool truncated = false;
    double height = 0;
    // The tags' border frames over this layout, worked out when first drawn.
    std::optional<QList<QPair<QRectF, ECTagText::Border>>> frames;
};

namespace {
// What a layout depends on.
struct TagLayoutKey
{
    ECTagText text;
    int lines = 0;
    double width = 0;
    QFont font;

    bool operator==(const TagLayoutKey &other) const
    {
        return width == other.width && lines == other.lines && font == other.font && text == other.text;
    }
};

size_t qHash(const TagLayoutKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text.text, key.text.runs.size(), key.lines, key.width, key.font);
}

// What a drawing depends on: its layout, its size in device pixels, their ratio and the text
// colour.
struct TagDrawingKey
{
    TagLayoutKey layout;
    QSize pixels;
    qreal ratio = 1;
    QColor color;

    bool operator==(const TagDrawingKey &other) const
    {
        return pixels == other.pixels && ratio == other.ratio && color == other.color && layout == other.layout;
    }
};

size_t qHash(const TagDrawingKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.layout, key.pixels.width(), key.pixels.height(), key.ratio, key.color.rgba());
}
} // namespace

// Shared by all labels, GUI thread only; bounded, least recently used first out.
struct ECTagTextLabel::Kept
{
    // What a list measures its rows by, a few pages of titles: numbers, not layouts (a layout
    // with its shaped glyphs weighs some kilobytes; a label keeps its own while it shows it).
    QCache<TagLayoutKey, Measure> measures{2048};
    // By size in KiB: a few screens of rows.
    QCache<TagDrawingKey, QPixmap> drawings{4 * 1024};
    // The drawings made once and not kept. A drawing is kept when it is made the second time:
    // a title that comes back (a list refreshed, rows scrolled back) is kept from then on, while
    // a long scroll through titles shown once does not fill the memory with drawings no one
    // asks for again (nor push out those that come back).
    QSet<size_t> drawnOnce;

    bool keepsDrawing(size_t hash)
    {
        if (drawnOnce.remove(hash))
            return true;
        if (drawnOnce.size() >= 4096)
            drawnOnce.clear();
        drawnOnce.insert(hash);
        return false;
    }
};

ECTagTextLabel::Kept &ECTagTextLabel::kept()
{
    static Kept kept;
    return kept;
}

void ECTagTextLabel::forgetKeptTexts()
{
    kept().measures.clear();
    kept().drawings.clear();
    kept().drawnOnce.clear();
}

ECTagTextLabel::ECTagTextLabel(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void ECTagTextLabel::setTagText(const ECTagText &text)
{
    // A row refilled with its own record keeps its layout and its drawing.
    if (text == m_text)
        return;
    m_text = text;
    dropLayout();
    updateGeometry();
    update();
}

void ECTagTextLabel::setNumberOfLines(int lines)
{
    m_lines = lines;
    dropLayout();
    updateGeometry();
    update();
}

void ECTagTextLabel::setPreferredMaxLayoutWidth(double width)
{
    if (width == m_maxWidth)
        return;
    m_maxWidth = width;
    updateGeometry();
}

ECTagTextLabel::Laid ECTagTextLabel::layoutAt(double width) const
{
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
    return laid;
}

std::shared_ptr<ECTagTextLabel::Laid> ECTagTextLabel::laidAt(double width) const
{
    if (!m_laid || m_laidWidth != width) {
        m_laid = std::make_shared<Laid>(layoutAt(width));
        m_laidWidth = width;
        // The same text, lines and font at the same width measure the same in any label.
        kept().measures.insert(TagLayoutKey{m_text, m_lines, width, font()},
                               new Measure{m_laid->lines, m_laid->truncated, m_laid->height});
    }
    return m_laid;
}

ECTagTextLabel::Measure ECTagTextLabel::measureAt(double width) const
{
    if (!m_laid || m_laidWidth != width) {
        if (const Measure *hit = kept().measures.object(TagLayoutKey{m_text, m_lines, width, font()}))
            return *hit;
    }
    const std::shared_ptr<Laid> laid = laidAt(width);
    return Measure{laid->lines, laid->truncated, laid->height};
}

void ECTagTextLabel::dropLayout()
{
    m_laid.reset();
    m_laidWidth = -1;
    m_drawn = QPixmap();
}

void ECTagTextLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        dropLayout();
    QWidget::changeEvent(event);
}

int ECTagTextLabel::shownLineCount() const { return measureAt(width()).lines; }
bool ECTagTextLabel::isTruncated() const { return measureAt(width()).truncated; }

int ECTagTextLabel::heightForWidth(int width) const { return int(measureAt(width).height + 0.999); }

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
    const std::shared_ptr<Laid> laid = laidAt(width());
    for (const auto &frame : tagBorderFrames(m_text, *laid->layout))
        rects.append(frame.first);
    return rects;
}

void ECTagTextLabel::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const QColor color = palette().color(QPalette::WindowText);
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_drawn.isNull() || m_drawn.size() != pixels || m_drawn.devicePixelRatio() != ratio || m_drawnColor != color) {
        m_drawn = QPixmap();
        if (pixels.isEmpty())
            return;
        TagDrawingKey key{{m_text, m_lines, double(width()), font()}, pixels, ratio, color};
        if (const QPixmap *hit = kept().drawings.object(key)) {
            m_drawn = *hit;
        } else {
            QPixmap drawn(pixels);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(Qt::transparent);
            QPainter onto(&drawn);
            drawContent(onto);
            onto.end();
            m_drawn = drawn;
            if (kept().keepsDrawing(qHash(key))) {
                const qsizetype kib = qsizetype(pixels.width()) * pixels.height() * 4 / 1024 + 1;
                kept().drawings.insert(std::move(key), new QPixmap(drawn), kib);
            }
        }
        m_drawnColor = color;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_drawn);
}

void ECTagTextLabel::drawContent(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const std::shared_ptr<Laid> kept = laidAt(width());
    Laid &laid = *kept;
    if (!laid.frames)
        laid.frames = tagBorderFrames(m_text, *laid.layout);
    painter.setPen(palette().color(QPalette::WindowText));
    laid.layout->draw(&painter, QPointF(0, 0));
    if (laid.truncated && laid.lines > 0) {
        const QTextLine line = laid.layout->lineAt(laid.lines - 1);
        const qsizetype lastChar = qMax<qsizetype>(0, line.textStart() + line.textLength() - 1);
        painter.setPen(m_text.colorAt(lastChar).value_or(palette().color(QPalette::WindowText)));
        painter.drawText(QPointF(line.naturalTextWidth(), line.y() + line.ascent()), QStringLiteral("…"));
    }
    painter.setBrush(Qt::NoBrush);
    for (const auto &[rect, border] : *laid.frames) {
        painter.setPen(QPen(border.color, border.lineWidth));
        const double radius = qMin(border.cornerRadius, rect.height() / 2);
        painter.drawRoundedRect(rect, radius, radius);
    }
}

#include "moc_ECTagTextLabel.cpp"
