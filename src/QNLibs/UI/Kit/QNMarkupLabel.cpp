/*
 * Measures and draws sanitized markup through one text document that the label owns. Setters only
 * mark the document stale and ask for a new layout and paint; layoutFor then brings it up to date
 * when a size, the shown text or a painting is wanted. Since that same document is laid out again
 * for each width asked for, a caller must read its sizes before anything else calls layoutFor.
 * Painting goes through the store of kept drawings unless a style sheet applies, so whatever
 * changes the look must also be named in the key built in paintEvent.
 */
#include "QNMarkupLabel.h"

#include "QNKeptDrawing.h"
#include "QNSafeTextDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextOption>
#include <QtMath>

#include <cstring>

QNMarkupLabel::QNMarkupLabel(QWidget *parent)
    : QNMarkupLabel(QNMarkup::simpleRules(), parent)
{
}

namespace {
// The rules written out in one order, so that two labels with equal rules name them alike in
// the key of a kept drawing.
QString rulesText(const QNMarkup::Rules &rules)
{
    // Attributes, tags and properties are each sorted before joining. A tag b without attributes,
    // a tag span with style and class, and the property color give "b=;span=class,style|color".
    QStringList tags;
    for (auto it = rules.tags.cbegin(); it != rules.tags.cend(); ++it) {
        QStringList attributes(it.value().cbegin(), it.value().cend());
        attributes.sort();
        tags.append(it.key() + QLatin1Char('=') + attributes.join(QLatin1Char(',')));
    }
    tags.sort();
    QStringList properties(rules.styleProperties.cbegin(), rules.styleProperties.cend());
    properties.sort();
    return tags.join(QLatin1Char(';')) + QLatin1Char('|') + properties.join(QLatin1Char(','));
}
} // namespace

