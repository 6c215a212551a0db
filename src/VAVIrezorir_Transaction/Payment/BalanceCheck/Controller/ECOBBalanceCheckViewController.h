#pragma once
// The balance-use check: over the collecting page, shows the points and balance the order will
// use and the QR codes the customer scans to agree, follows the customer's steps as the push
// instructions of this check report them, and closes with an outcome for the collection module:
// 0 the merchant cancelled the check, 1 a code was tapped to refresh (expired or mismatch),
// 2 the customer agreed (1.2 s after the report), 3 a code was tapped on a void trade.
// A tap outside the panel does nothing. Lifetime and thread as ECPresentationOverlay.

#include "ECModalPresentationViewController.h"
#include "ECOBBalanceCheckViewModel.h"

#include <functional>
#include <memory>

class ECOBBalanceCheckPageView;
class ECOBBalanceCheckCollectionViewCell;
class QLabel;
class QPushButton;
class QTimer;

class ECOBBalanceCheckViewController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    using DismissBlock = std::function<void(qint64 outcome)>;

    enum Outcome : qint64 { Cancelled = 0, Refresh = 1, Agreed = 2, GoBack = 3 };
    // Between the customer's agreement and the close, in milliseconds of the app's clock.
    static constexpr qint64 kAgreedCloseDelayMs = 1200;

    explicit ECOBBalanceCheckViewController(QWidget *parent = nullptr);
    ~ECOBBalanceCheckViewController() override;

    // The pop-up for the failed validation, ready to show; amounts in the currency of the billing
    // `session` (none: the app's).
    static ECOBBalanceCheckViewController *checkControllerWithVaidBizInfo(const ECOBValidBizInfo &bizInfo,
                                                                          DismissBlock dismissBlock,
                                                                          std::shared_ptr<ECCartSession> session = nullptr);

    ECOBBalanceCheckViewModel *viewModel() const { return m_viewModel.get(); }
    DismissBlock dismissBlock;

    QWidget *authorizedView() const { return m_authorizedView; }
    QLabel *usedBalanceLabel() const { return m_usedBalanceLabel; }
    ECOBBalanceCheckPageView *pageView() const { return m_pageView; }
    QPushButton *tipButton() const { return m_tipButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    int authorizedViewHeightConstraint() const { return m_panelHeight; }
    int cancelButtonBottomConstraint() const { return m_cancelBottom; }

    void updateUIWithCheckStatus(qint64 status);
    // A notification's user info ("status", "message", "checkToken"); another check's is ignored.
    void receiveNotification(const QVariantMap &userInfo);
    void didClickCancelButtonAction();
    void didSelectedItem(int index);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void closeWithOutcome(qint64 outcome);
    void checkAgreedDeadline();

    std::unique_ptr<ECOBBalanceCheckViewModel> m_viewModel;
    QWidget *m_authorizedView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_usedBalanceLabel = nullptr;
    ECOBBalanceCheckPageView *m_pageView = nullptr;
    QPushButton *m_tipButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QTimer *m_agreedTimer = nullptr;
    qint64 m_agreedDeadline = -1;
    bool m_closing = false;
    int m_panelHeight = 0;
    int m_cancelBottom = 0;
};
