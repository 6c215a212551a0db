#pragma once
// The bottom bar the open-membership page shares with recharge: the grants line (30 points, none
// when there is nothing to give), its arrow and tap to the coupon list when coupons are granted,
// and the pay button. Card mode (setOpenMemberModel) shows the chosen card offer's gifts and the
// way's text; recharge mode (setRechargeModel) the recharge's grants and "立即充值" with the
// accepted amount. A tap reports 100 for the gift line and 101 for the pay button. GUI thread; a
// child of its page.

#include "ECOpenMemberSingleCardModel.h"
#include "ECOpenMemberSingleCouponModel.h"
#include "ECStoreContext.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECRechargeBottomView : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kGiftAction = 100;
    static constexpr qint64 kPayAction = 101;

    explicit ECRechargeBottomView(QWidget *parent = nullptr);
    // The currency sign amounts show, the page's store's (a fresh store's until set).
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }
    const QString &currencySign() const { return m_currencySign; }
    static ECRechargeBottomView *xibView();

    std::function<void(qint64 action)> btnAction;

    void setOpenMemberModel(const ECOpenMemberSingleCardModel &model);
    // Recharge mode: the grants line, whether its coupons open, and the accepted amount (plain
    // decimal text, empty before one was accepted).
    void setRechargeModel(const QString &activityDesc, bool enableShowCouponList, const QString &rechargeValue);
    // The gift line's height: 30 with a summary, else 0.
    int giftLineHeight() const { return m_giftHeight; }

    QLabel *giftLabel() const { return m_giftLabel; }
    QPushButton *giftButton() const { return m_giftButton; }
    QLabel *giftArrow() const { return m_arrow; }
    QPushButton *payButton() const { return m_payButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_currencySign = ECStoreContext().currencySign;
    void layoutBar();

    QLabel *m_giftLabel = nullptr;
    QLabel *m_arrow = nullptr;
    QPushButton *m_giftButton = nullptr;
    QPushButton *m_payButton = nullptr;
    int m_giftHeight = 0;
};
