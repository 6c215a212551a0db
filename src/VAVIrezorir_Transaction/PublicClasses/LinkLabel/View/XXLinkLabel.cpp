/*
 * Draws text with tappable links from a QTextDocument instead of QLabel's own painting. The text
 * setters fill m_attributedText, the unstyled source; rebuildText clones it into m_textStorage,
 * collects the link ranges and colours them. Painting, measuring and hit testing all read
 * m_textStorage, so they agree on positions. A press stores the link under it in m_selectedRange,
 * and the long-press clock or the release then reports that range to the delegate and the matching
 * block. Whatever replaces m_textStorage must call watchTextStorage afterwards.
 */
#include "XXLinkLabel.h"

#include "ECTSKitStyle.h"
#include "XXLinkLabelPatterns.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QUrl>

#include <cmath>

namespace TxKit = ECTSKitStyle;

namespace {
// Marks an inline picture drawn over its stand-in, lowered; its picture is under the suffixed name.
constexpr int kLoweredImageProperty = QTextFormat::UserProperty + 0x118;
constexpr const char *kLoweredSuffix = "-picture";
// The run of characters from position 0 that share the first character's attributes.
qint64 linkLabelFirstRunEnd(const QTextDocument &document)
{
    // Walks the fragments in order and moves end past each one that has the first one's format.
    // Two bold characters followed by plain text give 2; a uniform text gives its full length.
    QTextBlock block = document.begin();
    if (!block.isValid())
        return 0;
    bool haveFirst = false;
    QTextCharFormat first;
    qint64 end = 0;
    for (; block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            if (!haveFirst) {
                first = fragment.charFormat();
                haveFirst = true;
            } else if (fragment.charFormat() != first) {
                return end;
            }
            end = fragment.position() + fragment.length();
        }
        // The separator between two blocks belongs to the run while the run goes on.
        if (block.next().isValid())
            end = block.next().position();
    }
    return end;
}

void linkLabelMerge(QTextDocument &document, qint64 from, qint64 length, const QTextCharFormat &format)
{
    // characterCount includes the closing paragraph separator, so "abc" counts 4 and has 3 usable
    // positions. A range that runs past the end is cut there; one that starts past it is ignored.
    const qint64 size = document.characterCount() - 1;
    if (length <= 0 || from < 0 || from >= size)
        return;
    QTextCursor cursor(&document);
    cursor.setPosition(int(from));
    cursor.setPosition(int(qMin(size, from + length)), QTextCursor::KeepAnchor);
    // Merging overwrites just the properties set in the format, so a change of background leaves
    // the font and colour of the text alone.
    cursor.mergeCharFormat(format);
}

// Calls the delegate's method when it has one of that signature.
bool linkLabelHas(QObject *delegate, const char *signature)
{
    // Asking first makes each delegate method optional: one that is absent is passed over, and so
    // is a null delegate.
    return delegate
        && delegate->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature).constData()) >= 0;
}
} // namespace

XXLinkLabel::XXLinkLabel(QWidget *parent)
    : QLabel(parent)
    , m_textStorage(std::make_unique<QTextDocument>())
{
    // Outside text is never read as markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // The default margin would shift the text against the label's edges and add to the measured
    // height.
    m_textStorage->setDocumentMargin(0);
    watchTextStorage();
    m_textColor = palette().color(QPalette::WindowText);
    m_linkTextColor = TxKit::theme(TxKit::kMainOneId);
    m_selectedBackgroudColor = TxKit::hex(TxKit::kLightGreyHex);
    m_timer = new QTimer(this);
    m_timer->setInterval(kLongPressTickMs);
    connect(m_timer, &QTimer::timeout, this, &XXLinkLabel::longPressTick);
}

XXLinkLabel::~XXLinkLabel() = default;

std::unique_ptr<QTextDocument> XXLinkLabel::plainDocument(const QString &text) const
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    QTextCharFormat format;
    format.setFont(font());
    format.setForeground(m_textColor);
    cursor.insertText(text, format);
    return document;
}

void XXLinkLabel::setText(const QString &text)
{
    // The same text built the same way: what is drawn already is what a rebuild would give.
    if (m_builtPlainText && *m_builtPlainText == text && m_messageModels.isEmpty() && !m_textStorageChanged
        && m_builtLineBreakMode == m_labelLineBreakMode && m_selectedRange.isNone())
        return;
    // Keeps the base label's text() in step. This copy is not what appears on screen, since
    // paintEvent draws the document.
    QLabel::setText(text);
    m_messageModels.clear();
    m_attributedText = plainDocument(text);
    rebuildText();
    m_builtPlainText = text;
}

