#pragma once
// The bar under the customer search result list while customers are chosen for coupons: the
// upper strip sums up the chosen coupons ("优惠券：已选 %lu 种，共 %ld 张券") and opens their
// sheet, the lower one shows the chosen customers' count, "查看" for their sheet and the send
// button "立即赠送". The bar keeps no choice and sends nothing: it shows what its owner hands
// it and reports taps through one block with an action number (0 the coupon strip, 1 "查看",
// 2 the send button while enabled). The send button's selected state is its disabled look: a
// tap then only shows "当前未选择任何客户". The send-goods page reuses it with the coupon strip
// hidden and its own send title.
//
// Use: the owner makes it once, keeps it (parent it to the page) and pins it to the page's
// bottom with viewHeight(); it hands over its coupon list (the same shared coupons) and the
// customer count after every change. GUI thread.

#include "ECSendCouponsPageListModel.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QNButton;

class ECSearchCustomerBottomView : public QWidget
{
    Q_OBJECT
public:
    static constexpr quint64 kActionShowCoupons = 0;
    static constexpr quint64 kActionShowCustomers = 1;
    static constexpr quint64 kActionSend = 2;

    explicit ECSearchCustomerBottomView(QWidget *parent = nullptr);

    const ECSendCouponsRows &selectCouponsMArr() const { return m_selectCouponsMArr; }
    void setSelectCouponsMArr(const ECSendCouponsRows &coupons);
    void setCustomerCount(qint64 count);
    void setCouponsLabelHidden(bool hidden);
    void setSendBtnTitle(const QString &title);

    bool isAlwaysShow() const { return m_isAlwaysShow; }
    void setIsAlwaysShow(bool on) { m_isAlwaysShow = on; }
    bool isAlwaysShowForCoupon() const { return m_isAlwaysShowForCoupon; }
    void setIsAlwaysShowForCoupon(bool on) { m_isAlwaysShowForCoupon = on; }

    std::function<void(quint64 action)> onClickCustomerBottomActionBlock;

    // 143 with a bottom safe area, else 100.
    double viewHeight() const;

    QLabel *shadowImgView();
    QWidget *topView();
    QWidget *lineView();
    QWidget *bottomView();
    QLabel *titleLabel();
    QLabel *arrowImageView();
    QNButton *showCouponsBtn();
    QLabel *customerContentLabel();
    QNButton *showListBtn();
    QNButton *sendCouponsBtn();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBar();
    void sendCouponsEvent();

    ECSendCouponsRows m_selectCouponsMArr;
    bool m_isAlwaysShow = false;
    bool m_isAlwaysShowForCoupon = false;
    bool m_fullWidthSend = false;
    bool m_couponsLabelHidden = false;
    // Drawn on the bar's owner just above the bar (outside the bar, which would cut it off).
    QPointer<QLabel> m_shadowImgView;
    QWidget *m_topView = nullptr;
    QWidget *m_lineView = nullptr;
    QWidget *m_bottomView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_arrowImageView = nullptr;
    QNButton *m_showCouponsBtn = nullptr;
    QLabel *m_customerContentLabel = nullptr;
    QNButton *m_showListBtn = nullptr;
    QNButton *m_sendCouponsBtn = nullptr;
};
