/*
 * Keeps a text field in the form of sign plus amount while the user types, and reports the bare
 * amount when typing ends. Each user edit goes through filterAmountField(), which asks
 * filteredAmountText() for the text to keep and stores it as the base for judging the next edit.
 * The three static functions hold no state, so the grid's own-amount button uses them with its own
 * field and last text. Sign and lower limit must be set before the texts built from them, as those
 * are not rebuilt later.
 */
#include "ECRechargeCustomAmountCell.h"

#include "ECEditGateTextField.h"
#include "ECRechargeStyle.h"
#include "QNString.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace RCStyle = ECRechargeStyle;

namespace {
// Typing "12.5" passes through "12.", which is probed as "12.0" and accepted. ".5" fails because a
// digit must come first, and so does an empty text.
bool rcCellsIsAmount(const QString &text)
{
    // A text ending in its point counts as that text with a 0 behind it.
    static const QRegularExpression amount(QStringLiteral("^\\d+(\\.\\d+)?$"));
    const QString probe = text.endsWith(u'.') ? text + u'0' : text;
    return amount.match(probe).hasMatch();
}

// Counts the characters behind the first point: 2 for "12.34", 0 for "12." and for "12".
qsizetype rcCellsDecimals(const QString &body)
{
    const qsizetype dot = body.indexOf(u'.');
    return dot < 0 ? 0 : body.size() - dot - 1;
}
} // namespace

ECRechargeCustomAmountCell::ECRechargeCustomAmountCell(CellStyle style, const QString &reuseIdentifier,
                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    RCStyle::paint(content, RCStyle::hex(RCStyle::kSelectedTitleHex));
    m_titleLabel = new QLabel(QStringLiteral("充值金额"), content);
    m_titleLabel->setFont(RCStyle::systemFont(15));
    RCStyle::setTextColor(m_titleLabel, RCStyle::hex(RCStyle::kTextHex));
    m_cellTextField = new ECEditGateTextField(content);
    m_cellTextField->setFrame(false);
    m_cellTextField->setFont(RCStyle::systemFont(15, true));
    m_cellTextField->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    QPalette fieldPalette = m_cellTextField->palette();
    fieldPalette.setColor(QPalette::Text, RCStyle::hex(RCStyle::kTextHex));
    fieldPalette.setColor(QPalette::PlaceholderText, RCStyle::hex(RCStyle::kPlaceholderHex));
    m_cellTextField->setPalette(fieldPalette);
    m_fieldLine = new QWidget(content);
    RCStyle::paint(m_fieldLine, RCStyle::theme("kAssist_seven"));
    m_balanceValueLabel = new QLabel(content);
    m_balanceValueLabel->setFont(RCStyle::systemFont(13));
    RCStyle::setTextColor(m_balanceValueLabel, RCStyle::hex(RCStyle::kBalanceHex));

    connect(m_cellTextField, &ECEditGateTextField::editingBegan, this,
            &ECRechargeCustomAmountCell::textFieldDidBeginEditing);
    connect(m_cellTextField, &ECEditGateTextField::editingEnded, this,
            &ECRechargeCustomAmountCell::textFieldDidEndEditing);
    connect(m_cellTextField, &QLineEdit::returnPressed, this, [this] { m_cellTextField->clearFocus(); });
    connect(m_cellTextField, &QLineEdit::textEdited, this,
            [this] { filterAmountField(m_cellTextField, m_olTextField, m_currencySign); });
}

// The child widgets are deleted by the base class destructor, after this class's own members, such
// as actionBlock, are gone.
ECRechargeCustomAmountCell::~ECRechargeCustomAmountCell()
{
    // The field may lose the focus while the widgets are torn down: it must not call back.
    m_cellTextField->disconnect(this);
}

ECRechargeCustomAmountCell *ECRechargeCustomAmountCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECRechargeCustomAmountCell>(tableView);
}