QNMarkupLabel::QNMarkupLabel(const QNMarkup::Rules &rules, QWidget *parent)
    : QLabel(parent)
    , m_rules(rules)
    , m_rulesText(rulesText(rules))
    , m_document(std::make_unique<QNSafeTextDocument>())
{
    // The QLabel itself only ever holds the text as plain text; the document draws it.
    setTextFormat(Qt::PlainText);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

// Defined here because the unique_ptr needs the complete QNSafeTextDocument to delete it, and the
// header only declares that class.
QNMarkupLabel::~QNMarkupLabel() = default;

void QNMarkupLabel::setRules(const QNMarkup::Rules &rules)
{
    m_rules = rules;
    m_rulesText = rulesText(rules);
    // The text itself has not changed, so without this layoutFor would keep the document made
    // under the former rules.
    m_sourceValid = false;
    updateGeometry();
    update();
}

void QNMarkupLabel::setLineSpacing(double points)
{
    if (m_lineSpacing == points)
        return;
    m_lineSpacing = points;
    // The spacing is written into the document's paragraphs, so they are built anew. Going back to
    // 0 makes applyLineHeights return early, which would otherwise leave the former spacing in
    // place.
    m_sourceValid = false;
    updateGeometry();
    update();
}

void QNMarkupLabel::setMinimumLineHeight(double points)
{
    if (m_minimumLineHeight == points)
        return;
    m_minimumLineHeight = points;
    m_sourceValid = false;
    updateGeometry();
    update();
}

// The label's own font decides between the two modes. With a least height of 20 and a spacing of
// 4, a font 16 high gets fixed lines of 24, while one 22 high keeps its height and gets 4 added.
void QNMarkupLabel::applyLineHeights() const
{
    m_lineFont = font();
    if (m_lineSpacing == 0 && m_minimumLineHeight <= 0)
        return;
    QTextBlockFormat heights;
    // A line lower than the least height is raised to it; the spacing goes below either way.
    if (m_minimumLineHeight > QFontMetricsF(m_lineFont).height())
        heights.setLineHeight(m_minimumLineHeight + m_lineSpacing, QTextBlockFormat::FixedHeight);
    else
        heights.setLineHeight(m_lineSpacing, QTextBlockFormat::LineDistanceHeight);
    QTextCursor cursor(m_document.get());
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(heights);
}

void QNMarkupLabel::setRaisedRange(int start, int length, double points)
{
    if (m_raiseStart == start && m_raiseLength == length && m_raisePoints == points)
        return;
    m_raiseStart = start;
    m_raiseLength = length;
    m_raisePoints = points;
    m_sourceValid = false;
    updateGeometry();
    update();
}

void QNMarkupLabel::applyRaise() const
{
    if (m_raiseLength <= 0 || m_raisePoints == 0)
        return;
    QTextCursor cursor(m_document.get());
    // The character count includes the closing paragraph mark, which is left out. For the shown
    // text "10%" the count is 4, so a start of 2 and a length of 5 end at 3 and raise only the
    // percent sign.
    const int end = qMin(m_raiseStart + m_raiseLength, m_document->characterCount() - 1);
    if (m_raiseStart < 0 || m_raiseStart >= end)
        return;
    // A cursor reports the format of the character before it, so it stands one past the start to
    // read the first raised character.
    cursor.setPosition(m_raiseStart + 1);
    // The offset is a share of the font's height: that of the range's own size and face.
    const QFont shown = cursor.charFormat().font().resolve(m_document->defaultFont());
    const double height = QFontMetricsF(shown).height();
    if (height <= 0)
        return;
    cursor.setPosition(m_raiseStart);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    QTextCharFormat raised;
    // The offset is a percentage: 4 points on a font 16 high become 25.
    raised.setBaselineOffset(m_raisePoints / height * 100.0);
    cursor.mergeCharFormat(raised);
}

QString QNMarkupLabel::shownMarkup() const
{
    // Called for its side effect: it refreshes m_source from text() before that is sanitized
    // below.
    layoutFor(-1);
    return QNMarkup::sanitized(m_source, m_rules);
}

QString QNMarkupLabel::shownText() const
{
    return layoutFor(-1)->toPlainText();
}

void QNMarkupLabel::setWrapAnywhere(bool anywhere)
{
    if (m_wrapAnywhere == anywhere)
        return;
    // The document needs no rebuilding, as layoutFor compares the wrap mode on every call.
    m_wrapAnywhere = anywhere;
    updateGeometry();
    update();
}

// The label keeps ownership, and later measuring or painting may lay the returned document out at
// another width.
const QTextDocument *QNMarkupLabel::document() const
{
    return layoutFor(wordWrap() ? textArea().width() : -1);
}

// The order matters: setHtml replaces the contents, so line heights and the raise must follow it,
// and the default font must be set before the raise, which is measured from it.
QNSafeTextDocument *QNMarkupLabel::layoutFor(int width) const
{
    // setText is not virtual: the text is picked up here, when it is measured or drawn.
    if (!m_sourceValid || m_source != text()) {
        m_source = text();
        m_sourceValid = true;
        m_document->setHtml(QNMarkup::sanitized(m_source, m_rules));
        applyLineHeights();
        m_raiseApplied = false;
    } else if (m_minimumLineHeight > 0 && m_lineFont != font()) {
        // Whether the least height raises the lines depends on the font.
        m_document->setHtml(QNMarkup::sanitized(m_source, m_rules));
        applyLineHeights();
        m_raiseApplied = false;
    }
    if (m_document->defaultFont() != font()) {
        m_document->setDefaultFont(font());
        m_raiseApplied = false;
    }
    if (!m_raiseApplied) {
        applyRaise();
        m_raiseApplied = true;
    }
    QTextOption option = m_document->defaultTextOption();
    // Only the horizontal part belongs to the document, with left and right swapped for
    // right-to-left labels; paintDocument handles the vertical part.
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment()) & Qt::AlignHorizontal_Mask;
    // A word wider than the line breaks within it instead of running past the label's edge.
    const QTextOption::WrapMode wrap = !wordWrap()     ? QTextOption::NoWrap
                                       : m_wrapAnywhere ? QTextOption::WrapAnywhere
                                                        : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (option.alignment() != horizontal || option.wrapMode() != wrap) {
        option.setAlignment(horizontal);
        option.setWrapMode(wrap);
        m_document->setDefaultTextOption(option);
    }
    const qreal textWidth = wordWrap() && width >= 0 ? qreal(width) : -1.0;
    if (m_document->textWidth() != textWidth)
        m_document->setTextWidth(textWidth);
    return m_document.get();
}

QRect QNMarkupLabel::textArea() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QSize QNMarkupLabel::sizeHint() const
{
    QNSafeTextDocument *document = layoutFor(-1);
    // What the frame, contents margins and margin take up together, added back because the
    // document measures text alone.
    const QSize extra = size() - textArea().size();
    return QSize(qCeil(document->idealWidth()), qCeil(document->size().height())) + extra;
}

