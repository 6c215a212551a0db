#pragma once
// A compact row of the performance records for a consumption or recharge order: "消费订单" or
// "充值订单" and the trade's performance with the currency sign. GUI thread; owned and reused by
// its table.

#include "QNBaseTableViewCell.h"

class QLabel;
struct ECPerformanceOrderListModel;

class ECPerformanceConsumptionOrderCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECPerformanceConsumptionOrderCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                               QWidget *parent = nullptr);

    // The sign of the store the list works for, set before the fill.
    QString currencySign = QStringLiteral("￥");

    // The title follows the order type (2 consumption, 3 recharge; any other keeps the title);
    // the price is the sign and the performance with two decimals.
    void fill(const ECPerformanceOrderListModel &record);

    QLabel *cellTitlelabel() const { return m_title; }
    QLabel *priceLabel() const { return m_price; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_title = nullptr;
    QLabel *m_price = nullptr;
};