void XXLinkLabel::setAttributedText(const QTextDocument &document)
{
    // Forgets the last plain text, so that a later setText with that same string rebuilds instead
    // of returning early.
    m_builtPlainText.reset();
    m_messageModels.clear();
    // The label works on its own copy; later changes to the caller's document do not reach it.
    m_attributedText.reset(document.clone());
    QLabel::setText(m_attributedText->toRawText());
    rebuildText();
}

void XXLinkLabel::setFont(const QFont &font)
{
    QLabel::setFont(font);
    rebuildText();
}

void XXLinkLabel::setTextColor(const QColor &color)
{
    // Both the field and the palette must already hold the colour, as the palette can be changed
    // without this method.
    if (color == m_textColor && palette().color(QPalette::WindowText) == color)
        return;
    m_textColor = color;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
    rebuildText();
}

void XXLinkLabel::setRegularType(quint64 mask)
{
    m_regularType = mask;
    // Replaces the whole pattern list, including patterns added by addRegularString, so the mask
    // has to be set before those are added. A mask of 5 sets bits 0 and 2: mentions and web
    // addresses.
    m_regularPatterns = XXLinkLabelPatterns::patternsForMask(mask);
    rebuildText();
}

void XXLinkLabel::addRegularString(const QString &pattern)
{
    if (pattern.isEmpty())
        return;
    m_regularPatterns << pattern;
    rebuildText();
}

void XXLinkLabel::setLabelLineBreakMode(qint64 mode)
{
    // Stored without a rebuild: the wrapping changes when the text is next built. setText compares
    // it with m_builtLineBreakMode, so even an unchanged text is then built again.
    m_labelLineBreakMode = mode;
    setWordWrap(true);
}

void XXLinkLabel::setPreferredMaxLayoutWidth(double width)
{
    m_preferredMaxLayoutWidth = qMax(0.0, width);
    m_textStorage->setTextWidth(layoutWidth(this->width()));
    updateGeometry();
    update();
}

double XXLinkLabel::layoutWidth(double width) const
{
    // A preferred width of 0 means no limit. A label 300 wide with a preferred width of 200 wraps
    // at 200; one 150 wide wraps at 150.
    return m_preferredMaxLayoutWidth > 0 ? qMin(width, m_preferredMaxLayoutWidth) : width;
}

int XXLinkLabel::heightForWidth(int width) const
{
    if (m_textStorage->isEmpty())
        return 0;
    const double wanted = layoutWidth(width);
    // Remembers one width and its height, as layouts tend to ask for the same width repeatedly. A
    // change of the text sets the remembered width to -1, which forces a new measurement.
    if (wanted == m_measuredWidth)
        return m_measuredHeight;
    // Measured on a copy: the drawn text keeps its own width.
    std::unique_ptr<QTextDocument> measured(m_textStorage->clone());
    measured->setTextWidth(wanted);
    // Rounded up so the last line is not cut: 40.2 becomes 41.
    m_measuredHeight = int(std::ceil(measured->size().height()));
    m_measuredWidth = wanted;
    return m_measuredHeight;
}

void XXLinkLabel::watchTextStorage()
{
    m_measuredWidth = -1;
    // The document goes with the label or when replaced, and its connection with it.
    m_textStorageChanged = false;
    connect(m_textStorage.get(), &QTextDocument::contentsChanged, this, [this] {
        m_measuredWidth = -1;
        m_textStorageChanged = true;
    });
}

