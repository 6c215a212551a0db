#pragma once
// The whole-order discount editor: rate or amount mode, the typed value with its unit, the limit
// in force, the store manager's authorisation (SMS check) when it is offered, and confirm. A
// value within range goes to the deduction module as {"type": this class, "discountInfo": the
// permission record with the chosen values}; "不使用优惠" sends the record-less dictionary;
// back sends nothing. Opened by the permission step with its Args. GUI thread; owned by the
// navigation stack.

#include "ECEditWholeOrderDiscountViewModel.h"
#include "QNBaseViewController.h"
#include "QNLatestRequest.h"

#include <memory>
#include <optional>

class ECCartSession;
class ECDiscountInputView;
class QLabel;
class QPushButton;

class ECEditWholeOrderDiscountViewController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)

public:
    static constexpr const char *ResultReceiver = "ECSettlementDeductionInfoVC";

    // What the permission step found: the discount in use (absent: the editor starts empty, in
    // rate mode), the cashier's limits, the store manager's (when authorisation is offered), the
    // settlement's keys and whether authorisation is offered (1) or given (2).
    struct Args
    {
        std::optional<ECOBEntireOrderDiscountInfo> entireOrderDiscountInfo;
        std::optional<ECWholeOrderDiscountRoleInfo> availableDiscountInfo;
        std::optional<ECWholeOrderDiscountRoleInfo> maximumDiscountInfo;
        QString confirmOrderKey;
        QString tradeTrackId;
        qint64 authorizedType = 0;
        // The billing the discount is for: the amount mode's unit is its currency (none: the
        // app's).
        std::shared_ptr<ECCartSession> cartSession;
    };
    static ECEditWholeOrderDiscountViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECEditWholeOrderDiscountViewController(QWidget *parent = nullptr);
    ~ECEditWholeOrderDiscountViewController() override;

    ECEditWholeOrderDiscountViewModel *viewModel() const { return m_viewModel.get(); }
    QObject *viewModelObject() const { return m_viewModel.get(); }

    QPushButton *discountButton() const { return m_discountButton; }
    QPushButton *reduceButton() const { return m_reduceButton; }
    QLabel *maximumTipLabel() const { return m_maximumTipLabel; }
    ECDiscountInputView *inputView() const { return m_inputView; }
    QPushButton *authorizedButton() const { return m_authorizedButton; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    // The navigation bar's "不使用优惠".
    QWidget *noDiscountButton() const { return m_noDiscountButton; }
    // The limit line as plain text ("最高折扣权限：8.0 折").
    QString maximumTipText() const;
    // How far the keyboard has lifted the confirm button's container from the page's bottom.
    double keyboardBottom() const { return m_keyboardBottom; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void configureInitialData();
    void selectMode(qint64 type, bool fromTap);
    void inputDidChange(const QString &text);
    void onTapConfirm();
    void onTapNoDiscount();
    void onTapAuthorize();
    void sendResult(bool withDiscount);
    void popSelf();
    void layoutViews();
    void followKeyboardTo(double bottom, double duration);

    std::unique_ptr<ECEditWholeOrderDiscountViewModel> m_viewModel;
    std::shared_ptr<ECCartSession> m_cartSession;
    QPushButton *m_discountButton = nullptr;
    QPushButton *m_reduceButton = nullptr;
    QLabel *m_maximumTipLabel = nullptr;
    ECDiscountInputView *m_inputView = nullptr;
    QPushButton *m_authorizedButton = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QWidget *m_noDiscountButton = nullptr;
    bool m_modeSelected = false;
    double m_keyboardBottom = 0;
    QNLatestRequest m_keyboardRequests;
};
