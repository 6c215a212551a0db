#pragma once
// The small centred pop-up that changes the number of sets of a fixed suit in the cart: a title,
// a stepper holding the number (never below 1) and "取消" / "确定". It only collects the number;
// the opener decides what to send. A tap outside the panel does nothing. Over the key window's
// page; deleted after it closes. GUI thread.

#include "ECModalPresentationViewController.h"

#include <functional>

class ECGoodsStepper;
class QNButton;

class ECOBShoppingCartModifySuitPopController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    explicit ECOBShoppingCartModifySuitPopController(qint64 suitNum, QWidget *parent = nullptr);

    std::function<void(qint64)> didClickConfirmBtnBlock() const { return m_didClickConfirmBtnBlock; }
    void setDidClickConfirmBtnBlock(std::function<void(qint64)> block) { m_didClickConfirmBtnBlock = std::move(block); }

    ECGoodsStepper *stepper() const { return m_stepper; }
    qint64 suitNum() const { return m_suitNum; }
    QWidget *panel() const { return m_panel; }
    QNButton *cancelButton() const { return m_cancelButton; }
    QNButton *confirmButton() const { return m_confirmButton; }

    void onClickCancelBtnAction();
    void onClickConfirmBtnAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addContentViews();
    void placeViews();

    std::function<void(qint64)> m_didClickConfirmBtnBlock;
    ECGoodsStepper *m_stepper = nullptr;
    qint64 m_suitNum = 0;
    QWidget *m_panel = nullptr;
    QWidget *m_titleLabel = nullptr;
    QWidget *m_buttonBar = nullptr;
    QNButton *m_cancelButton = nullptr;
    QNButton *m_confirmButton = nullptr;
};
