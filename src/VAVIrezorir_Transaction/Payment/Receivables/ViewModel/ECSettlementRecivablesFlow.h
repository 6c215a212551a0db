#pragma once
// The state and steps of collecting the money for an order a page has already confirmed with
// the server: queries the store's open payment methods, takes the merchant's pick, commits the
// order with it and decides what takes the money (the customer QR code page, the scan-to-collect
// page, or a result page when the server reports the order finished). Widgets-free: what the
// merchant sees (loading, toasts, the method sheet, questions, the balance check, pages opened
// or closed) goes through the protected present/open calls, which the collection module
// (ECSettlementRecivablesModule) draws on its parent page and a test can record.
//
// Requests run under the request name the subclass sets (the parent page's), so they are
// cancelled with it; answers arriving after the object is gone are dropped. GUI thread.

#include "ECCartSession.h"
#include "ECChangeRequest.h"
#include "ECScanCollectArgs.h"
#include "ECSettlementOrderModel.h"
#include "ECSettlementOrderParamsModel.h"
#include "ECSettlementPayMethodCellAdaptModel.h"
#include "ECSettlementPayResultModel.h"
#include "ECSettlementPaymentResultArgs.h"
#include "ECSettlementPaymentMethodModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class ECSettlementRecivablesFlow : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kReceiveBackWithPaymentListDisappeared = "receiveBackWithPaymentListDisappeared";
    static constexpr const char *kCheckPointAndBalance = "checkPointAndBalance";
    // Where the order commit's pending request id is kept: one per commit body, whichever
    // collection sends it.
    static constexpr const char *kCommitScope = "counter-commit";
    static constexpr const char *kNoMethodEnabledMessage = "未启用任何收款方式，请在后台启用后重试";
    static constexpr const char *kNoMethodMessage = "没有可用的支付方式";
    static constexpr const char *kUnreadableMethodsMessage = "收款方式数据有误，请稍后重试";
    static constexpr const char *kBindAppletMessage = "请先绑定小程序或公众号";

    explicit ECSettlementRecivablesFlow(QObject *parent = nullptr);

    ECSettlementOrderParamsModel orderParamsModel;
    // The billing whose order is collected, set by the settlement page that hands the order over;
    // none for a consume, a recharge or a membership. Its currency is the one shown, and the
    // pages the run opens are handed it.
    std::shared_ptr<ECCartSession> cartSession;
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
    // The open methods; none (told with kUnreadableMethodsMessage) for an answer that cannot be
    // read, which is not the store having none open.
    void queryPaymentMethodsWithCompletion(
        std::function<void(const std::optional<QList<ECSettlementPaymentMethodModel>> &)> completion);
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

    // The customer QR code page's content for a send-to-customer method.
    struct SendCustomerCode
    {
        QString payAmount; // currency sign and amount
        std::optional<QString> appletLink;        // absent: the method has none
        std::optional<QString> publicAccountLink; // absent: the method has none
        QString iconUrl;
    };

protected:
    // What the merchant sees, drawn by the subclass on the page the run belongs to. A call whose
    // page is gone does nothing.
    virtual void presentLoading(bool on) = 0;
    // type: the toast kinds of QNSVP (1 error, 2 info).
    virtual void presentToast(int type, const QString &message) = 0;
    // The method sheet; `selected` gets the picked row, `blankTapped` a tap beside the sheet.
    virtual void presentPaymentMethodSheet(const QList<std::shared_ptr<ECSettlementPayMethodCellAdaptModel>> &rows,
                                           std::function<void(qint64 index)> selected,
                                           std::function<void()> blankTapped) = 0;
    // A question with a cancel button (index 0) and `others` (1, 2, …).
    virtual void presentQuestion(const QString &title, const QString &message, const QString &cancel,
                                 const QStringList &others, std::function<void(int index)> answered) = 0;
    // The balance-use check; `outcome` as handleBalanceCheckOutcome reads it.
    virtual void presentBalanceCheck(const ECOBValidBizInfo &info, std::function<void(qint64 outcome)> outcome) = 0;
    // The server's reason an order may not be committed, as an alert with one button.
    virtual void presentCommitRefusal(const QString &reason, std::function<void()> closed) = 0;
    // The parent page's operation call-back with {"type": type}.
    virtual void notifyParent(const QString &type) = 0;
    virtual void closeParentPage() = 0;
    virtual void openPaymentResult(const ECSettlementPaymentResultArgs &args) = 0;
    // The membership pages of another module, by the mediator's parameters.
    virtual void openMembershipResult(bool opening, const QVariantMap &params) = 0;
    virtual void openSendCustomerCode(const SendCustomerCode &code) = 0;
    virtual void openScanCollect(const ECScanCollectArgs &args) = 0;

private:
    // Sends the order commit with the commit action's id; `answered` gets every answer.
    void sendCommit(bool rechargeLike, const QVariantMap &body,
                    std::function<void(const PZNetworkResponseModel &)> answered);
    void takeCommitAnswer(const PZNetworkResponseModel &response,
                          const std::optional<ECSettlementPaymentMethodModel> &method,
                          const std::function<void(bool success, const ECSettlementOrderModel &order)> &completion);
    // Membership opening that says it is paid or bound already: asks the server about the order.
    void verifyClaimedPayment();
    qint64 effectiveSourceType() const;

    QList<ECSettlementPaymentMethodModel> m_paymentMethodList;
    std::optional<ECSettlementOrderModel> m_recordOrderInfo;
    QNLatestRequest m_queryRequests;
};
