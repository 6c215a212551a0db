/*
 * Extends a plain-text editor with two uses: a read-only text with tappable links, and an input
 * field with limits on what may be entered. For links, setAttributedString records where each link
 * lies, and a tap is compared with rectangles computed from those ranges. For input, the key,
 * paste and input method handlers describe each edit as a range and a replacement and ask textView
 * before it happens; textViewDidChange then trims, resizes and notifies. The delegate is optional
 * throughout, and m_composing suspends the length limit while an input method is composing.
 */
#include "AMConfiGurableTextView.h"

#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "AMLoginStyle.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

QFont systemFont(int size)
{
    QFont font(UIFont_PZ::systemFontFamily());
    font.setPixelSize(size);
    return font;
}

// Attributes that are not set stay out of the format, so the text falls back to the document's
// defaults for them.
QTextCharFormat charFormatOf(const AMTextAttributes &attributes)
{
    QTextCharFormat format;
    if (attributes.font)
        format.setFont(*attributes.font);
    if (attributes.foregroundColor)
        format.setForeground(*attributes.foregroundColor);
    return format;
}

QTextBlockFormat blockFormatOf(const AMTextAttributes &attributes)
{
    QTextBlockFormat format;
    format.setLineHeight(attributes.lineSpacing, QTextBlockFormat::LineDistanceHeight);
    format.setLeftMargin(attributes.headIndent);
    // Qt measures the text indent from the left margin, so the head indent is subtracted: a head
    // indent of 10 and a first-line indent of 30 give margin 10 and indent 20, and the first line
    // starts at 30.
    format.setTextIndent(attributes.firstLineHeadIndent - attributes.headIndent);
    // A negative tail indent is a distance from the right edge, so -12 becomes a right margin of
    // 12; zero or more gives no margin.
    format.setRightMargin(attributes.tailIndent < 0 ? -attributes.tailIndent : 0);
    format.setAlignment(attributes.alignment);
    return format;
}

// The first `units` UTF-16 units of `text`, one less when the cut would split a surrogate pair.
QString cutWithoutSplitting(const QString &text, qsizetype units)
{
    if (units <= 0)
        return QString();
    if (units >= text.size())
        return text;
    // With two letters and an emoji stored as a surrogate pair, a cut at 3 falls between the
    // halves and moves back to 2, leaving the letters alone.
    if (text.at(units - 1).isHighSurrogate())
        --units;
    return text.left(units);
}

// The first `units` units, extended to the end of the composed character sequence the cut
// would otherwise split.
QString cutToSequenceEnd(const QString &text, qsizetype units)
{
    if (units >= text.size())
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(units);
    // This cut rounds up, so the result can be longer than asked: two letters and a surrogate pair
    // cut at 3 keep all 4 units.
    if (!finder.isAtBoundary())
        units = finder.toNextBoundary();
    return text.left(units < 0 ? text.size() : units);
}

// The location is limited first, because the room left for the length depends on it. For size 5,
// {3, 9} becomes {3, 2} and {8, 1} becomes {5, 0}.
QNString::Range clipped(const QNString::Range &range, qsizetype size)
{
    QNString::Range r = range;
    r.location = std::clamp<qsizetype>(r.location, 0, size);
    r.length = std::clamp<qsizetype>(r.length, 0, size - r.location);
    return r;
}

} // namespace

AMConfiGurableTextView::AMConfiGurableTextView(const QRectF &frame, QWidget *parent)
    : QTextEdit(parent)
{
    setUp(frame);
}

AMConfiGurableTextView::AMConfiGurableTextView(const QRectF &frame, bool supportAttributed, QWidget *parent)
    : QTextEdit(parent)
    , m_supportAttributed(supportAttributed)
{
    setUp(frame);
}

