#pragma once
// The page on which the merchant takes the money for a committed order: the customer's pay code
// scanned or typed, or cash. It sends the payment through its pay operation module and, whatever
// the answer, opens the result page for its source (the payment result page, or the membership
// pages through the mediator); it stays below that page, so a result page can come back to it for
// a new attempt. Opened with ECScanCollectViewController::open. The pay code is sent once and not kept:
// the typed field is emptied when the payment goes out. GUI thread; owned by the navigation stack.

#include "ECScanCollectArgs.h"
#include "ECSettlementOrderModel.h"
#include "QNBaseScanController.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

class ECCartSession;
class ECSettlementPayOperationModule;
class QLabel;
class QLineEdit;
class QPushButton;

class ECScanCollectViewController : public QNBaseScanController
{
    Q_OBJECT

public:
    // The code of cash among the order's methods.
    static constexpr qint64 kCashCode = 888;
    enum SourceType : qint64 { CounterOrConsume = 0, Recharge = 1, OpenMember = 2 };

    using Args = ECScanCollectArgs;
    static ECScanCollectViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECScanCollectViewController(QWidget *parent = nullptr);
    ~ECScanCollectViewController() override;

    const ECSettlementOrderModel &orderModel() const { return m_orderModel; }
    void setOrderModel(const ECSettlementOrderModel &order);
    QVariantMap paramsForPush;
    qint64 sourceType = CounterOrConsume;
    // The billing the order was settled in; none for a consume, a recharge or a membership.
    const std::shared_ptr<ECCartSession> &cartSession() const { return m_cartSession; }

    ECSettlementPayOperationModule *payOperationModule();

    QWidget *inputAreaView() const { return m_inputAreaView; }
    QPushButton *entryButton() const { return m_entryButton; }
    QLineEdit *searchTextField() const { return m_searchTextField; }
    QPushButton *collectButton() const { return m_collectButton; }
    QWidget *cashBar() const { return m_cashBar; }
    QPushButton *cashButton() const { return m_cashButton; }
    QLabel *amountLabel() const { return m_amountLabel; }

    // The amount as the page shows it: the currency sign (the billing's, else the app's) and the
    // amount with two decimals.
    QString changeString(const QString &amount) const;

    void scanResultWithCode(const QString &code);
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    Q_INVOKABLE void updatePaymentMethodList();
    void requestPaymentActionWithPayType(qint64 payType, const QString &authCode);
    void requestCancelPaymentAction();
    void handlePaymentActionResult();

    void handleClickCancelPayAction();
    void handleClickSearchBtnAction();
    void handleClickCollectBtnAction();
    void handleClickBottomCollectBtnAction();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scanResultWithText(const QString &text) override;
    void removeSelfFromeNavigationController() override;

private:
    void backAction();
    void layoutControls();
    void placeControls();
    void setBusy(bool busy, const QString &message = QString());
    bool offersCash() const;
    QString paymentAmountText() const;

    ECSettlementOrderModel m_orderModel;
    std::shared_ptr<ECCartSession> m_cartSession;
    std::unique_ptr<ECSettlementPayOperationModule> m_payOperationModule;
    QPointer<QWidget> m_entryBar;
    QPointer<QPushButton> m_entryButton;
    QPointer<QWidget> m_inputAreaView;
    QPointer<QLineEdit> m_searchTextField;
    QPointer<QPushButton> m_collectButton;
    QPointer<QLabel> m_amountTitleLabel;
    QPointer<QLabel> m_amountLabel;
    QPointer<QWidget> m_cashBar;
    QPointer<QPushButton> m_cashButton;
    bool m_busy = false;
};