void XXLinkLabel::setMessageModels(const QList<XXLinkLabelModelPtr> &messageModels)
{
    m_builtPlainText.reset();
    m_messageModels = messageModels;
    auto built = std::make_unique<QTextDocument>();
    QTextCursor cursor(built.get());
    // pixelSize is -1 for a font set in points, so the point size stands in for it.
    const double fontSize = font().pixelSize() > 0 ? font().pixelSize() : font().pointSizeF();
    int imageNumber = 0;
    for (const XXLinkLabelModelPtr &piece : messageModels) {
        if (!piece)
            continue;
        // The position where this piece begins. An empty document already counts one character,
        // the paragraph separator, hence the minus 1.
        const qint64 start = built->characterCount() - 1;
        if (!piece->image.isNull()) {
            // Each picture needs a name of its own, because the document finds its resources by
            // name and a repeated one would replace the earlier picture.
            const QString name = QStringLiteral("xxlinklabel-image-%1").arg(imageNumber++);
            const bool ownSize = piece->imageShowSize.width() > 0 && piece->imageShowSize.height() > 0;
            const double imageWidth = ownSize ? piece->imageShowSize.width() : fontSize;
            const double imageHeight = ownSize ? piece->imageShowSize.height() : fontSize;
            // The line holds a clear stand-in of the picture's size; the picture itself is drawn
            // over it 0.15 of its height lower (it hangs below the baseline, as the attachment's
            // bounds say), which the text layout cannot place.
            QImage standIn(QSize(qMax(1, int(std::ceil(imageWidth))), qMax(1, int(std::ceil(imageHeight)))), QImage::Format_ARGB32);
            standIn.fill(Qt::transparent);
            built->addResource(QTextDocument::ImageResource, QUrl(name), standIn);
            built->addResource(QTextDocument::ImageResource, QUrl(name + QLatin1String(kLoweredSuffix)), piece->image);
            QTextImageFormat image;
            image.setName(name);
            image.setProperty(kLoweredImageProperty, true);
            image.setWidth(imageWidth);
            image.setHeight(imageHeight);
            image.setFont(font());
            // The picture takes up one character of the text, which the ranges below have to
            // count.
            cursor.insertImage(image);
        }
        QTextCharFormat format;
        format.setFont(font());
        if (piece->isLink())
            format.setForeground(m_linkTextColor);
        cursor.insertText(piece->message, format);
        // The same piece may have been shown before, so the positions from the earlier text are
        // dropped first.
        piece->outRangeStrings.clear();
        piece->outRangeLinkUrls.clear();
        if (piece->isLink()) {
            const bool hasImage = !piece->image.isNull();
            if (hasImage)
                piece->imageRange = {start, piece->message.size() + 1};
            // Shifts ranges from the message to the whole text. A piece starting at 10 with a
            // picture and an 8-character message has its image range at {10, 9}; its message
            // starts at 11, so an address at {4, 4} moves to {15, 4}.
            const qint64 messageStart = start + (hasImage ? 1 : 0);
            for (const QString &rangeText : std::as_const(piece->inRangeStrings)) {
                const XXLinkRange inner = XXLinkRange::fromString(rangeText);
                const QString moved = XXLinkRange{messageStart + inner.location, inner.length}.toString();
                piece->outRangeStrings << moved;
                piece->outRangeLinkUrls.insert(moved, piece->inRangeLinkUrls.value(rangeText));
            }
        }
    }
    m_attributedText = std::move(built);
    QLabel::setText(m_attributedText->toRawText());
    rebuildText();
}

void XXLinkLabel::rebuildText()
{
    if (!m_attributedText)
        return;
    // Styling a clone keeps the source free of link colours, so each rebuild starts afresh and
    // colours from earlier patterns do not linger.
    std::unique_ptr<QTextDocument> storage(m_attributedText->clone());
    storage->setDocumentMargin(0);
    QTextOption option = storage->defaultTextOption();
    option.setWrapMode(m_labelLineBreakMode == ByCharWrapping ? QTextOption::WrapAnywhere : QTextOption::WordWrap);
    storage->setDefaultTextOption(option);
    storage->setDefaultFont(font());
    // The raw text has one character for each document position, paragraph separators included, so
    // match positions can be used as cursor positions.
    const QString text = storage->toRawText();

    // The order of this list is the order of precedence, because linkRangeAtLocation returns the
    // first range that holds the point. Pattern matches come first, then for each piece its image
    // range and its replaced addresses; a pattern match inside a picture piece therefore wins over
    // the piece.
    m_linkRangeStrings.clear();
    for (const XXLinkRange &range : XXLinkLabelPatterns::matches(text, m_regularPatterns))
        m_linkRangeStrings << range.toString();
    for (const XXLinkLabelModelPtr &piece : std::as_const(m_messageModels)) {
        if (!piece)
            continue;
        if (piece->imageRange.length != 0)
            m_linkRangeStrings << piece->imageRange.toString();
        m_linkRangeStrings << piece->outRangeStrings;
    }

    if (!text.isEmpty()) {
        QTextCharFormat plain;
        plain.setFont(font());
        plain.setForeground(m_textColor);
        // The text colour goes on before the link colour. The other way round, a link at the very
        // start would lose its colour again.
        linkLabelMerge(*storage, 0, linkLabelFirstRunEnd(*storage), plain);
        QTextCharFormat link;
        link.setFont(font());
        link.setForeground(m_linkTextColor);
        for (const QString &rangeText : std::as_const(m_linkRangeStrings)) {
            const XXLinkRange range = XXLinkRange::fromString(rangeText);
            linkLabelMerge(*storage, range.location, range.length, link);
        }
    }
    storage->setTextWidth(layoutWidth(width()));
    m_textStorage = std::move(storage);
    m_builtLineBreakMode = m_labelLineBreakMode;
    // Connected after the colouring above, so the label's own styling does not count as a change.
    // m_textStorageChanged then tells setText about later edits, such as a selection highlight.
    watchTextStorage();
    // The old selection pointed into the replaced text and means nothing in the new one.
    m_selectedRange = {};
    update();
}

void XXLinkLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // The document does not follow the widget by itself; without this the lines would stay wrapped
    // for the old width.
    m_textStorage->setTextWidth(layoutWidth(width()));
}

// Centres the text vertically: a label 60 high with text 40 high starts drawing at 10. Text taller
// than the label gives a negative offset and is cut equally at top and bottom.
double XXLinkLabel::drawingOffsetY() const { return (height() - m_textStorage->size().height()) / 2.0; }

void XXLinkLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.translate(0, drawingOffsetY());
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, m_textColor);
    m_textStorage->documentLayout()->draw(&painter, context);
    for (const XXLinkLabel::LoweredImage &image : loweredImages())
        painter.drawImage(image.rect, image.image);
}

QList<XXLinkLabel::LoweredImage> XXLinkLabel::loweredImages() const
{
    QList<LoweredImage> images;
    for (QTextBlock block = m_textStorage->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Pictures that came in through setAttributedText lack this property; the document
            // layout draws them itself.
            if (!format.isImageFormat() || !format.boolProperty(kLoweredImageProperty))
                continue;
            const QTextImageFormat imageFormat = format.toImageFormat();
            const int at = fragment.position() - block.position();
            const QTextLine line = layout->lineForTextPosition(at);
            if (!line.isValid())
                continue;
            // For a height of 20 on a line with an ascent of 16, the top is 16 - 20 + 3 = -1 from
            // the line's top, and the bottom hangs 3 below the baseline.
            const double h = imageFormat.height();
            const QPointF origin = layout->position();
            // Bottom on the baseline, then 0.15 of its height lower.
            const QRectF rect(origin.x() + line.cursorToX(at), origin.y() + line.y() + line.ascent() - h + 0.15 * h,
                              imageFormat.width(), h);
            const QVariant real = m_textStorage->resource(QTextDocument::ImageResource,
                                                          QUrl(imageFormat.name() + QLatin1String(kLoweredSuffix)));
            images.append({rect, real.value<QImage>()});
        }
    }
    return images;
}

qint64 XXLinkLabel::glyphIndexAt(const QPointF &textPoint) const
{
    for (QTextBlock block = m_textStorage->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        const QPointF origin = layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QRectF lineRect(origin.x() + line.x(), origin.y() + line.y(), line.naturalTextWidth(), line.height());
            // The lower edge is excluded, so a point on the border of two lines belongs to the
            // lower one.
            if (textPoint.y() < lineRect.top() || textPoint.y() >= lineRect.bottom())
                continue;
            if (textPoint.x() < lineRect.left() || textPoint.x() >= lineRect.right())
                return -1; // beside the line's text
            // CursorOnCharacter gives the character under the point. The default would give the
            // nearest gap between characters, and a tap on the right half of a link's last
            // character would miss the link.
            const int cursor = line.xToCursor(textPoint.x() - origin.x(), QTextLine::CursorOnCharacter);
            // The layout counts from the start of its block; adding the block's position gives the
            // index in the whole text.
            return block.position() + cursor;
        }
    }
    return -1;
}

