/*
 * Shows eight figures of one promoter in a grid of two columns and four rows. The constructor
 * makes the labels, dataFill writes a caption and value into each, and resizeEvent places them by
 * their position in m_labels. Since the slots do not depend on the texts, a fill needs no new
 * layout.
 */
#include "ECSprovinDetailCell.h"

#include "ECCustomerDetailStyle.h"
#include "QNString.h"

#include <QLabel>

#include <charconv>

ECSprovinDetailCell::ECSprovinDetailCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    ECCustomerDetailStyle::paint(this, Qt::white);
    // The order of appending fixes each label's slot, left to right and then down.
    for (int i = 0; i < 8; ++i) {
        auto *label = new QLabel(contentView());
        label->setTextFormat(Qt::PlainText);
        label->setFont(ECCustomerDetailStyle::font(13));
        m_labels.append(label);
    }
}

void ECSprovinDetailCell::dataFill(const QNBaseModelPtr &base)
{
    auto promoter = std::static_pointer_cast<ECSprovinDetailPageListModel>(base);
    // Without a record the labels keep their earlier texts.
    if (!promoter)
        return;
    // As C's "%.0f" in the C locale: to the nearest whole number, an exact half to the even one.
    char points[64];
    // So 2.5 points show as "2" and 3.5 as "4".
    const auto written = std::to_chars(points, points + sizeof points, double(promoter->confirmAwardPoints),
                                       std::chars_format::fixed, 0);
    // If the number did not fit the buffer, the caption stands alone without a value.
    const QString pointsText = written.ec == std::errc() ? QString::fromLatin1(points, written.ptr - points) : QString();
    integralLabel()->setText(QStringLiteral("贡献积分：") + pointsText);
    balanceLabel()->setText(QStringLiteral("贡献余额：") + QNString::formatTwoDecimals(promoter->confirmAwardMembercard));
    payVisitorsLabel()->setText(QStringLiteral("支付访客量：%1").arg(promoter->payVisitorNum));
    payAmountLabel()->setText(QStringLiteral("支付单量：%1").arg(promoter->payOrderNum));
    receivableAmountLabel()->setText(QStringLiteral("应收金额：") + QNString::formatTwoDecimals(promoter->reciveableAmount));
    orderPriceLabel()->setText(QStringLiteral("订单均价：") + QNString::formatTwoDecimals(promoter->perCustomTransaction));
    activistAmountLabel()->setText(QStringLiteral("售后金额：") + QNString::formatTwoDecimals(promoter->rightAmount));
    rightsOrdersLabel()->setText(QStringLiteral("售后单量：%1").arg(promoter->rightOrderNum));
}

void ECSprovinDetailCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    // The halving drops a remainder: at width 375 a column is 172 wide and the second starts at
    // 187. Index 5 falls in row 2 at y 62, and the last row ends at 108, so the cell must be at
    // least that high.
    const int column = (width() - 30) / 2;
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels.at(i)->setGeometry(15 + (i % 2) * column, 10 + (i / 2) * 26, column, 20);
}

#include "moc_ECSprovinDetailCell.cpp"