void AMConfiGurableTextView::setUp(const QRectF &frame)
{
    // The initial height is kept as the lower bound for the dynamic height in textViewDidChange.
    m_minHeight = frame.height();
    setGeometry(frame.toRect());
    setFont(systemFont(15));
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins(0, 0, 0, 0);
    document()->setDocumentMargin(0);
    setAutoFillBackground(true);
    viewport()->setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setReadOnly(true);
    // setReadOnly(true) by itself leaves text selectable with the mouse, so the flags are cleared
    // after it, not before.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAcceptRichText(false);
    placeholderLabel()->lower();
    connect(this, &QTextEdit::selectionChanged, this, [this] {
        if (m_delegate)
            m_delegate->textViewDidChangeSelection(this);
    });
}

// Created on first use as a child of the viewport, which owns it. It is as wide as the screen and
// ignores the mouse, so clicks on the placeholder reach the editor.
QLabel *AMConfiGurableTextView::placeholderLabel()
{
    if (!m_placeholderLabel) {
        m_placeholderLabel = new QLabel(QStringLiteral("请输入"), viewport());
        m_placeholderLabel->setGeometry(QRectF(8, 2, UIScreen_PZ::width(), 30).toRect());
        m_placeholderLabel->setAutoFillBackground(true);
        QPalette pal = m_placeholderLabel->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, AMLoginStyle::kPlaceholderColor);
        m_placeholderLabel->setPalette(pal);
        m_placeholderLabel->setFont(systemFont(15));
        m_placeholderLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    return m_placeholderLabel;
}

// Also decides how the mouse is handled: a read-only view with link support treats clicks as link
// taps, while an editable one leaves them to QTextEdit.
void AMConfiGurableTextView::setEditable(bool editable)
{
    setReadOnly(!editable);
    setTextInteractionFlags(editable ? Qt::TextEditorInteraction : Qt::NoTextInteraction);
}

// Works in two passes: the link ranges are found in the final string, then the document is filled
// and formatted. The whole text gets the body format and the links are formatted over it; in the
// reverse order the body would wipe out the link style.
void AMConfiGurableTextView::setAttributedString(const QString &text)
{
    placeholderLabel()->setVisible(text.isEmpty());

    QString shown = text;
    QFont linkFont = systemFont(12);
    if (m_attributeDic && m_attributeDic->font)
        linkFont = *m_attributeDic->font;

    QList<QPair<QString, QNString::Range>> ranges;
    for (const auto &[link, url] : std::as_const(m_selectedStrUrlDic)) {
        Q_UNUSED(url)
        if (link.isEmpty())
            continue;
        // A link missing from the text is added at its end: "同意" with the link "《协议》" becomes
        // "同意《协议》" with range {2, 4}. If a link occurs several times, the first occurrence is the
        // one that counts.
        if (!shown.contains(link))
            shown.append(link);
        const QNString::Range range{shown.indexOf(link), link.size()};
        m_selectedStrRangeDic.insert(link, range);
        ranges.append({link, range});
    }

    setPlainText(shown);
    QTextCursor cursor(document());
    if (m_attributeDic) {
        cursor.select(QTextCursor::Document);
        cursor.setCharFormat(charFormatOf(*m_attributeDic));
        cursor.setBlockFormat(blockFormatOf(*m_attributeDic));
    }
    for (const auto &[link, range] : std::as_const(ranges)) {
        Q_UNUSED(link)
        cursor.setPosition(int(range.location));
        // The plain move above drops the old selection and KeepAnchor extends the new one, so
        // range {5, 6} selects positions 5 to 11.
        cursor.setPosition(int(range.location + range.length), QTextCursor::KeepAnchor);
        if (m_selectedAttributeDic) {
            cursor.setCharFormat(charFormatOf(*m_selectedAttributeDic));
        } else {
            QTextCharFormat format;
            format.setFont(linkFont);
            format.setForeground(UIColor_PZ::shex(AMLoginStyle::kLinkHex));
            cursor.setCharFormat(format);
        }
    }
    m_attributedString = shown;
    // Rectangles cached for the previous text no longer fit; the next call of linksArray computes
    // them again.
    m_linksArray.reset();
}

