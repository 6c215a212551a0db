#pragma once
// One code row of the coupon-code sheet: the code with its number in the item, and its state.
// GUI thread; owned and reused by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECOrderDetailPayCouponNumCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECOrderDetailPayCouponNumCell(CellStyle style = CellStyle::Default,
                                           const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    static ECOrderDetailPayCouponNumCell *cellFromTableView(QNTableView *tableView);

    QLabel *codeLabel() const { return m_codeLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }

private:
    QLabel *m_codeLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
};
