/*
 * Holds a remark in a text view whose height drives the height of its table row. Each text change
 * passes through textViewDidChange to handleInputText, which cuts what exceeds the limit,
 * remembers the result and compares the fitted height with the last one. A new height is stored
 * first, then the views are laid out, and last the enclosing table is asked to measure again,
 * since cellHeight answers from the stored value. The composing and cutting flags keep unfinished
 * or self-made changes out of that path.
 */
#include "ECNormalInputNotesCell.h"

#include "ECRechargeStyle.h"
#include "QNSVP.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace RCStyle = ECRechargeStyle;

namespace {
constexpr int kRcNotesTitleWidth = 40;
constexpr int kRcNotesVertical = 10;
constexpr int kRcNotesMinText = 30;
} // namespace

ECNormalInputNotesCell::ECNormalInputNotesCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    RCStyle::paint(this, RCStyle::hex(RCStyle::kSelectedTitleHex));
    QWidget *content = contentView();
    RCStyle::paint(content, RCStyle::hex(RCStyle::kSelectedTitleHex));

    m_leftTitleLabel = new QLabel(QStringLiteral("备注"), content);
    m_leftTitleLabel->setFont(RCStyle::systemFont(15));
    RCStyle::setTextColor(m_leftTitleLabel, RCStyle::hex(RCStyle::kTextHex));

    m_inputView = new QTextEdit(content);
    // Plain text keeps string indexes and document positions in step, which the cut in
    // handleInputText relies on.
    m_inputView->setAcceptRichText(false);
    m_inputView->setFrameShape(QFrame::NoFrame);
    // The row grows instead of scrolling, and without a bar the viewport width used for measuring
    // stays steady.
    m_inputView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inputView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inputView->setLineWrapMode(QTextEdit::WidgetWidth);
    m_inputView->setFont(RCStyle::systemFont(15));
    // This margin is part of the document size, so fittedHeight already includes 4 above and 4
    // below the lines.
    m_inputView->document()->setDocumentMargin(4);
    QPalette inputPalette = m_inputView->palette();
    inputPalette.setColor(QPalette::Base, Qt::transparent);
    inputPalette.setColor(QPalette::Text, RCStyle::hex(RCStyle::kTextHex));
    m_inputView->setPalette(inputPalette);
    m_inputView->viewport()->setAutoFillBackground(false);
    // Set as the document's default, the alignment also holds for new paragraphs and after the
    // text is emptied.
    QTextOption option = m_inputView->document()->defaultTextOption();
    option.setAlignment(Qt::AlignRight);
    m_inputView->document()->setDefaultTextOption(option);
    m_inputView->installEventFilter(this);

    m_placeholderLabel = new QLabel(QStringLiteral("请输入备注"), content);
    m_placeholderLabel->setFont(RCStyle::systemFont(15));
    m_placeholderLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The label lies over the text view, so clicks must fall through it to reach the editor.
    m_placeholderLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    RCStyle::setTextColor(m_placeholderLabel, RCStyle::hex(RCStyle::kPlaceholderHex));

    // Connected last, because the slot uses the placeholder, which has to exist by then.
    connect(m_inputView, &QTextEdit::textChanged, this, &ECNormalInputNotesCell::textViewDidChange);
}

ECNormalInputNotesCell::~ECNormalInputNotesCell()
{
    // The text view may lose the focus while the widgets are torn down: no end of editing then.
    m_inputView->removeEventFilter(this);
    // The text view outlives this body, and a late textChanged must not reach a cell that is
    // already being destroyed.
    m_inputView->disconnect(this);
}

ECNormalInputNotesCell *ECNormalInputNotesCell::cellFromTableView(QNTableView *tableView)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECNormalInputNotesCell>(tableView);
    cell->setPreservesSuperviewLayoutMargins(false);
    cell->setSeparatorInset(QMargins(RCStyle::kSide, 0, RCStyle::kSide, 0));
    cell->setLayoutMargins(QMargins());
    return cell;
}

QNTableView *ECNormalInputNotesCell::tableView() const
{
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (auto *table = qobject_cast<QNTableView *>(up))
            return table;
    }
    return nullptr;
}

double ECNormalInputNotesCell::cellHeight() const
{
    // With the smallest text height of 30 this gives 50, which is also the answer before anything
    // has been typed.
    return m_textHeight + 2 * kRcNotesVertical;
}