QSize QNMarkupLabel::minimumSizeHint() const
{
    if (!wordWrap())
        return sizeHint();
    // Wrapped text can shrink to its widest word.
    QNSafeTextDocument *document = layoutFor(0);
    // Read before heightForWidth below, which lays the same document out again. That method takes
    // and returns outer sizes, hence the extra width added and the extra height taken off.
    const int narrowest = qCeil(document->idealWidth());
    const QSize extra = size() - textArea().size();
    return QSize(narrowest, heightForWidth(narrowest + extra.width()) - extra.height()) + extra;
}

int QNMarkupLabel::heightForWidth(int width) const
{
    const int extraWidth = width - (size().width() - textArea().width());
    const int extraHeight = size().height() - textArea().height();
    // A negative width would mean the natural width to layoutFor, so a label narrower than its
    // margins would be measured unwrapped; it is held at 0 instead.
    return qCeil(layoutFor(qMax(0, extraWidth))->size().height()) + extraHeight;
}

void QNMarkupLabel::paintEvent(QPaintEvent *event)
{
    // The drawing is kept for all labels by what it depends on: a page built again with the
    // same values neither lays out nor draws their documents again.
    const QMargins contents = contentsMargins();
    double spacing = m_lineSpacing;
    qint64 spacingBits = 0;
    static_assert(sizeof(spacing) == sizeof(spacingBits));
    // The key holds integers, so fractional values go in as their exact bits: 1.25 and 1.5 stay
    // distinct where a cast would make both 1.
    std::memcpy(&spacingBits, &spacing, sizeof(spacing));
    double least = m_minimumLineHeight;
    qint64 leastBits = 0;
    std::memcpy(&leastBits, &least, sizeof(least));
    double raise = m_raisePoints;
    qint64 raiseBits = 0;
    std::memcpy(&raiseBits, &raise, sizeof(raise));
    // The text and rules stand in for the sanitized markup, which follows from them, so a kept
    // drawing is found without sanitizing. Any new input to layoutFor or paintDocument must be
    // added here, or labels that differ in it would share a drawing.
    const QNKeptDrawing::Key key{text() + QChar(0) + m_rulesText + QChar(0) + QString::number(m_raiseStart) + QLatin1Char(',')
                                     + QString::number(m_raiseLength) + QLatin1Char(',') + QString::number(raiseBits),
                                 font(),
                                 {spacingBits, leastBits, qint64(alignment()), wordWrap() ? (m_wrapAnywhere ? 2 : 1) : 0, margin(), contents.left(),
                                  contents.top(), contents.right(), contents.bottom(), qint64(layoutDirection()),
                                  frameStyle(), lineWidth(), midLineWidth(),
                                  qint64(palette().color(foregroundRole()).rgba64()),
                                  qint64(palette().color(QPalette::Link).rgba64()),
                                  qint64(reinterpret_cast<quintptr>(style()))}};
    // The key does not name what a style sheet sets, so such labels always paint themselves.
    if (testAttribute(Qt::WA_StyleSheet)) {
        paintDocument();
        return;
    }
    QNKeptDrawing::paint(this, event, key, [this] { paintDocument(); });
}

void QNMarkupLabel::paintDocument()
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = textArea();
    QNSafeTextDocument *document = layoutFor(area.width());
    const QSizeF shown(wordWrap() ? qreal(area.width()) : document->idealWidth(), document->size().height());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal x = area.x();
    qreal y = area.y();
    // Unwrapped text is laid out at its natural width, so it is aligned by moving the whole
    // document: 60 wide in an area of 100, it starts 40 in when right-aligned and 20 in when
    // centred.
    if (!wordWrap()) {
        if (align & Qt::AlignRight)
            x = area.x() + area.width() - shown.width();
        else if (align & Qt::AlignHCenter)
            x = area.x() + (area.width() - shown.width()) / 2;
    }
    if (align & Qt::AlignBottom)
        y = area.y() + area.height() - shown.height();
    else if (align & Qt::AlignVCenter)
        y = area.y() + (area.height() - shown.height()) / 2;
    // Set before the translation because the area is in widget coordinates. It also cuts text
    // taller than the area, which starts above it when centred or bottom-aligned.
    painter.setClipRect(area);
    painter.translate(x, y);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    // The document draws text without a colour of its own in the Text role, so the label's
    // foreground colour is put there.
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    document->documentLayout()->draw(&painter, context);
}

void QNMarkupLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    // Only the size hints are announced as changed; layoutFor notices the new font or direction at
    // its next call.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange)
        updateGeometry();
}

#include "moc_QNMarkupLabel.cpp"
