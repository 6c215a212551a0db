/*
 * Shows a trade as a single line, with its title in the left half and its amount in the right half
 * of the space between the side insets. The constructor builds both labels once, dataFill passes
 * the table's record on to fill, and resizeEvent places the labels. The currency sign is read
 * during the fill, so a sign changed later shows only once the row is filled again.
 */
#include "ECPerformanceConsumptionOrderCell.h"

#include "ECPerformanceOrderListModel.h"
#include "ECSalesDetailStyle.h"
#include "QNString.h"

#include <QLabel>

namespace {
// Adds vertical centring to the given alignment, so callers name only the horizontal side.
QLabel *pcoLabel(QWidget *parent, double size, const QColor &colour, Qt::Alignment align)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ECSalesDetailStyle::systemFont(size));
    label->setAlignment(align | Qt::AlignVCenter);
    ECSalesDetailStyle::setTextColor(label, colour);
    return label;
}
} // namespace

ECPerformanceConsumptionOrderCell::ECPerformanceConsumptionOrderCell(CellStyle style, const QString &reuseIdentifier,
                                                                     QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    m_title = pcoLabel(contentView(), 14, ECSalesDetailStyle::titleText(), Qt::AlignLeft);
    m_title->setObjectName(QStringLiteral("cellTitlelabel"));
    m_price = pcoLabel(contentView(), 14, ECSalesDetailStyle::titleText(), Qt::AlignRight);
    m_price->setObjectName(QStringLiteral("priceLabel"));
}

void ECPerformanceConsumptionOrderCell::fill(const ECPerformanceOrderListModel &record)
{
    if (record.orderType == 2)
        m_title->setText(QStringLiteral("消费订单"));
    else if (record.orderType == 3)
        m_title->setText(QStringLiteral("充值订单"));
    // The sign followed by the amount with two decimals.
    m_price->setText(currencySign + QNString::formatTwoDecimals(record.commissionAmount));
}

// A null model leaves the row as it was, because the cast then yields null and fill is not
// reached.
void ECPerformanceConsumptionOrderCell::dataFill(const QNBaseModelPtr &model)
{
    // The list hands this row its trade records only.
    if (const auto record = std::static_pointer_cast<ECPerformanceOrderListModel>(model))
        fill(*record);
}

void ECPerformanceConsumptionOrderCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int inset = ECSalesDetailStyle::kSideInset;
    // At a content width of 375 the insets leave 345, and integer halving gives each label 172. A
    // row narrower than the two insets, 30 together, gets labels of width 0 and not a negative
    // one.
    const int half = qMax(0, (contentView()->width() - 2 * inset) / 2);
    m_title->setGeometry(inset, 0, half, contentView()->height());
    m_price->setGeometry(inset + half, 0, half, contentView()->height());
}

#include "moc_ECPerformanceConsumptionOrderCell.cpp"
