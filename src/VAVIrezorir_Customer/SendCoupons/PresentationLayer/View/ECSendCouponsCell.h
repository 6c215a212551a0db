#pragma once
// A coupon row of the coupon-sending lists: the coupon's title and its count with a stepper.
// A step sets the coupon's new checkNumber and isAddCoupons first, then asks the owner through
// changeCouponsNumEventActionBlock, which may take the step back; couponsNum() shows the count
// again. Owned by its table; GUI thread.

#include "ECSendCouponsPageListModel.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QNButton;

class ECSendCouponsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECSendCouponsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                               QWidget *parent = nullptr);

    void setCoupon(const ECSendCouponsRow &coupon);
    const ECSendCouponsRow &coupon() const { return m_coupon; }
    // Shows the coupon's count as it is now.
    void couponsNum();

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *countLabel() const { return m_countLabel; }
    QNButton *minusButton() const { return m_minus; }
    QNButton *plusButton() const { return m_plus; }

    std::function<void(const ECSendCouponsRow &coupon)> changeCouponsNumEventActionBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void step(int delta);

    ECSendCouponsRow m_coupon;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QNButton *m_minus = nullptr;
    QNButton *m_plus = nullptr;
};