// Returns one rectangle for each laid-out line the range touches, in the coordinates of this view,
// so a link that wraps yields several. An empty range yields none.
QList<QRectF> AMConfiGurableTextView::rectsForRange(const QNString::Range &range) const
{
    QList<QRectF> rects;
    QTextDocument *doc = document();
    // The document follows the view's width; a view not yet shown has had no resize pass.
    if (lineWrapMode() == QTextEdit::WidgetWidth && doc->textWidth() != double(width()))
        doc->setTextWidth(width());
    QAbstractTextDocumentLayout *docLayout = doc->documentLayout();
    const qsizetype start = range.location;
    const qsizetype end = range.location + range.length;
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (QTextBlock block = doc->findBlock(int(start)); block.isValid() && block.position() < end;
         block = block.next()) {
        const QRectF blockRect = docLayout->blockBoundingRect(block);
        QTextLayout *layout = block.layout();
        if (!layout)
            continue;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qsizetype lineStart = block.position() + line.textStart();
            const qsizetype lineEnd = lineStart + line.textLength();
            const qsizetype from = std::max(start, lineStart);
            const qsizetype to = std::min(end, lineEnd);
            if (from >= to)
                continue;
            const double x1 = line.cursorToX(int(from - block.position()));
            const double x2 = line.cursorToX(int(to - block.position()));
            // In right-to-left text the end can lie left of the start, so the smaller x and the
            // absolute width are used.
            QRectF rect(std::min(x1, x2), line.y(), std::abs(x2 - x1), line.height());
            // Moves the rectangle from block to document coordinates, takes off the scroll offset
            // and adds the viewport's position. mouseReleaseEvent converts its point to the same
            // system.
            rect.translate(blockRect.topLeft() - scroll + viewport()->pos());
            rects.append(rect);
        }
    }
    return rects;
}

const QList<AMConfiGurableLinkVO> &AMConfiGurableTextView::linksArray()
{
    // Computed on demand and cached, as it needs a finished text and layout. The returned
    // reference points into the cache, so it must not be held across setAttributedString.
    if (!m_linksArray) {
        QList<AMConfiGurableLinkVO> links;
        for (const auto &[text, url] : std::as_const(m_selectedStrUrlDic)) {
            Q_UNUSED(url)
            if (text.isEmpty() || !m_selectedStrRangeDic.contains(text))
                continue;
            AMConfiGurableLinkVO link{text, m_selectedStrRangeDic.value(text), {}};
            for (const QRectF &rect : rectsForRange(link.range)) {
                if (rect.width() > 0 && rect.height() > 0)
                    link.rectsArray.append(rect);
            }
            links.append(link);
        }
        m_linksArray = links;
    }
    return *m_linksArray;
}

std::optional<AMConfiGurableLinkVO> AMConfiGurableTextView::touchingLinkWithPoint(const QPointF &point)
{
    std::optional<AMConfiGurableLinkVO> hit;
    for (const AMConfiGurableLinkVO &link : linksArray()) {
        for (const QRectF &rect : link.rectsArray) {
            // The search goes on after a match, so the later link wins where rectangles overlap.
            if (rect.contains(point))
                hit = link;
        }
    }
    return hit;
}

void AMConfiGurableTextView::textViewDidTouched(const QPointF &point)
{
    const auto link = touchingLinkWithPoint(point);
    if (!link || m_selectedStrUrlDic.isEmpty())
        return;
    QString url;
    // If the table lists the same text twice, the first address is used.
    for (const auto &[text, address] : std::as_const(m_selectedStrUrlDic)) {
        if (text == link->text) {
            url = address;
            break;
        }
    }
    if (m_delegate)
        m_delegate->titleDidClickedString(link->text, url);
}

void AMConfiGurableTextView::mousePressEvent(QMouseEvent *event)
{
    m_pressPoint = event->position();
    if (m_supportAttributed && isReadOnly()) {
        event->accept();
        return;
    }
    QTextEdit::mousePressEvent(event);
}

