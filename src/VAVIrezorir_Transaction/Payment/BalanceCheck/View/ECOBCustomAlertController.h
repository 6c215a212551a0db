#pragma once
// The confirmation the merchant answers before a balance-use check is cancelled: a title, a
// subtitle and two buttons, reporting 1 for confirm and 0 for cancel after it has closed. A tap
// outside it does nothing. Lifetime and thread as ECPresentationOverlay.

#include "ECModalPresentationViewController.h"

#include <functional>

class QLabel;
class QPushButton;

class ECOBCustomAlertController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    using ButtonBlock = std::function<void(qint64 button)>;

    explicit ECOBCustomAlertController(QWidget *parent = nullptr);

    static ECOBCustomAlertController *alertControllerWithCompletion(ButtonBlock block);
    // The one open, while it is on screen (tests and diagnostics).
    static ECOBCustomAlertController *lastPresented();

    ButtonBlock didClickButtonBlock;

    QWidget *bgView() const { return m_bgView; }
    QWidget *contentBgView() const { return m_contentBgView; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    void didClickConfirmButton();
    void didClickCancelButtonAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void finish(qint64 button);

    QWidget *m_bgView = nullptr;
    QWidget *m_contentBgView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
