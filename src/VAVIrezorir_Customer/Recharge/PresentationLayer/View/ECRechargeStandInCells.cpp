/*
 * Builds four rows for the recharge page from plain Qt widgets: an amount grid, a single amount
 * field, a remark and an activity text. Values come in through setters, and what the user taps or
 * types goes out through callbacks, with amounts stripped of the currency sign. The sign is read
 * from the shared currency setting at each use, so texts already shown keep the sign they were
 * made with. Mode and limits are plain members that the setters read, so they must be set before
 * the setter that uses them.
 */
#include "ECRechargeStandInCells.h"

#include "ECCurrencySetting.h"
#include "ECRechargeStyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace RcStyle = ECRechargeStyle;

namespace {
QString rcOrderSign() { return ECCurrencySetting::sharedmanager().currencySign(); }

QString rcOrderButtonSheet(bool selected)
{
    // The colours are fixed in the sheet and there is no rule for the checked state, so a tap
    // alone does not recolour a button; the look changes when setFixedAmounts() builds the grid
    // again.
    return QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:5px;}")
        .arg(RcStyle::hex(selected ? RcStyle::kSelectedHex : RcStyle::kUnselectedHex).name(),
             selected ? QStringLiteral("white") : RcStyle::hex(RcStyle::kTextHex).name());
}
} // namespace

ECRechargeStandInAmountCell::ECRechargeStandInAmountCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_title = new QLabel(QStringLiteral("充值金额"), contentView());
    m_title->setFont(RcStyle::systemFont(15));
    m_balance = new QLabel(contentView());
    m_balance->setFont(RcStyle::systemFont(13));
    m_balance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    RcStyle::setTextColor(m_balance, RcStyle::hex(RcStyle::kBalanceHex));
}

void ECRechargeStandInAmountCell::setCurrentBalance(const QString &balance)
{
    m_balance->setText(QStringLiteral("当前余额%1%2").arg(rcOrderSign(), balance));
}

void ECRechargeStandInAmountCell::setFixedAmounts(const QList<ECRechargeFixAmountInfoModel> &amounts)
{
    // The grid follows the list whole each time: a list of another length or mode is built anew.
    m_amounts = amounts;
    // Deleted later: a field may be reporting its end of editing right now.
    for (QPushButton *button : std::as_const(m_items)) {
        button->hide();
        button->deleteLater();
    }
    m_items.clear();
    if (m_custom) {
        // Hiding a focused field can end its editing, and the handler reads m_custom; the pointer
        // is therefore cleared only after hide().
        m_custom->hide();
        m_custom->deleteLater();
        m_custom = nullptr;
    }
    for (qsizetype i = 0; i < amounts.size(); ++i) {
        const ECRechargeFixAmountInfoModel &entry = amounts.at(i);
        // In mode 2 the first entry becomes the input field and not a button; its amount is shown
        // only if it is selected and not empty. rechargeAmountType must be set before this call.
        if (i == 0 && rechargeAmountType == 2) {
            m_custom = new QLineEdit(contentView());
            m_custom->setObjectName(QStringLiteral("rechargeCustomAmount"));
            m_custom->setAlignment(Qt::AlignCenter);
            m_custom->setPlaceholderText(QStringLiteral("其他金额"));
            m_custom->setText(entry.isSelected && !entry.fixedAmount.isEmpty() ? rcOrderSign() + entry.fixedAmount : QString());
            connect(m_custom, &QLineEdit::editingFinished, this, [this] {
                // Only the sign and outer spaces are taken off; the rest goes out as typed, also
                // when empty. The second argument is true for a typed amount and false for a
                // tapped one.
                QString text = m_custom->text();
                text.remove(rcOrderSign());
                if (actionBlock)
                    actionBlock(text.trimmed(), true);
            });
            m_custom->show();
            continue;
        }
        auto *button = new QPushButton(rcOrderSign() + entry.fixedAmount, contentView());
        button->setFont(RcStyle::systemFont(15));
        button->setCheckable(true);
        button->setChecked(entry.isSelected);
        button->setStyleSheet(rcOrderButtonSheet(entry.isSelected));
        // The handler keeps its own copy of the amount without the sign, so it does not depend on
        // the list or on the button's title.
        const QString amount = entry.fixedAmount;
        connect(button, &QPushButton::clicked, this, [this, amount] {
            if (actionBlock)
                actionBlock(amount, false);
        });
        // Children added to a parent that is already visible stay hidden until they are shown
        // explicitly.
        button->show();
        m_items.append(button);
    }
    // Rounds up to whole rows of three: 7 entries give 9 / 3 = 3 rows and a height of 54 + 210 =
    // 264. An empty list gives 0 rows and leaves the 54 of the title band.
    const qsizetype rows = (amounts.size() + 2) / 3;
    cellHeight = 54 + 70 * double(rows);
    layoutGrid();
}

void ECRechargeStandInAmountCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutGrid();
}

