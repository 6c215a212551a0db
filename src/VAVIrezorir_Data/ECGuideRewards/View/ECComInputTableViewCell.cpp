#include "ECComInputTableViewCell.h"

#include "ECGuideRewardStyle.h"
#include "QNString.h"

#include <QLabel>
#include <QLineEdit>

ECComInputTableViewCell::ECComInputTableViewCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECGuideRewardStyle;
    S::setBackground(contentView(), S::hex(S::kCardColour));
    m_keyLabel = S::label(contentView(), S::systemFont(15), S::hex(S::kTitleColour));
    m_valueTF = new QLineEdit(contentView());
    m_valueTF->setFont(S::systemFont(15));
    m_valueTF->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_valueTF->setFrame(false);
    m_valueTF->setPlaceholderText(QStringLiteral("请输入"));
    m_valueTF->setStyleSheet(S::boxSheet("QLineEdit", Qt::transparent, S::hex(S::kTitleColour)));
    m_line = new S::HalfLine(contentView(), S::hex(S::kRowLine));
    connect(m_valueTF, &QLineEdit::textEdited, this, &ECComInputTableViewCell::textEdited);
    connect(m_valueTF, &QLineEdit::editingFinished, this, [this] {
        if (inputBlock)
            inputBlock(handedText());
    });
}

void ECComInputTableViewCell::setTitleStr(const QString &title)
{
    m_keyLabel->setText(QNString::isEmpty(title) ? QString() : title);
}

void ECComInputTableViewCell::setPlaceholder(const QString &placeholder)
{
    m_placeholder = placeholder;
    m_valueTF->setPlaceholderText(placeholder);
}

void ECComInputTableViewCell::setContentStr(const QString &content)
{
    // No content: the field offers its placeholder and keeps whatever it holds.
    if (QNString::isEmpty(content)) {
        m_valueTF->setPlaceholderText(m_placeholder);
        return;
    }
    m_shown = m_showStyle == 2 ? cardEdit(QString(), content, int(content.size())).text : content;
    m_valueTF->setText(m_shown);
}

void ECComInputTableViewCell::showLine(bool show)
{
    m_line->setVisible(show);
}

QString ECComInputTableViewCell::grouped(const QString &digits)
{
    QString text;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && i % 4 == 0)
            text.append(QLatin1Char(' '));
        text.append(digits.at(i));
    }
    return text;
}

ECComInputTableViewCell::CardEdit ECComInputTableViewCell::cardEdit(const QString &previousText,
                                                                   const QString &proposedText, int proposedCaret)
{
    // Only the grouping spaces are taken out: the characters are the keyboard's business.
    const auto digitsOf = [](const QString &text) {
        QString digits;
        for (QChar c : text)
            if (c != QLatin1Char(' '))
                digits.append(c);
        return digits;
    };
    QString digits = digitsOf(proposedText);
    int caretDigits = int(digitsOf(proposedText.left(proposedCaret)).size());
    const int held = int(digitsOf(previousText).size());
    if (digits.size() > kCardDigits) {
        // Only what was just inserted (it ends at the caret) is cut.
        const int excess = int(digits.size()) - qMax(kCardDigits, held);
        const int cut = qMin(excess, caretDigits);
        digits.remove(caretDigits - cut, cut);
        caretDigits -= cut;
        digits.truncate(qMax(kCardDigits, held));
    }
    CardEdit edit;
    edit.text = grouped(digits);
    // The caret after the same number of digits, past the space that follows a full group.
    edit.caret = caretDigits + (caretDigits > 0 ? (caretDigits - 1) / 4 : 0);
    if (caretDigits > 0 && caretDigits % 4 == 0 && caretDigits < digits.size())
        edit.caret += 1;
    edit.caret = qMin(edit.caret, int(edit.text.size()));
    return edit;
}

void ECComInputTableViewCell::textEdited(const QString &text)
{
    if (m_showStyle != 2) {
        m_shown = text;
        return;
    }
    const CardEdit edit = cardEdit(m_shown, text, m_valueTF->cursorPosition());
    m_shown = edit.text;
    if (m_valueTF->text() != edit.text)
        m_valueTF->setText(edit.text);
    m_valueTF->setCursorPosition(edit.caret);
}

QString ECComInputTableViewCell::handedText() const
{
    // As shown, the card number with its grouping spaces.
    return m_valueTF->text();
}

void ECComInputTableViewCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_keyLabel->setGeometry(15, (h - 20) / 2, 100, 20);
    // From past the title to 15 from the right, wider than half the screen: a grouped card
    // number of 19 or 20 digits needs some 210 points at 15 pt, and half the screen would cut it.
    const int left = 15 + 100 + 10;
    m_valueTF->setGeometry(left, (h - 40) / 2, qMax(0, w - 15 - left), 40);
    ECGuideRewardStyle::HalfLine::placeAtBottom(m_line, w, h, qMax(0.0, ECGuideRewardStyle::kScreenWidth - 30));
}

#include "moc_ECComInputTableViewCell.cpp"
