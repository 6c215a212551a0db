/*
 * Builds a ledger row out of four labels and an indicator button, all placed by hand. A fill
 * writes the model's texts, picks the right margin of the amount and then runs the layout again,
 * because the amount's width is measured from its text. The row kind and the currency sign are
 * read during the fill, so they must be set before it. Changing them afterwards leaves the shown
 * texts as they are until the next fill.
 */
#include "ECGroupBuyPerformanceCell.h"

#include "ECGroupBuyDataStyle.h"
#include "ECGroupBuyPerformanceListModel.h"
#include "QNButton.h"
#include "QNImageAsset.h"

#include <QLabel>

ECGroupBuyPerformanceCell::ECGroupBuyPerformanceCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    ECGroupBuyDataStyle::setBackground(content, ECGroupBuyDataStyle::white());
    m_cellOrderNoLabel = new QLabel(content);
    m_cellOrderNoLabel->setFont(ECGroupBuyDataStyle::systemFont(13));
    ECGroupBuyDataStyle::setTextColor(m_cellOrderNoLabel, ECGroupBuyDataStyle::titleText());
    m_cellorderStateLabel = new QLabel(content);
    m_cellorderStateLabel->setFont(ECGroupBuyDataStyle::systemFont(12));
    ECGroupBuyDataStyle::setTextColor(m_cellorderStateLabel, ECGroupBuyDataStyle::detailText());
    m_cellOrderTimeLabel = new QLabel(content);
    m_cellOrderTimeLabel->setFont(ECGroupBuyDataStyle::systemFont(12));
    ECGroupBuyDataStyle::setTextColor(m_cellOrderTimeLabel, ECGroupBuyDataStyle::detailText());
    m_cellMoneyLabel = new QLabel(content);
    m_cellMoneyLabel->setFont(ECGroupBuyDataStyle::systemFont(15, true));
    m_cellMoneyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ECGroupBuyDataStyle::setTextColor(m_cellMoneyLabel, ECGroupBuyDataStyle::titleText());
    m_cellShowOpenBtn = new QNButton(content);
    m_cellShowOpenBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("EC_GroupBuyPerformance_close")));
    m_cellShowOpenBtn->setImage(QNImageAsset::imageNamed(QStringLiteral("EC_GroupBuyPerformance_open")),
                                QNControlState::Selected);
    // The row takes the tap; the indicator only shows its state.
    m_cellShowOpenBtn->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString ECGroupBuyPerformanceCell::moneyText(QNMoney amount, const QString &currencySign)
{
    const QNMoney absolute = amount.isNegative() ? -amount : amount;
    return (amount.isNegative() ? QStringLiteral("-") : QStringLiteral("+")) + currencySign + absolute.toText();
}

void ECGroupBuyPerformanceCell::showTime(const QString &time)
{
    // Type 2 is a settlement row; every other value falls back to the payment wording.
    const QString label = performanceOrderType == 2 ? QStringLiteral("结算时间") : QStringLiteral("支付时间");
    m_cellOrderTimeLabel->setText(QStringLiteral("%1:%2").arg(label, time));
}

void ECGroupBuyPerformanceCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked and the test below catches only null, so the table must hand this cell
    // its own model type.
    const auto order = std::static_pointer_cast<ECGroupBuyPerformanceListModel>(model);
    if (!order)
        return;
    const bool settlement = performanceOrderType == 2;
    m_cellShowOpenBtn->setSelected(order->expand);
    m_cellOrderNoLabel->setText((settlement ? QStringLiteral("结算单号:%1") : QStringLiteral("订单编号:%1")).arg(order->orderNo));
    m_cellorderStateLabel->setText(order->payStatusName);
    m_cellMoneyLabel->setText(moneyText(order->amount(), currencySign));
    showTime(order->payTimeYMHM);
    // A settlement row hides the indicator even if its model reports children.
    const bool indicator = !settlement && order->hasChildren();
    m_cellShowOpenBtn->setVisible(indicator);
    m_moneyRight = indicator ? ECGroupBuyDataStyle::kMoneyRightWithIndicator : ECGroupBuyDataStyle::kMoneyRightPlain;
    // New text does not resize the cell, so Qt would send no resize event. The null event skips
    // the base handler and only places the views with the new margin and amount width.
    resizeEvent(nullptr);
}

void ECGroupBuyPerformanceCell::resizeEvent(QResizeEvent *event)
{
    if (event)
        QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    // Number and status on the first line, time and amount on the second, so a long order
    // number never runs into the amount.
    m_cellOrderNoLabel->setGeometry(15, 10, qMax(40, w - m_moneyRight - 100), 20);
    // With a width of 375 and a margin of 15, the number spans 15 to 275 and the status 280 to
    // 360, which leaves 5 between them.
    m_cellorderStateLabel->setGeometry(w - m_moneyRight - 80, 10, 80, 20);
    m_cellorderStateLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A seven-figure amount needs more than the usual 125: the amount widens to the left and
    // the time gives way, so no figure is cut.
    const int money = qMax(125, m_cellMoneyLabel->fontMetrics().horizontalAdvance(m_cellMoneyLabel->text()) + 4);
    m_cellOrderTimeLabel->setGeometry(15, 36, qMax(40, w - m_moneyRight - money - 5), 18);
    m_cellMoneyLabel->setGeometry(w - m_moneyRight - money, 33, money, 22);
    m_cellShowOpenBtn->setGeometry(w - 36, 20, 24, 24);
}

#include "moc_ECGroupBuyPerformanceCell.cpp"
