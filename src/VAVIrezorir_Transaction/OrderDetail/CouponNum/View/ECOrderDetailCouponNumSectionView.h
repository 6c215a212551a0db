#pragma once
// The head of one coupon's codes in the coupon-code sheet: the coupon's name. Made anew for every
// section the table shows. GUI thread.

#include <QWidget>

class QLabel;

class ECOrderDetailCouponNumSectionView : public QWidget
{
    Q_OBJECT
public:
    explicit ECOrderDetailCouponNumSectionView(QWidget *parent = nullptr);
    static ECOrderDetailCouponNumSectionView *xibView() { return new ECOrderDetailCouponNumSectionView; }

    QLabel *titleLabel() const { return m_titleLabel; }

private:
    QLabel *m_titleLabel = nullptr;
};
