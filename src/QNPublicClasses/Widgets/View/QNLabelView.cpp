#include "QNLabelView.h"

#include "QNHexColor.h"
#include "QNWidgetControlsStyle.h"

#include <QAbstractTextDocumentLayout>
#include <algorithm>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace QNLabelViewInternal {

// One bordered range of the text: a tag.
struct TagBorder
{
    int start = 0;
    int length = 0;
    QColor color;
    QFont font;
};

// The rich-text label: a text document laid out at the label's width, cut after its line
// limit, with the tags' rounded borders drawn around their ranges.
class TagTextLabel final : public QWidget
{
public:
    explicit TagTextLabel(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("label"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_document.setDocumentMargin(0);
        m_document.setDefaultFont(m_font);
    }

    // The label's own font: what the blanks between the tags are set in.
    QFont m_font = QNWidgetControlsStyle::systemFont(17);

    QTextDocument m_document;
    QList<TagBorder> m_borders;
    int m_numberOfLines = 2;

    void relayout(int width)
    {
        m_document.setTextWidth(qMax(1, width));
        // Tall enough for the borders too, which reach half a point beyond their tags.
        double height = shownHeight();
        for (const QRectF &border : borderRects())
            height = std::max(height, border.bottom());
        resize(width, qCeil(height));
        update();
    }

    // Every line of the document in order, with its top-left in the label's coordinates.
    template<class F>
    void forEachLine(F &&visit) const
    {
        int index = 0;
        for (QTextBlock block = m_document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            if (!layout)
                continue;
            const QPointF origin = m_document.documentLayout()->blockBoundingRect(block).topLeft();
            for (int i = 0; i < layout->lineCount(); ++i) {
                if (!visit(index++, block, layout->lineAt(i), origin))
                    return;
            }
        }
    }

    int lineCount() const
    {
        int count = 0;
        forEachLine([&](int, const QTextBlock &, const QTextLine &, const QPointF &) {
            ++count;
            return true;
        });
        return count;
    }

    int shownLineCount() const
    {
        const int all = lineCount();
        return m_numberOfLines > 0 ? qMin(all, m_numberOfLines) : all;
    }

    double shownHeight() const
    {
        const int shown = shownLineCount();
        double bottom = 0;
        forEachLine([&](int index, const QTextBlock &, const QTextLine &line, const QPointF &origin) {
            if (index >= shown)
                return false;
            bottom = origin.y() + line.y() + line.height();
            return true;
        });
        return bottom;
    }

    QList<QRectF> borderRects() const
    {
        QList<QRectF> rects;
        const int shown = shownLineCount();
        for (const TagBorder &border : m_borders) {
            const QFontMetricsF metrics(border.font);
            forEachLine([&](int index, const QTextBlock &block, const QTextLine &line, const QPointF &origin) {
                if (index >= shown)
                    return false;
                const int lineStart = block.position() + line.textStart();
                const int lineEnd = lineStart + line.textLength();
                const int from = qMax(lineStart, border.start);
                const int to = qMin(lineEnd, border.start + border.length);
                if (from >= to)
                    return true;
                const double x1 = line.cursorToX(from - block.position());
                const double x2 = line.cursorToX(to - block.position());
                // The tag's own text height on the line's baseline, then the border's insets:
                // 4 points beyond the text on the left and right, half a point at top and bottom.
                const double top = origin.y() + line.y() + line.ascent() - metrics.ascent();
                QRectF rect(origin.x() + x1, top, x2 - x1, metrics.height());
                rects.append(rect.adjusted(-4, -0.5, 4, 0.5));
                return true;
            });
        }
        return rects;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF shown(0, 0, width(), shownHeight());
        painter.setClipRect(shown);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = shown;
        context.palette = palette();
        m_document.documentLayout()->draw(&painter, context);
        painter.setClipping(false);
        const QList<QRectF> rects = borderRects();
        int i = 0;
        for (const TagBorder &border : m_borders) {
            QPen pen(border.color);
            pen.setWidthF(1);
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            // A tag broken over two lines has a rectangle on each.
            const int count = borderRectCount(border, rects.size() - i);
            for (int k = 0; k < count && i < rects.size(); ++k, ++i)
                painter.drawRoundedRect(rects.at(i).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
        }
    }

private:
    int borderRectCount(const TagBorder &border, int remaining) const
    {
        int count = 0;
        const int shown = shownLineCount();
        forEachLine([&](int index, const QTextBlock &block, const QTextLine &line, const QPointF &) {
            if (index >= shown)
                return false;
            const int lineStart = block.position() + line.textStart();
            const int lineEnd = lineStart + line.textLength();
            if (qMax(lineStart, border.start) < qMin(lineEnd, border.start + border.length))
                ++count;
            return true;
        });
        return qMin(count, remaining);
    }
};

} // namespace QNLabelViewInternal

namespace {
// Hex digits from the server, black when there are none.
QColor tagLabelColor(const QString &hex)
{
    return QNHexColor::colorWithHexString(hex.isEmpty() ? QNWidgetControlsStyle::kLabelDefaultTextColor : hex, 1.0);
}

constexpr double kTagLabelLineSpacing = 2;
} // namespace

QNLabelView::QNLabelView(QWidget *parent)
    : QWidget(parent)
    , m_label(new QNLabelViewInternal::TagTextLabel(this))
{
    setObjectName(QStringLiteral("QNLabelView"));
    m_label->relayout(width());
}

QNLabelView::~QNLabelView() = default;

int QNLabelView::numberOfLines() const { return m_label->m_numberOfLines; }

void QNLabelView::setNumberOfLines(int lines)
{
    m_label->m_numberOfLines = qMax(0, lines);
    m_label->relayout(width());
}

QWidget *QNLabelView::label() const { return m_label; }

QString QNLabelView::text() const { return m_label->m_document.toPlainText(); }

const QTextDocument *QNLabelView::attributedText() const { return &m_label->m_document; }

QList<QRectF> QNLabelView::tagBorderRects() const { return m_label->borderRects(); }

int QNLabelView::shownLineCount() const { return m_label->shownLineCount(); }

void QNLabelView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_label->relayout(width());
}