XXLinkRange XXLinkLabel::linkRangeAtLocation(const QPointF &point) const
{
    if (m_textStorage->isEmpty())
        return {};
    // Undoes the shift applied in paintEvent: with an offset of 10, a press at y 15 lies at y 5 of
    // the text.
    const qint64 index = glyphIndexAt(point - QPointF(0, drawingOffsetY()));
    if (index < 0)
        return {};
    for (const QString &rangeText : m_linkRangeStrings) {
        const XXLinkRange range = XXLinkRange::fromString(rangeText);
        if (range.contains(index))
            return range;
    }
    return {};
}

QPointF XXLinkLabel::pointForCharacterAt(qint64 index) const
{
    const double dy = drawingOffsetY(); // also lays the text out
    const QTextBlock block = m_textStorage->findBlock(int(index));
    if (!block.isValid() || !block.layout())
        return {};
    const QTextLayout *layout = block.layout();
    const int inBlock = int(index - block.position());
    const QTextLine line = layout->lineForTextPosition(inBlock);
    if (!line.isValid())
        return {};
    // The centre lies halfway between the character's two edges, so edges at 12 and 20 give 16.
    // The result is in label coordinates, as linkRangeAtLocation expects them.
    const double left = line.cursorToX(inBlock);
    const double right = line.cursorToX(inBlock + 1);
    const QPointF origin = layout->position();
    return {origin.x() + (left + right) / 2.0, origin.y() + line.y() + line.height() / 2.0 + dy};
}

void XXLinkLabel::modifySelectedAttribute(bool isSelected)
{
    if (m_selectedRange.isNone())
        return;
    // A copy, because deselecting clears m_selectedRange before the merge below needs the range.
    const XXLinkRange range = m_selectedRange;
    QTextCharFormat format;
    format.setForeground(m_linkTextColor);
    if (range.length != 0) {
        if (isSelected) {
            format.setBackground(m_selectedBackgroudColor);
        } else {
            // A merge cannot remove a property, so the highlight is overwritten with a transparent
            // background.
            format.setBackground(Qt::transparent);
            m_selectedRange = {};
        }
    }
    linkLabelMerge(*m_textStorage, range.location, range.length, format);
    update();
}

void XXLinkLabel::startLongPressClock()
{
    m_count = 0;
    m_timer->start();
    longPressTick(); // the clock also fires at once
}

void XXLinkLabel::stopLongPressClock() { m_timer->stop(); }

void XXLinkLabel::longPressTick()
{
    // Each tick counts as a tenth of a second. This step and the timer's interval kLongPressTickMs
    // belong together: changing one alone changes how long a press must last.
    m_count += 0.1;
    if (m_count < kLongPressSeconds)
        return;
    // The handlers called below may change the selection, so the comparison uses a copy. Long
    // presses are reported for replaced addresses; image ranges and pattern matches find no entry
    // here.
    const XXLinkRange selected = m_selectedRange;
    const QString selectedText = selected.toString();
    bool matched = false;
    for (const XXLinkLabelModelPtr &piece : std::as_const(m_messageModels)) {
        if (!piece || selected.isNone())
            continue;
        for (const QString &rangeText : std::as_const(piece->outRangeStrings)) {
            if (rangeText != selectedText)
                continue;
            const QString url = piece->outRangeLinkUrls.value(rangeText);
            // A handler may delete the label. The guarded pointer shows that, and the method then
            // returns without touching another member.
            QPointer<XXLinkLabel> self(this);
            if (linkLabelHas(m_delegate, "labelLinkLongPressLinkInfo(XXLinkLabelModel*,QString)"))
                QMetaObject::invokeMethod(m_delegate, "labelLinkLongPressLinkInfo", Qt::DirectConnection,
                                          Q_ARG(XXLinkLabelModel *, piece.get()), Q_ARG(QString, url));
            if (self && linkLongPressBlock)
                linkLongPressBlock(piece.get(), url);
            if (!self)
                return;
            matched = true;
        }
    }
    if (matched) {
        // Dropping the selection keeps the release that follows from reporting the same address
        // again as a click; handleTouchEnded then takes its branch for no link.
        modifySelectedAttribute(false);
        m_selectedRange = {};
    }
    // Reached once the press has lasted long enough, whether or not a link matched, so one hold is
    // reported at most once.
    stopLongPressClock();
}

void XXLinkLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    startLongPressClock();
    // The range must be stored before the highlight, since modifySelectedAttribute works on
    // m_selectedRange and does nothing when it is none.
    m_selectedRange = linkRangeAtLocation(event->position());
    modifySelectedAttribute(true);
}

void XXLinkLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    // Any movement starts the count again, so a long press needs the pointer to rest.
    stopLongPressClock();
    startLongPressClock();
    const XXLinkRange range = linkRangeAtLocation(event->position());
    if (!range.isNone()) {
        if (range == m_selectedRange)
            return;
        // The old link is cleared while m_selectedRange still names it; storing the new range
        // first would leave the old highlight in place.
        modifySelectedAttribute(false);
        m_selectedRange = range;
        modifySelectedAttribute(true);
    } else {
        // Leaving the link drops the selection, so letting go there counts as a click on the label
        // itself.
        modifySelectedAttribute(false);
    }
}

void XXLinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    stopLongPressClock();
    // A short pause after each touch: a second touch right after a tap reaches what lies
    // under the label, not the label.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QPointer<XXLinkLabel> self(this);
    QTimer::singleShot(kTouchPauseMs, this, [self] {
        if (self)
            self->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    });
    // Comes last, as a handler run from here may delete the label.
    handleTouchEnded();
}

void XXLinkLabel::handleTouchEnded()
{
    QPointer<XXLinkLabel> self(this);
    if (m_selectedRange.isNone()) {
        if (linkLabelHas(m_delegate, "labelClickedWithExtend(QVariant)"))
            QMetaObject::invokeMethod(m_delegate, "labelClickedWithExtend", Qt::DirectConnection, Q_ARG(QVariant, extend));
        if (self && labelClickedBlock)
            labelClickedBlock(extend);
        return;
    }
    const XXLinkRange selected = m_selectedRange;
    const QString selectedText = selected.toString();
    for (const XXLinkLabelModelPtr &piece : std::as_const(m_messageModels)) {
        if (!piece)
            continue;
        // The picture and its message act as one link. Each branch returns after its report, so
        // one touch is reported as one kind of click.
        if (piece->imageRange == selected) {
            if (linkLabelHas(m_delegate, "labelImageClickLinkInfo(XXLinkLabelModel*)"))
                QMetaObject::invokeMethod(m_delegate, "labelImageClickLinkInfo", Qt::DirectConnection,
                                          Q_ARG(XXLinkLabelModel *, piece.get()));
            if (self && imageClickBlock)
                imageClickBlock(piece.get());
            if (self)
                modifySelectedAttribute(false);
            return;
        }
        for (const QString &rangeText : std::as_const(piece->outRangeStrings)) {
            if (rangeText != selectedText)
                continue;
            const QString url = piece->outRangeLinkUrls.value(rangeText);
            if (linkLabelHas(m_delegate, "labelLinkClickLinkInfo(XXLinkLabelModel*,QString)"))
                QMetaObject::invokeMethod(m_delegate, "labelLinkClickLinkInfo", Qt::DirectConnection,
                                          Q_ARG(XXLinkLabelModel *, piece.get()), Q_ARG(QString, url));
            if (self && linkClickBlock)
                linkClickBlock(piece.get(), url);
            if (self)
                modifySelectedAttribute(false);
            return;
        }
    }
    // No piece owns this range, so it came from a pattern, and the receiver gets the matched text
    // itself.
    const QString clicked = m_textStorage->toRawText().mid(selected.location, selected.length);
    if (linkLabelHas(m_delegate, "labelRegularLinkClickWithclickedString(QString)"))
        QMetaObject::invokeMethod(m_delegate, "labelRegularLinkClickWithclickedString", Qt::DirectConnection,
                                  Q_ARG(QString, clicked));
    if (self && regularLinkClickBlock)
        regularLinkClickBlock(clicked);
    if (self)
        modifySelectedAttribute(false);
}

void XXLinkLabel::touchesCancelled()
{
    // Ends the touch without reporting a click; the clock and the highlight are cleared as after a
    // release.
    m_pressed = false;
    stopLongPressClock();
    modifySelectedAttribute(false);
}

void XXLinkLabel::hideEvent(QHideEvent *event)
{
    // The release may not reach a hidden label, so a press in progress is ended here; otherwise
    // its clock could still report a long press.
    if (m_pressed)
        touchesCancelled();
    QLabel::hideEvent(event);
}

#include "moc_XXLinkLabel.cpp"