void ECRechargeStandInAmountCell::layoutGrid()
{
    const int w = width();
    m_title->setGeometry(RcStyle::kSide, RcStyle::kSide, 120, 19);
    m_balance->setGeometry(150, RcStyle::kSide, qMax(0, w - 150 - RcStyle::kSide), 19);
    // Three items with 15 before each and 15 after the last. A width of 375 gives 360 / 3 - 15 =
    // 105, with items at 15, 135 and 255, the last ending at 360.
    const int item = qMax(0, (w - 15) / 3 - 15);
    int index = 0;
    auto place = [&](QWidget *view) {
        // Index 4 falls in column 1 of row 1; at a width of 375 that is x 135, y 124. The height
        // of 55 leaves 15 of the 70 as the gap between rows.
        view->setGeometry(15 + (15 + item) * (index % 3), 54 + 70 * (index / 3), item, 55);
        ++index;
    };
    // Placed first to match the list, where the input field stands for entry 0.
    if (m_custom)
        place(m_custom);
    for (QPushButton *button : std::as_const(m_items))
        place(button);
}

ECRechargeStandInCustomAmountCell::ECRechargeStandInCustomAmountCell(CellStyle style, const QString &reuseIdentifier,
                                                                     QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_balance = new QLabel(contentView());
    m_balance->setFont(RcStyle::systemFont(13));
    RcStyle::setTextColor(m_balance, RcStyle::hex(RcStyle::kBalanceHex));
    m_field = new QLineEdit(contentView());
    // The grid's input field has the same object name, so a lookup by name works in either kind of
    // row.
    m_field->setObjectName(QStringLiteral("rechargeCustomAmount"));
    m_field->setFont(RcStyle::systemFont(15, true));
    connect(m_field, &QLineEdit::editingFinished, this, [this] {
        QString text = m_field->text();
        text.remove(rcOrderSign());
        if (actionBlock)
            actionBlock(text.trimmed());
    });
}

void ECRechargeStandInCustomAmountCell::setMaximumValue(const QString &maximum)
{
    const QString sign = rcOrderSign();
    // useMinValue is read at this moment; a lower limit set later does not change the placeholder.
    m_field->setPlaceholderText(QStringLiteral("请输入%1%2 ~ %3%4的充值金额").arg(sign, useMinValue, sign, maximum));
}

void ECRechargeStandInCustomAmountCell::setCurrentBalance(const QString &balance)
{
    m_balance->setText(QStringLiteral("当前余额%1%2").arg(rcOrderSign(), balance));
}

void ECRechargeStandInCustomAmountCell::setCustomValue(const QString &value)
{
    // A blank value leaves the field truly empty, without the sign, so that the placeholder with
    // the limits can show.
    m_field->setText(value.trimmed().isEmpty() ? QString() : rcOrderSign() + value);
}

void ECRechargeStandInCustomAmountCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    m_field->setGeometry(RcStyle::kSide, RcStyle::kSide, qMax(0, width() - 2 * RcStyle::kSide), 50);
    m_balance->setGeometry(RcStyle::kSide, 75, qMax(0, width() - 2 * RcStyle::kSide), 20);
}

ECRechargeStandInNotesCell::ECRechargeStandInNotesCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_title = new QLabel(QStringLiteral("备注"), contentView());
    m_title->setFont(RcStyle::systemFont(15));
    m_input = new QLineEdit(contentView());
    m_input->setObjectName(QStringLiteral("rechargeRemark"));
    m_input->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_input->setPlaceholderText(QStringLiteral("请输入备注"));
    // The field itself enforces the limit of 50, for typed and pasted text alike.
    m_input->setMaxLength(50);
    connect(m_input, &QLineEdit::editingFinished, this, [this] {
        // The remark is passed on as it stands, without trimming, and also when it is empty.
        if (inputViewDidEndEditingBlock)
            inputViewDidEndEditingBlock(m_input->text());
    });
}

void ECRechargeStandInNotesCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    m_title->setGeometry(RcStyle::kSide, 0, 40, height());
    m_input->setGeometry(70, 10, qMax(0, width() - 70 - RcStyle::kSide), qMax(0, height() - 20));
}

ECRechargeStandInGiftCell::ECRechargeStandInGiftCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    m_label = new QLabel(contentView());
    m_label->setWordWrap(true);
    m_label->setFont(RcStyle::systemFont(13));
    RcStyle::paint(contentView(), RcStyle::theme("kAssist_sex"));
}

void ECRechargeStandInGiftCell::setContent(const QString &content)
{
    m_label->setText(content);
}

QString ECRechargeStandInGiftCell::content() const
{
    // The label is the only place the text is kept.
    return m_label->text();
}

double ECRechargeStandInGiftCell::heightFor(const QString &content, int width)
{
    const QFontMetrics metrics(RcStyle::systemFont(13));
    // The height of 10000 is just room to wrap into; the box returned is as high as the wrapped
    // lines. The given width should be the row's real one, or the lines break elsewhere than in
    // the label.
    const QRect box = metrics.boundingRect(QRect(0, 0, qMax(1, width - 2 * RcStyle::kSide), 10000), Qt::TextWordWrap, content);
    // The 16 are the margins resizeEvent() takes off again: a text 40 high gives a row of 56, and
    // the label gets 40 from y 8.
    return std::ceil(box.height()) + 16;
}

void ECRechargeStandInGiftCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    m_label->setGeometry(RcStyle::kSide, 8, qMax(0, width() - 2 * RcStyle::kSide), qMax(0, height() - 16));
}
