#pragma once
// The bottom bar the open-membership page shares with recharge: the gift summary of the chosen
// card offer (a line of 30 points, none when there is nothing to give), its arrow and tap to the
// coupon list when the offer grants coupons, and the pay button titled with the way's text. A
// tap reports 100 for the gift line and 101 for the pay button. GUI thread; a child of its page.

#include "ECOpenMemberSingleCardModel.h"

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
    static ECRechargeBottomView *xibView();

    std::function<void(qint64 action)> btnAction;

    void setOpenMemberModel(const ECOpenMemberSingleCardModel &model);
    // The gift line's height: 30 with a summary, else 0.
    int giftLineHeight() const { return m_giftHeight; }

    QLabel *giftLabel() const { return m_giftLabel; }
    QPushButton *giftButton() const { return m_giftButton; }
    QLabel *giftArrow() const { return m_arrow; }
    QPushButton *payButton() const { return m_payButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBar();

    QLabel *m_giftLabel = nullptr;
    QLabel *m_arrow = nullptr;
    QPushButton *m_giftButton = nullptr;
    QPushButton *m_payButton = nullptr;
    int m_giftHeight = 0;
};