void AMConfiGurableTextView::mouseReleaseEvent(QMouseEvent *event)
{
    // Movement is measured as the sum of both axes: 6 across and 4 down makes 10 and still counts
    // as a tap, 6 and 5 does not. Mouse positions arrive relative to the viewport, hence the
    // offset added before the link search.
    if (m_supportAttributed && isReadOnly()) {
        event->accept();
        // A tap, not a drag: the finger stayed where it went down.
        if ((event->position() - m_pressPoint).manhattanLength() <= 10)
            textViewDidTouched(event->position() + viewport()->pos());
        return;
    }
    QTextEdit::mouseReleaseEvent(event);
}

// Goes through the text one grapheme at a time, so a surrogate pair or a character with its
// combining mark is judged as a unit.
bool AMConfiGurableTextView::stringContainsEmoji(const QString &text)
{
    bool result = false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = finder.toNextBoundary();
        // If the finder reports no further boundary, the rest is taken as the last sequence, which
        // guarantees that the loop ends.
        if (end <= start)
            end = text.size();
        const QStringView sequence = QStringView(text).mid(start, end - start);
        const char16_t first = sequence.at(0).unicode();
        if (first >= 0xD800 && first <= 0xDBFF && sequence.size() >= 2) {
            const char16_t low = sequence.at(1).unicode();
            // Joins the surrogate halves into a code point: D83D and DE00 give 0x3D * 0x400 +
            // 0x200 + 0x10000 = 0x1F600, which lies in the tested range.
            const uint codePoint = (uint(first) - 0xD800) * 0x400 + (uint(low) - 0xDC00) + 0x10000;
            if (codePoint >= 0x1D000 && codePoint <= 0x1F77F)
                result = true;
        } else if (sequence.size() >= 2) {
            // U+20E3 is the enclosing keycap mark, so a digit followed directly by it counts.
            if (sequence.at(1).unicode() == 0x20E3)
                result = true;
        } else if (first >= 0x2100 && first <= 0x27FF) {
            result = !((first >= 0x278B && first <= 0x2792) || first == 0x263B);
        } else if ((first >= 0x2B05 && first <= 0x2B07) || (first >= 0x2934 && first <= 0x2935)
                   || (first >= 0x3297 && first <= 0x3299) || first == 0x00A9 || first == 0x00AE || first == 0x303D
                   || first == 0x3030 || first == 0x2B55 || first == 0x2B1C || first == 0x2B1B || first == 0x2B50) {
            result = true;
        }
        start = end;
    }
    return result;
}

// Edits the document directly, without asking textView again, and leaves the cursor behind the
// inserted text. The range must lie inside the document.
void AMConfiGurableTextView::replaceRange(const QNString::Range &range, const QString &text)
{
    QTextCursor cursor(document());
    cursor.setPosition(int(range.location));
    cursor.setPosition(int(range.location + range.length), QTextCursor::KeepAnchor);
    cursor.insertText(text);
    setTextCursor(cursor);
}