// Counts the excess back from the end of the insertion, so older text on both sides survives. With
// limit 50, 5 units inserted at 10 into 48 give 53: the excess is 3, the insertion ends at 15, and
// the result is {12, 3}. The first two inserted units stay.
std::pair<qsizetype, qsizetype> ECNormalInputNotesCell::excessRange(const QString &text, qsizetype position,
                                                                    qsizetype added, int limit)
{
    // A negative limit counts as 0, so the whole text is then excess.
    const qsizetype max = qMax(0, limit);
    const qsizetype excess = text.size() - max;
    if (excess <= 0)
        return {0, 0};
    qsizetype end = position + added;
    qsizetype start = end - excess;
    // The insertion cannot account for the excess here, so the tail goes: 53 units with limit 50
    // lose 50 to 52.
    if (position < 0 || added < excess || end > text.size()) {
        end = text.size();
        start = max;
    }
    // A character of two units is kept whole or not at all.
    if (start > 0 && start < text.size() && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
        --start;
    return {start, end - start};
}

bool ECNormalInputNotesCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_inputView) {
        if (event->type() == QEvent::InputMethod) {
            // Known before the edit lands: pinyin being composed is never counted or cut.
            m_composing = !static_cast<QInputMethodEvent *>(event)->preeditString().isEmpty();
        } else if (event->type() == QEvent::FocusOut) {
            textViewDidEndEditing();
        }
    }
    // The filter only observes; the event still goes on through the base class.
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECNormalInputNotesCell::textViewDidChange()
{
    if (m_cutting)
        return;
    // The commit event carries an empty preedit string, so the flag is already down when the final
    // text arrives and that text is counted. Until then the placeholder is hidden by hand, because
    // toPlainText does not contain the composed letters.
    if (m_composing || !m_inputView->textCursor().block().layout()->preeditAreaText().isEmpty()) {
        m_placeholderLabel->setVisible(false);
        return;
    }
    handleInputText(m_inputView->toPlainText());
}

void ECNormalInputNotesCell::textViewDidEndEditing()
{
    // Sent at each loss of focus, whether or not the text has changed.
    if (inputViewDidEndEditingBlock)
        inputViewDidEndEditingBlock(m_inputView->toPlainText());
}

void ECNormalInputNotesCell::handleInputText(const QString &input)
{
    QString text = input;
    if (text.size() > maximumTextLength) {
        // What the edit inserted, from the text as it was before it: the document's own change
        // report covers a whole block for an edit at its start, so it cannot tell.
        qsizetype prefix = 0;
        // Comparing with the last accepted text from both ends leaves the changed middle. If 3
        // units are put at 10 into a full 50, the prefix is 10, the suffix 40 and the added part
        // 3, so exactly those 3 are cut.
        while (prefix < m_lastText.size() && prefix < text.size() && m_lastText.at(prefix) == text.at(prefix))
            ++prefix;
        qsizetype suffix = 0;
        // Stopping at the prefix keeps the two matches from overlapping in repeated characters:
        // "aa" to "aaa" gives prefix 2, suffix 0 and 1 added, never a negative count.
        while (suffix < m_lastText.size() - prefix && suffix < text.size() - prefix
               && m_lastText.at(m_lastText.size() - 1 - suffix) == text.at(text.size() - 1 - suffix))
            ++suffix;
        // Never start inside a character of two units.
        if (prefix > 0 && prefix < text.size() && text.at(prefix).isLowSurrogate())
            --prefix;
        const qsizetype added = text.size() - suffix - prefix;
        const auto [start, length] = excessRange(text, prefix, added, maximumTextLength);
        // removeSelectedText emits textChanged at once; the flag stops that signal from entering
        // this method again halfway through the cut.
        m_cutting = true;
        QTextCursor cursor(m_inputView->document());
        cursor.setPosition(int(start));
        cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        m_inputView->setTextCursor(cursor);
        m_cutting = false;
        // Read again so that the remembered text is the one after the cut; the next comparison
        // starts from it.
        text = m_inputView->toPlainText();
        QNSVP::showSVPWithType(1, QStringLiteral("最多输入 %1 字").arg(maximumTextLength), 2, true, {});
    }
    m_lastText = text;
    m_placeholderLabel->setVisible(text.isEmpty());

    const int height = fittedHeight();
    m_textHeight = height;
    QRect bounds(0, 0, m_inputView->width(), height);
    // The stored bounds start with height 0 and a fitted height is at least 30, so the first
    // accepted change always lays out and measures the row.
    if (bounds.height() != m_oldTextViewBounds.height()) {
        layoutViews();
        // Measure the row again without reloading it: the caret and focus stay.
        if (QNTableView *table = tableView()) {
            table->beginUpdates();
            table->endUpdates();
        }
    }
    m_oldTextViewBounds = bounds;
}

int ECNormalInputNotesCell::fittedHeight() const
{
    QTextDocument *document = m_inputView->document();
    // Line wrapping depends on the width, so it must be set before the document size is read.
    document->setTextWidth(m_inputView->viewport()->width());
    return std::max(kRcNotesMinText, int(std::ceil(document->documentLayout()->documentSize().height())));
}

void ECNormalInputNotesCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

void ECNormalInputNotesCell::layoutViews()
{
    contentView()->setGeometry(rect());
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_leftTitleLabel->setGeometry(RCStyle::kSide, 0, kRcNotesTitleWidth, h);
    const int left = RCStyle::kSide + kRcNotesTitleWidth + RCStyle::kSide;
    const int inputWidth = qMax(0, w - left - RCStyle::kSide);
    // The row may still have its old height just after the text grew; taking the larger value
    // shows all lines until the table resizes the cell.
    const int inputHeight = qMax(m_textHeight, h - 2 * kRcNotesVertical);
    m_inputView->setGeometry(left, kRcNotesVertical, inputWidth, inputHeight);
    // The hint is centred in the input area: for a row of 70 with a text height of 30, the area is
    // 50 high and the hint starts at 20.
    m_placeholderLabel->setGeometry(left, kRcNotesVertical + (inputHeight - kRcNotesMinText) / 2, inputWidth,
                                    kRcNotesMinText);
}

#include "moc_ECNormalInputNotesCell.cpp"
