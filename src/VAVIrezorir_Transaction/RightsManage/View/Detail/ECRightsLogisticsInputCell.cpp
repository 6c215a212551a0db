/*
 * Pairs a title with a right-aligned text field and holds typed text to m_maxInputNum UTF-16
 * units. The limit is applied at two points: shouldChange judges an edit before it goes in, and
 * cutCommittedText trims what got in without passing that gate. Both cut through rlInputCutAt and
 * report through sayLimit. The delegate hears of the text only when editing ends, and setInputStr
 * writes straight to the field without a length check.
 */
#include "ECRightsLogisticsInputCell.h"

#include "ECEditGateTextField.h"
#include "ECRightsDetailStyle.h"
#include "QNSVP.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPalette>

namespace {
// The longest prefix of `text` within `units` UTF-16 units that ends on a whole character.
qsizetype rlInputCutAt(const QString &text, qsizetype units)
{
    qsizetype keep = qBound<qsizetype>(0, units, text.size());
    // A character outside the basic plane takes two units, and cutting between them would leave
    // half of it. For "ab" plus an emoji, 4 units in all, a cut at 3 falls back to 2.
    if (keep > 0 && keep < text.size() && text.at(keep - 1).isHighSurrogate() && text.at(keep).isLowSurrogate())
        --keep;
    return keep;
}
} // namespace

ECRightsLogisticsInputCell::ECRightsLogisticsInputCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setFont(ECRightsDetailStyle::font(15));
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText, ECRightsDetailStyle::theme(ECRightsDetailStyle::kBlack));
    m_titleLabel->setPalette(palette);
    m_textField = new ECEditGateTextField(contentView());
    m_textField->setFont(ECRightsDetailStyle::font(15));
    m_textField->setFrame(false);
    m_textField->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_textField->setPlaceholderText(QStringLiteral("请输入"));
    m_textField->installEventFilter(this);
    m_textField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return shouldChange(location, length, replacement);
    };
    // What the gate never sees (an input method's commit that replaces around the caret, an
    // undo) is held to the limit once it is in.
    connect(m_textField, &ECEditGateTextField::textEdited, this, [this] { cutCommittedText(); });
    connect(m_textField, &ECEditGateTextField::editingEnded, this, [this] {
        if (auto *delegate = dynamic_cast<ECRightsLogisticsInputCellDelegate *>(m_delegate.data()))
            delegate->rightLogisticsInputCell(this, m_textField->text());
    });
}

QString ECRightsLogisticsInputCell::titleStr() const
{
    return m_titleLabel->text();
}

void ECRightsLogisticsInputCell::setTitleStr(const QString &title)
{
    m_titleLabel->setText(title);
    // The title's width decides where the field starts, so a new title needs a new layout. The
    // null event runs only this class's part of resizeEvent.
    if (width() > 0)
        resizeEvent(nullptr);
}

QString ECRightsLogisticsInputCell::placeholderStr() const
{
    return m_textField->placeholderText();
}

void ECRightsLogisticsInputCell::setPlaceholderStr(const QString &placeholder)
{
    m_textField->setPlaceholderText(placeholder);
}

void ECRightsLogisticsInputCell::setTextFieldKeyboardType(Qt::InputMethodHints hints)
{
    m_textField->setInputMethodHints(hints);
}

QString ECRightsLogisticsInputCell::inputStr() const
{
    return m_textField->text();
}

void ECRightsLogisticsInputCell::setInputStr(const QString &text)
{
    m_textField->setText(text);
}

void ECRightsLogisticsInputCell::sayLimit()
{
    QNSVP::showSVPWithType(1, QStringLiteral("最多 %1 个字").arg(m_maxInputNum), ECRightsDetailStyle::kToastSeconds, true,
                           nullptr);
}

bool ECRightsLogisticsInputCell::shouldChange(qsizetype location, qsizetype length, const QString &replacement)
{
    // A limit of 0 or less means no limit, and a pure deletion is let through even when the text
    // is already too long.
    if (m_maxInputNum <= 0 || replacement.isEmpty())
        return true;
    const QString current = m_textField->text();
    const qsizetype start = qBound<qsizetype>(0, location, current.size());
    const qsizetype removed = qBound<qsizetype>(0, length, current.size() - start);
    // Selected text about to be replaced frees its room. With a limit of 10, 8 units present and 2
    // selected, room is 10 - 6 = 4, so a 6-unit paste keeps its first 4. Room can be negative if
    // the text was already over the limit; rlInputCutAt then returns 0.
    const qsizetype room = m_maxInputNum - (current.size() - removed);
    if (replacement.size() <= room)
        return true;
    // What fits of the inserted text goes in where it was typed; when nothing fits, the text
    // (a selection too) stays as it was.
    const qsizetype keep = rlInputCutAt(replacement, room);
    if (keep > 0) {
        QString edited = current;
        edited.replace(start, removed, replacement.left(keep));
        m_textField->setText(edited);
        m_textField->setCursorPosition(int(start + keep));
    }
    sayLimit();
    // The fitting part has already been written above, so letting the edit go ahead would insert
    // it twice.
    return false;
}

void ECRightsLogisticsInputCell::cutCommittedText()
{
    // Cutting during a composition would disturb the input method's unfinished text.
    if (m_maxInputNum <= 0 || m_composing)
        return;
    const QString text = m_textField->text();
    if (text.size() <= m_maxInputNum)
        return;
    // Read before the text is replaced, then limited to the new length, so the caret stays put
    // where it can.
    const int caret = m_textField->cursorPosition();
    m_textField->setText(text.left(rlInputCutAt(text, m_maxInputNum)));
    m_textField->setCursorPosition(qMin(caret, int(m_textField->text().size())));
    sayLimit();
}

// The filter runs before the field handles the event, so m_composing is already up to date when
// that event leads to textEdited.
bool ECRightsLogisticsInputCell::eventFilter(QObject *watched, QEvent *event)
{
    // A composition in progress is the input method's, not the field's text yet.
    if (watched == m_textField && event->type() == QEvent::InputMethod)
        m_composing = !static_cast<QInputMethodEvent *>(event)->preeditString().isEmpty();
    return QNBaseTableViewCell::eventFilter(watched, event);
}

void ECRightsLogisticsInputCell::resizeEvent(QResizeEvent *event)
{
    if (event)
        QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int m = ECRightsDetailStyle::kMargin;
    // The title takes its natural width but leaves three margins and the field's 100 points. At
    // width 320 the cap is 320 - 45 - 100 = 175; a longer title is held to that, and the field
    // starts at 205 with exactly 100 left.
    const int titleWidth = qMin(m_titleLabel->sizeHint().width(), qMax(0, w - 3 * m - ECRightsDetailStyle::kInputFieldMinWidth));
    const int titleHeight = m_titleLabel->sizeHint().height();
    m_titleLabel->setGeometry(m, (h - titleHeight) / 2, titleWidth, titleHeight);
    const int left = m + titleWidth + m;
    // At least 30 points high for easy tapping, but never taller than the row.
    const int fieldHeight = qMin(h, qMax(m_textField->sizeHint().height(), 30));
    m_textField->setGeometry(left, (h - fieldHeight) / 2, qMax(ECRightsDetailStyle::kInputFieldMinWidth, w - left - m),
                             fieldHeight);
}

#include "moc_ECRightsLogisticsInputCell.cpp"
