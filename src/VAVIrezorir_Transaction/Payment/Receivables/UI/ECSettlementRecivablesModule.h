#pragma once
// Collects the money for an order a page has already confirmed with the server: queries the
// store's open payment methods, lets the merchant pick one in the method sheet, commits the order
// with it and leads to what takes the money (the customer QR code page, the scan-to-collect page,
// or straight to a result page when the server reports the order finished). Everything shows on
// the parent page; call-backs to it go through its operationCallback.
//
// A child of its parent page (it dies with it); the settlement pages keep one for their lifetime
// and the transaction router makes one per run for recharge and membership opening. Requests run
// under the parent page's request name, so they are cancelled with it. Answers arriving after
// the module is gone are dropped. GUI thread.

#include "ECScanCollectArgs.h"
#include "ECSettlementOrderModel.h"
#include "ECSettlementOrderParamsModel.h"
#include "ECSettlementPayResultModel.h"
#include "ECSettlementPaymentResultArgs.h"
#include "ECSettlementPaymentMethodModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <functional>
#include <optional>

class ECSettlementRecivablesModule : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kReceiveBackWithPaymentListDisappeared = "receiveBackWithPaymentListDisappeared";
    static constexpr const char *kCheckPointAndBalance = "checkPointAndBalance";
    static constexpr const char *kNoMethodEnabledMessage = "未启用任何收款方式，请在后台启用后重试";
    static constexpr const char *kNoMethodMessage = "没有可用的支付方式";
    static constexpr const char *kBindAppletMessage = "请先绑定小程序或公众号";

    Q_INVOKABLE explicit ECSettlementRecivablesModule(QObject *parent = nullptr);

    // A new module owned by `parent`, with parentViewController and parentName set.
    static ECSettlementRecivablesModule *moduleWithParentViewController(QWidget *parent);

    ECSettlementOrderParamsModel orderParamsModel;
    QWidget *parentViewController() const { return m_parentViewController.data(); }
    QString parentName() const { return requestVCName(); }
    const QList<ECSettlementPaymentMethodModel> &paymentMethodList() const { return m_paymentMethodList; }
    // The order of the last successful commit; none before one.
    const std::optional<ECSettlementOrderModel> &recordOrderInfo() const { return m_recordOrderInfo; }

    // Starts one run with the current orderParamsModel.
    void handleRecivablesAction();
    // Cancels `order`, else the last committed one; the completion hears whether the server did.
    void requestCancelOrderWithOrderModel(const std::optional<ECSettlementOrderModel> &order,
                                          std::function<void(bool)> completion);

    // The steps of a run.
    void startRecivables();
    void queryPaymentMethodsWithCompletion(std::function<void(const QList<ECSettlementPaymentMethodModel> &)> completion);
    void showPopupViewWithPaymentMethod(const QList<ECSettlementPaymentMethodModel> &methods);
    void handlePaymentListDisappeared();
    void confirmSelectedPaymentMethod(const ECSettlementPaymentMethodModel &method);
    void commitOrderWithPaymentMethodModel(const std::optional<ECSettlementPaymentMethodModel> &method);
    void requestCommitOrderWithPaymentMethodModel(
        const std::optional<ECSettlementPaymentMethodModel> &method,
        std::function<void(bool success, const ECSettlementOrderModel &order)> completion);
    void handleLogicCommitOrderSuccess(const ECSettlementOrderModel &order,
                                       const std::optional<ECSettlementPaymentMethodModel> &method);
    void checkPointAndBalanceToUseWithPaymentMethodModel(const std::optional<ECSettlementPaymentMethodModel> &method,
                                                         const ECSettlementOrderModel &order);
    void handleLogicIsJumpToOrderFinishPage(const ECSettlementOrderModel &order);
    void handleSelectedPaymentMethod(const std::optional<ECSettlementPaymentMethodModel> &method,
                                     const ECSettlementOrderModel &order);
    void handlePayCompletionWithResultInfo(const ECSettlementPayResultModel &result);
    void showCommitError(const ECCommitOrderResultModel &switches);
    // What the payment result page is handed (a counter or consume sale).
    ECSettlementPaymentResultArgs resultArgsWithResultInfo(const ECSettlementPayResultModel &result) const;
    // The mediator's parameters for the membership result pages (recharge, opening).
    QVariantMap paramsForPushResultWithResultInfo(const ECSettlementPayResultModel &result) const;
    ECScanCollectArgs argsForScanWithOrder(const ECSettlementOrderModel &order) const;
    void collectionDatWithSelectedPaymentMethodIndex(qint64 index, const QList<ECSettlementPaymentMethodModel> &list);

    // The body of the commit request for the current order parameters.
    QJsonObject commitRequestBody() const;
    // What the balance-use check outcome does (0 cancelled, 2 confirmed, 3 trade invalid, other
    // refresh); the check page reports it through its dismiss block.
    void handleBalanceCheckOutcome(qint64 outcome, const std::optional<ECSettlementPaymentMethodModel> &method);

private:
    // Membership opening that says it is paid or bound already: asks the server about the order.
    void verifyClaimedPayment();
    void sendParentCallback(const QString &type);
    void popParentPage();
    void showLoading(bool on);
    qint64 effectiveSourceType() const;

    QPointer<QWidget> m_parentViewController;
    QList<ECSettlementPaymentMethodModel> m_paymentMethodList;
    std::optional<ECSettlementOrderModel> m_recordOrderInfo;
    quint64 m_queryGeneration = 0;
};