void QNLabelView::setUpTagList(const QList<QNLabelModel> &tagList, const QString &title)
{
    namespace ControlsStyle = QNWidgetControlsStyle;
    QTextDocument &document = m_label->m_document;
    if (tagList.isEmpty() && title.isEmpty())
        return; // nothing to show: the label keeps its text

    // Tags [A, B] with title T read "  B    A   T": the last tag first, two blanks before it,
    // four before each other tag, three before the title. The blanks leave room for the borders.
    QString text;
    if (!tagList.isEmpty()) {
        for (qsizetype i = tagList.size() - 1; i >= 0; --i) {
            text += i == tagList.size() - 1 ? QStringLiteral("  ") : QStringLiteral("    ");
            text += tagList.at(i).tagText;
        }
        text += QStringLiteral("   ") + title;
    } else {
        text = title;
    }

    // The text goes in as plain text and is styled by ranges, so a tag or title that looks like
    // markup shows as written.
    document.clear();
    QTextCursor cursor(&document);
    QTextCharFormat base;
    if (tagList.isEmpty()) {
        // A title alone: its font and colour over the whole text, and the label takes the font.
        m_label->m_font = ControlsStyle::systemFont(m_titleFontSize);
        if (m_titleColor)
            base.setForeground(*m_titleColor);
    }
    base.setFont(m_label->m_font);
    document.setDefaultFont(m_label->m_font);
    cursor.insertText(text, base);
    QTextBlockFormat spacing;
    spacing.setLineHeight(kTagLabelLineSpacing, QTextBlockFormat::LineDistanceHeight);
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(spacing);

    m_label->m_borders.clear();
    if (!tagList.isEmpty()) {
        // Each tag and then the title styles the first place its text occurs, as the row has
        // always done (a tag that repeats an earlier one's text styles that one again).
        const QFont tagFont = ControlsStyle::systemFont(m_tagFontSize);
        for (const QNLabelModel &tag : tagList) {
            const qsizetype at = tag.tagText.isEmpty() ? -1 : text.indexOf(tag.tagText);
            if (at < 0)
                continue;
            QTextCursor range(&document);
            range.setPosition(int(at));
            range.setPosition(int(at + tag.tagText.size()), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setFont(tagFont);
            format.setForeground(tagLabelColor(tag.textColor));
            range.mergeCharFormat(format);
            QNLabelViewInternal::TagBorder border{int(at), int(tag.tagText.size()), tagLabelColor(tag.borderColor),
                                                  tagFont};
            // Two tags of the same text draw one border, as they style one place.
            const bool known = std::any_of(m_label->m_borders.cbegin(), m_label->m_borders.cend(),
                                           [&](const auto &b) { return b.start == border.start && b.length == border.length; });
            if (known) {
                for (auto &b : m_label->m_borders) {
                    if (b.start == border.start && b.length == border.length)
                        b = border;
                }
            } else {
                m_label->m_borders.append(border);
            }
        }
        const qsizetype at = title.isEmpty() ? -1 : text.indexOf(title);
        if (at >= 0) {
            QTextCursor range(&document);
            range.setPosition(int(at));
            range.setPosition(int(at + title.size()), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            format.setFont(ControlsStyle::systemFont(m_titleFontSize));
            if (m_titleColor)
                format.setForeground(*m_titleColor);
            range.mergeCharFormat(format);
        }
    }
    m_label->relayout(width());
}

#include "moc_QNLabelView.cpp"