QString ECRechargeCustomAmountCell::filteredAmountText(const QString &sign, const QString &lastAccepted,
                                                       const QString &edited)
{
    if (edited.isEmpty())
        return sign;
    QString body = edited;
    if (!sign.isEmpty())
        body.remove(sign);
    // Must come before the amount check, which would refuse a lone point and bring back the last
    // accepted text instead of clearing to the sign.
    if (body.isEmpty() || body == QLatin1String("."))
        return sign;
    if (!rcCellsIsAmount(body))
        return lastAccepted.isEmpty() ? sign : lastAccepted;
    if (rcCellsDecimals(body) < 3)
        return sign + body;

    // Too many decimals: what the edit inserted goes first, from its end, so a digit typed into
    // full decimals (or a point typed before three digits) changes nothing of what was there.
    QString before = lastAccepted;
    if (!sign.isEmpty())
        before.remove(sign);
    // The common start and the common end of the old and new text enclose what the edit inserted.
    // From "1234" to "1.234" the prefix is 1 and the suffix 3, so the insertion is the point at
    // index 1.
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < body.size() && before.at(prefix) == body.at(prefix))
        ++prefix;
    qsizetype suffix = 0;
    // Both bounds leave out the prefix, so a repeated digit is not counted twice: "12.34" to
    // "12.334" gives prefix 4, suffix 1 and one inserted 3.
    while (suffix < before.size() - prefix && suffix < body.size() - prefix
           && before.at(before.size() - 1 - suffix) == body.at(body.size() - 1 - suffix))
        ++suffix;
    qsizetype insertedEnd = body.size() - suffix;
    QString kept = body;
    // "12.34" edited to "12.345" has prefix 5 and insertedEnd 6; removing index 5 restores
    // "12.34". The loop stops at the prefix, so characters that were there before are not removed
    // here.
    while (insertedEnd > prefix && rcCellsDecimals(kept) > 2) {
        kept.remove(insertedEnd - 1, 1);
        --insertedEnd;
    }
    if (rcCellsIsAmount(kept) && rcCellsDecimals(kept) <= 2)
        return sign + kept;
    // Reached when removing the insertion was not enough. If setCustomValue() showed "1.2345" and
    // a backspace makes it "1.234", nothing was inserted, so the decimals are cut to "1.23".
    const qsizetype dot = body.indexOf(u'.');
    return QStringLiteral("%1%2.%3").arg(sign, body.left(dot), body.mid(dot + 1, 2));
}

void ECRechargeCustomAmountCell::filterAmountField(QLineEdit *field, QString &lastAccepted, const QString &sign)
{
    const QString edited = field->text();
    const QString result = filteredAmountText(sign, lastAccepted, edited);
    lastAccepted = result;
    // An unchanged text is not written back, since setText() would move the caret to the end and
    // clear the undo history.
    if (result == edited)
        return;
    // Shifts the caret by the change in length: "¥12.345" with the caret at 7 becomes "¥12.34"
    // with the caret at 6. The lower bound keeps it behind the sign.
    const int caret = field->cursorPosition() - int(edited.size() - result.size());
    field->setText(result);
    field->setCursorPosition(qBound(int(sign.size()), caret, int(result.size())));
}

QString ECRechargeCustomAmountCell::amountOf(const QString &fieldText, const QString &sign)
{
    QString amount = fieldText;
    if (!sign.isEmpty())
        amount.remove(sign);
    return amount;
}

void ECRechargeCustomAmountCell::setMaximumValue(const QString &value)
{
    // The placeholder takes the lower limit and the sign as they are now, so setUseMinValue() and
    // setCurrencySign() have to be called first.
    m_maximumValue = value;
    const QString &sign = m_currencySign;
    m_cellTextField->setPlaceholderText(
        QStringLiteral("请输入%1%2 ~ %3%4的充值金额").arg(sign, m_useMinValue, sign, m_maximumValue));
}

void ECRechargeCustomAmountCell::setCurrentBalance(const QString &balance)
{
    m_currentBalance = balance;
    m_balanceValueLabel->setText(
        QStringLiteral("当前余额%1%2").arg(m_currencySign, balance));
}

void ECRechargeCustomAmountCell::setCustomValue(const QString &value)
{
    const QString text = QNString::isBlankString(value)
        ? QString()
        : m_currencySign + value;
    // The value is not filtered here; its decimals are first checked at the user's next edit.
    m_cellTextField->setText(text);
    m_olTextField = text;
}

void ECRechargeCustomAmountCell::textFieldDidBeginEditing()
{
    // Resetting the last accepted text as well makes a refused first key fall back to the sign and
    // not to the earlier amount.
    m_cellTextField->setText(m_currencySign);
    m_olTextField = m_currencySign;
}

void ECRechargeCustomAmountCell::textFieldDidEndEditing()
{
    // clearFocus() below can make the field report the end of editing again; the flag swallows
    // that nested report, so actionBlock runs once.
    if (m_ending)
        return;
    m_ending = true;
    const QString amount = amountOf(m_cellTextField->text(), m_currencySign);
    m_cellTextField->clearFocus();
    m_ending = false;
    if (actionBlock)
        actionBlock(amount);
}

void ECRechargeCustomAmountCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    contentView()->setGeometry(rect());
    const int w = width();
    m_titleLabel->setGeometry(RCStyle::kSide, RCStyle::kSide, 120, 19);
    m_cellTextField->setGeometry(RCStyle::kSide, 44, qMax(0, w - 2 * RCStyle::kSide), 36);
    m_fieldLine->setGeometry(RCStyle::kSide, 81, qMax(0, w - 2 * RCStyle::kSide), 1);
    m_balanceValueLabel->setGeometry(RCStyle::kSide, 86, qMax(0, w - 2 * RCStyle::kSide), 18);
}

#include "moc_ECRechargeCustomAmountCell.cpp"