// True tells the caller to carry out the edit itself. False means that the edit was refused or
// that replaceRange has already applied a shortened form of it, so the caller must not insert
// anything more.
bool AMConfiGurableTextView::textView(AMConfiGurableTextView *, const QNString::Range &editedRange, const QString &text)
{
    if (m_banBlank && text == QStringLiteral(" "))
        return false;
    // The desktop has no emoji keyboard whose input mode could be asked; the text test decides.
    if (m_banEmoji && stringContainsEmoji(text))
        return false;
    // A line break has its own path and skips the length check below; textViewDidChange trims the
    // text afterwards if needed. Focus is given up even when the break itself is then banned. Of
    // the delegate's two answers, the first one given decides.
    if (text == QStringLiteral("\n")) {
        if (m_returnShouldResign)
            clearFocus();
        if (m_banLineFeed)
            return false;
        if (m_delegate) {
            if (const auto answer = m_delegate->textViewShouldReturn(this))
                return *answer;
            if (const auto answer = m_delegate->textView(this, editedRange, text))
                return *answer;
        }
        return true;
    }
    if (m_maxLength == -1)
        return true;

    const QString current = toPlainText();
    const QNString::Range range = clipped(editedRange, current.size());
    const qsizetype kept = current.size() - range.length;
    // An insertion longer than the whole limit is treated as a paste and loses its spaces. With
    // limit 5, "12 34 5" becomes "12345" and fits an empty field.
    const bool paste = text.size() > m_maxLength;
    if (!paste && current.size() + text.size() <= m_maxLength)
        return true;

    QString insertion = text;
    if (paste)
        insertion.remove(QLatin1Char(' '));
    // Counts the selection as gone: with limit 10, a full field with 3 characters selected keeps
    // 7, so 2 new ones are accepted.
    if (kept + insertion.size() <= m_maxLength) {
        if (!paste)
            return true;
        replaceRange(range, insertion);
        return false;
    }
    // During composition the text may exceed the limit for now, since cutting it would disturb the
    // input method; textViewDidChange leaves it alone for the same reason.
    if (!paste && m_composing) {
        if (m_delegate) {
            if (const auto answer = m_delegate->textView(this, range, text))
                return *answer;
        }
        return true;
    }
    // The edit lands where the user made it; only the inserted text is cut to what still fits,
    // so nothing typed earlier is lost or moved.
    insertion = cutWithoutSplitting(insertion, m_maxLength - kept);
    // With limit 10 and 8 characters kept, "abcd" goes in as "ab". When no room is left the
    // insertion is empty and the document, including any selection, stays as it is.
    if (!insertion.isEmpty())
        replaceRange(range, insertion);
    return false;
}

// The input handlers call this after they have seen the text change. Trimming comes first, so the
// height, the placeholder and the delegate all work with the final text.
void AMConfiGurableTextView::textViewDidChange(AMConfiGurableTextView *)
{
    const QString text = toPlainText();
    if (!m_composing && m_maxLength != -1 && text.size() > m_maxLength) {
        const QString cut = cutToSequenceEnd(text, m_maxLength);
        // The cut keeps a composed sequence whole, so text slightly over the limit can come back
        // unchanged, and then nothing is removed.
        if (cut != text) {
            QTextCursor cursor(document());
            cursor.setPosition(int(cut.size()));
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            setTextCursor(cursor);
        }
    }
    if (m_dynamicHeight) {
        const QString now = toPlainText();
        const QRectF measured = QFontMetricsF(font()).boundingRect(QRectF(0, 0, width() - 10, 1e6),
                                                                   Qt::TextWordWrap, now);
        // The height never falls below the initial one: with a minimum of 30, a measured 41.2
        // gives 42 and a measured 18 gives 30.
        const double h = measured.height() > m_minHeight ? measured.height() : m_minHeight;
        setGeometry(x(), y(), width(), int(std::ceil(h)));
    }
    placeholderLabel()->setVisible(toPlainText().isEmpty());
    if (m_delegate)
        m_delegate->textViewDidChange(this);
}

// Works out what the key would replace before QTextEdit acts on it, so that textView can judge the
// edit. Keys that produce no printable text, such as the arrows, go straight to QTextEdit.
void AMConfiGurableTextView::keyPressEvent(QKeyEvent *event)
{
    if (isReadOnly()) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    const QTextCursor cursor = textCursor();
    QNString::Range range{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    QString replacement;
    const QString plain = toPlainText();
    if (event->key() == Qt::Key_Backspace) {
        if (range.length == 0 && range.location > 0) {
            // With a letter and a surrogate pair before the cursor at 3, Backspace is described as
            // {1, 2}, so both halves go together.
            const bool pair = range.location >= 2 && plain.at(range.location - 1).isLowSurrogate()
                              && plain.at(range.location - 2).isHighSurrogate();
            range.length = pair ? 2 : 1;
            range.location -= range.length;
        }
    } else if (event->key() == Qt::Key_Delete) {
        if (range.length == 0 && range.location < plain.size())
            range.length = (plain.at(range.location).isHighSurrogate() && range.location + 1 < plain.size()) ? 2 : 1;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        replacement = QStringLiteral("\n");
    } else if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        replacement = event->text();
    } else {
        QTextEdit::keyPressEvent(event);
        return;
    }
    const QString before = toPlainText();
    if (textView(this, range, replacement))
        QTextEdit::keyPressEvent(event);
    else
        event->accept();
    // The text is compared instead of relying on the answer, because textView can return false and
    // still have changed the document.
    if (toPlainText() != before)
        textViewDidChange(this);
}

