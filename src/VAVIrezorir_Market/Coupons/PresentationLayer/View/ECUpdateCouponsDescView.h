#pragma once
// The coupon form's description section: the buttons that open the use-notice and the
// description editors, open in both modes. GUI thread; owned by the form page.

#include "QNBaseXIbMoldView.h"

#include <QPointer>

#include <functional>

class QPushButton;

class ECUpdateCouponsDescView : public QNBaseXIbMoldView
{
    Q_OBJECT
public:
    explicit ECUpdateCouponsDescView(QWidget *parent = nullptr);

    QPushButton *useInfoBtn() const { return m_useInfoBtn; }
    QPushButton *descBtn() const { return m_descBtn; }

    std::function<void()> onClickUseInfoBtnBlock;
    std::function<void()> onClickDescBtnBlock;

    void onClickUseInfoBtnAction();
    void onClickDescBtnAction();

private:
    QPointer<QPushButton> m_useInfoBtn;
    QPointer<QPushButton> m_descBtn;
};
