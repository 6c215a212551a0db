#pragma once
// The sending bar at the bottom of the coupon-sending page when the customers are already chosen:
// the chosen customers (a tap on that line asks to show them), the coupon totals and "立即赠送".
// Its one output is onClickCustomerBottomActionBlock: 1 for the customer area, 2 for the send
// button, which takes no tap while it has its disabled (selected) look. GUI thread; owned by its
// page.

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QNButton;

class ECSendCouponsBottomView : public QWidget
{
    Q_OBJECT
public:
    static constexpr quint64 CustomerAction = 1;
    static constexpr quint64 SendAction = 2;

    explicit ECSendCouponsBottomView(QWidget *parent = nullptr);
    ~ECSendCouponsBottomView() override;

    // Empty texts show "已选 0 种，共 0 张券" and "客户：已选 0 人".
    void setSelectCouponsTitle(const QString &title);
    void setSelectCustomerTitle(const QString &title);
    // YES: the send button's disabled look, in which it ignores taps.
    void setSendCouponsBtnState(bool disabled);
    bool sendCouponsBtnState() const;
    // 100 points, 143 where the device has a home indicator.
    double viewHeight() const;
    void setOnClickCustomerBottomActionBlock(std::function<void(quint64 action)> block);

    QLabel *customerContentLabel() const { return m_customerContentLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QNButton *showCustomerBtn() const { return m_showCustomerBtn; }
    QNButton *sendCouponsBtn() const { return m_sendCouponsBtn; }
    // The shadow stands above the bar, over the page's content: it lives on the bar's owner.
    QWidget *shadowImgView() const { return m_shadowImgView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_customerContentLabel = nullptr;
    QLabel *m_arrowImageView = nullptr;
    QWidget *m_lineView = nullptr;
    QNButton *m_showCustomerBtn = nullptr;
    QNButton *m_sendCouponsBtn = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPointer<QLabel> m_shadowImgView;
    std::function<void(quint64 action)> m_onClickCustomerBottomActionBlock;
};