// QTextEdit sends pasted and dropped content through here. Only its plain text is used, and the
// limits apply to it as they do to typing.
void AMConfiGurableTextView::insertFromMimeData(const QMimeData *source)
{
    if (isReadOnly() || !source || !source->hasText())
        return;
    const QTextCursor cursor = textCursor();
    const QNString::Range range{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
    const QString text = source->text();
    const QString before = toPlainText();
    if (textView(this, range, text)) {
        QTextCursor c = textCursor();
        c.insertText(text);
        setTextCursor(c);
    }
    if (toPlainText() != before)
        textViewDidChange(this);
}

void AMConfiGurableTextView::inputMethodEvent(QInputMethodEvent *event)
{
    if (isReadOnly()) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    // Set before textView and textViewDidChange run, as both read it. A commit that ends the
    // composition has no preedit text, so the limit applies to it again.
    m_composing = !event->preeditString().isEmpty();
    const QString before = toPlainText();
    const QString commit = event->commitString();
    if (!commit.isEmpty()) {
        const QTextCursor cursor = textCursor();
        const QNString::Range range{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
        if (!textView(this, range, commit)) {
            // The commit was refused or already inserted in shortened form, so only the preedit
            // part is passed on; the full event would insert the text a second time. With limit 5
            // and 4 characters present, committing "你好" leaves just "你".
            QInputMethodEvent stripped(event->preeditString(), event->attributes());
            QTextEdit::inputMethodEvent(&stripped);
            if (toPlainText() != before)
                textViewDidChange(this);
            return;
        }
    }
    QTextEdit::inputMethodEvent(event);
    if (toPlainText() != before)
        textViewDidChange(this);
}

void AMConfiGurableTextView::focusInEvent(QFocusEvent *event)
{
    if (!isReadOnly() && m_delegate) {
        // Only an explicit false refuses the focus; a delegate that gives no answer lets editing
        // begin.
        if (const auto answer = m_delegate->textViewShouldBeginEditing(this); answer && !*answer) {
            clearFocus();
            return;
        }
    }
    QTextEdit::focusInEvent(event);
    if (!isReadOnly()) {
        // While editing, the filter sees mouse presses in the whole application, which eventFilter
        // needs to notice a click elsewhere. focusOutEvent removes it.
        qApp->installEventFilter(this);
        if (m_delegate)
            m_delegate->textViewDidBeginEditing(this);
    }
}

bool AMConfiGurableTextView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress && hasFocus()) {
        auto *target = qobject_cast<QWidget *>(watched);
        // A press outside this view and its children ends editing. It is not swallowed here, so
        // the clicked widget still receives it.
        if (target && target != this && !isAncestorOf(target))
            clearFocus();
    }
    return QTextEdit::eventFilter(watched, event);
}

void AMConfiGurableTextView::focusOutEvent(QFocusEvent *event)
{
    // Removed without checking for read-only, since the view may have been made read-only while it
    // had the focus.
    qApp->removeEventFilter(this);
    QTextEdit::focusOutEvent(event);
    if (!isReadOnly() && m_delegate)
        m_delegate->textViewDidEndEditing(this);
}

#include "moc_AMConfiGurableTextView.cpp"
