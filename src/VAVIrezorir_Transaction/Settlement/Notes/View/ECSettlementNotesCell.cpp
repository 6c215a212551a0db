/*
 * Edits one settlement note in place. Filling a row sets the title, hint, text and limit; after
 * that a user edit runs through textDidChange into handleInputText, which cuts any excess,
 * switches the hint and reports a changed row height. The document's contentsChange signal records
 * where the last edit landed, and excessRange uses that to choose what to cut. m_filling marks
 * changes the cell makes itself, so they do not start the same path again, and m_composing holds
 * the path back while the input method has preedit text.
 */
#include "ECSettlementNotesCell.h"

#include "ECSettlementBaseSubModel.h"
#include "QNBaseStyle.h"
#include "UIResponder_Callback.h"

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

namespace {
constexpr int kSncInset = 15;
constexpr int kSncTitleWidth = 40;
constexpr int kSncTop = 10;
constexpr double kSncMinInputHeight = 30;
} // namespace

ECSettlementNotesCell::ECSettlementNotesCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    // The module shows no table: the cell paints the white a table row has, so that the page's
    // grey shows only in the gap between this module and the one above, and the input stands out
    // on it in the page's grey.
    setAutoFillBackground(true);
    QPalette cellPalette = palette();
    cellPalette.setColor(QPalette::Window, cellPalette.color(QPalette::Base));
    setPalette(cellPalette);
    QWidget *content = contentView();
    m_titleLabel = new QLabel(content);
    m_inputView = new QTextEdit(content);
    QPalette inputPalette = m_inputView->palette();
    inputPalette.setColor(QPalette::Base, QNBaseStyle::color(QNBaseStyle::kPageBackgroundColorId));
    m_inputView->setPalette(inputPalette);
    m_inputView->setAcceptRichText(false);
    m_inputView->setFrameShape(QFrame::NoFrame);
    // The row grows with its text instead of scrolling, so neither scroll bar is shown.
    m_inputView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inputView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_inputView->setLineWrapMode(QTextEdit::WidgetWidth);
    m_inputView->installEventFilter(this);
    m_placeholderLabel = new QLabel(content);
    // The hint lies over the input, so clicks have to pass through it to reach the editor.
    m_placeholderLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_placeholderLabel->setForegroundRole(QPalette::PlaceholderText);
    // Qt emits contentsChange before the editor's textChanged, so textDidChange finds the position
    // and length of the very edit it is judging.
    connect(m_inputView->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) {
                m_editPosition = position;
                m_editAdded = added;
            });
    connect(m_inputView, &QTextEdit::textChanged, this, &ECSettlementNotesCell::textDidChange);
}

// Works back from the end of the inserted part. With a limit of 50, pasting 5 units at position 10
// into 48 gives 53 units: excess is 3, end 15 and start 12, so {12, 3} goes, and the first two
// pasted units stay along with all the older text.
std::pair<qsizetype, qsizetype> ECSettlementNotesCell::excessRange(const QString &text, qsizetype position,
                                                                   qsizetype added, int maxLength)
{
    // A negative limit counts as 0, so the whole text is excess.
    const qsizetype limit = qMax(0, maxLength);
    const qsizetype excess = text.size() - limit;
    if (excess <= 0)
        return {0, 0};
    qsizetype end = position + added;
    qsizetype start = end - excess;
    // The edit did not insert that much (or is unknown): the text's own end goes.
    if (position < 0 || added < excess || end > text.size()) {
        end = text.size();
        start = limit;
    }
    // Never keep half of a surrogate pair: the whole character goes.
    if (start > 0 && start < text.size() && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate())
        --start;
    // Stepping back for a surrogate pair makes the cut one unit longer. If a pair typed at 49
    // brings the text to 51 with a limit of 50, start moves from 50 to 49, both units go and 49
    // remain.
    return {start, end - start};
}

QString ECSettlementNotesCell::limitedText(const QString &text, qsizetype position, qsizetype added, int maxLength)
{
    const auto [start, length] = excessRange(text, position, added, maxLength);
    QString kept = text;
    kept.remove(start, length);
    return kept;
}

void ECSettlementNotesCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the rows given to this cell must be ECSettlementBaseSubModel
    // objects.
    const auto *row = static_cast<const ECSettlementBaseSubModel *>(model.get());
    if (!row)
        return;
    // setPlainText fires textChanged; without the flag, filling the cell would be handled as
    // typing and could report a height.
    m_filling = true;
    m_maxLength = row->maxLength;
    m_titleLabel->setText(row->title);
    m_placeholderLabel->setText(row->placeholder);
    m_inputView->setPlainText(row->content);
    m_placeholderLabel->setVisible(row->content.isEmpty());
    m_filling = false;
    layoutViews();
}

bool ECSettlementNotesCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_inputView) {
        if (event->type() == QEvent::InputMethod) {
            // Known before the edit lands, so the change it makes is judged rightly.
            m_composing = !static_cast<QInputMethodEvent *>(event)->preeditString().isEmpty();
        } else if (event->type() == QEvent::FocusOut) {
            UIResponder_Callback::performOperationWithCallbackControllers(
                this, {},
                {{QStringLiteral("type"), QStringLiteral("textViewDidEndEditing")},
                 {QStringLiteral("text"), m_inputView->toPlainText()}});
        }
    }
    // The event is only observed here; unless the base class stops it, the editor still handles
    // it.
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECSettlementNotesCell::textDidChange()
{
    if (m_filling)
        return;
    // A composition under way is the user's unfinished character: nothing is cut or measured.
    if (m_composing || !m_inputView->textCursor().block().layout()->preeditAreaText().isEmpty()) {
        m_placeholderLabel->setVisible(false);
        return;
    }
    handleInputText(m_inputView->toPlainText());
}

// Cuts directly in the document through a cursor rather than resetting the whole text, so the text
// around the removed range is not replaced.
void ECSettlementNotesCell::handleInputText(const QString &input)
{
    QString text = input;
    if (text.size() > m_maxLength) {
        const auto [start, length] = excessRange(text, m_editPosition, m_editAdded, m_maxLength);
        m_filling = true;
        QTextCursor cursor(m_inputView->document());
        cursor.setPosition(int(start));
        cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        // The caret ends up where the cut was made, and the text is read again below so that the
        // hint and the callback see what was kept.
        m_inputView->setTextCursor(cursor);
        m_filling = false;
        text = m_inputView->toPlainText();
    }
    m_placeholderLabel->setVisible(text.isEmpty());

    const double height = fittedHeight() + kHeightPadding;
    const QNBaseModelPtr &row = baseModel();
    if (row && row->cellHeight != height) {
        // The row takes the new height before the report goes out, so further typing that needs
        // the same height sends nothing. A text 47.2 high gives 48 + 20 = 68, reported once on the
        // way from 50.
        row->cellHeight = height;
        UIResponder_Callback::performOperationWithCallbackControllers(
            this, {},
            {{QStringLiteral("type"), QStringLiteral("changeHeight")},
             {QStringLiteral("text"), text},
             {QStringLiteral("height"), height}});
    }
}

double ECSettlementNotesCell::fittedHeight() const
{
    QTextDocument *document = m_inputView->document();
    // The document must be wrapped at the visible width first, or its height would not match the
    // lines on screen.
    document->setTextWidth(m_inputView->viewport()->width());
    // One line fills the input's own 30 points, so a one-line note keeps the row's first 50.
    return std::max(kSncMinInputHeight, std::ceil(document->documentLayout()->documentSize().height()));
}

void ECSettlementNotesCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

void ECSettlementNotesCell::layoutViews()
{
    // Used as a plain view too, where no table sizes the content.
    contentView()->setGeometry(rect());
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_titleLabel->setGeometry(kSncInset, kSncTop, kSncTitleWidth, 30);
    const int left = kSncInset + kSncTitleWidth + 10;
    // At a width of 375, left is 65 and the input gets 375 - 65 - 15 = 295. A very narrow cell
    // gives 0 instead of a negative width.
    const int inputWidth = qMax(0, w - left - kSncInset);
    m_inputView->setGeometry(left, kSncTop, inputWidth, qMax(30, h - int(kHeightPadding)));
    m_placeholderLabel->setGeometry(left + 4, kSncTop + 4, inputWidth - 4, 22);
}

#include "moc_ECSettlementNotesCell.cpp"
