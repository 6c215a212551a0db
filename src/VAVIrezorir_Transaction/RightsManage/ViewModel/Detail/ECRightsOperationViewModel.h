#pragma once
// The operation base of the after-sale pages: the list tab (status, types) and row the page
// belongs to, and the operation flow that turns a tapped operation into a page to open, a
// question to ask or a request. The exchange list and detail view models derive from it.
//
// The flow answers through a callback with a port type: 1 opens the named page with the
// parameters, 0 is a confirmed request the caller sends (exchangeOperationActionWithLocationType
// with the row). Pages run the answer; the view model touches no widget except the confirmation
// question, which goes through the presenter the module's interface installs (none installed:
// nothing is asked and nothing answered). The exchange row an operation acts on comes from exchangeRightsRowAt(), which the
// exchange view models answer from their rows (none here: no row, no operation). Owned by its
// page; main thread; request callbacks run on the main thread and only while this object lives.
//
// The after-sale half works alike: rightsRowAt() gives the list row (the list view model
// answers it), rightsDetailRecord() the detail page's case (the detail view model answers it).
// operationActionWithLocationType(…, indexPath, callBack) prepares: it builds the operation's
// info, checks the return address, and answers the page port with the suit confirmation page,
// the refuse-reason page or the return-logistics page, or asks its question (with the order's
// notice for most operations) and answers the request port once confirmed. The page then calls
// operationActionWithLocationType(…, rightsModel, success, error), which sends the operation
// and, on the list, reads the case again: the result says what the list does with its row
// (replace it, drop it as it left the tab, or reload the list when the case could not be read
// again). A reply whose "success"/"result" flag is present and false is a failure.

#include "ECExchangeRightsModel.h"
#include "ECChangeRequest.h"
#include "ECRightsDetailModel.h"
#include "ECRightsModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewModel.h"
#include "QNIndexPath.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECRightsOperationViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr qint64 ListLocation = 0;
    static constexpr qint64 DetailLocation = 1;
    static constexpr qint64 ReshipExchangeType = 8;
    static constexpr qint64 CancelExchangeType = 9;
    static constexpr quint64 RequestPort = 0;
    static constexpr quint64 PagePort = 1;
    static constexpr QNChangeRoute CancelExchangeApi{"VAVIrezorir.rights.cancelExchangeDelivery"};
    static constexpr const char *ReturnLogisticsPage = "ECRightsDetailInputLogisticsViewController";
    static constexpr const char *ExchangeShipPage = "ECOrderSendGoodsSingleController";

    // Operation codes of after-sale cases.
    static constexpr qint64 AgreeRefundType = 1;
    static constexpr qint64 AgreeReturnType = 2;
    static constexpr qint64 ConfirmGoodsType = 3;
    static constexpr qint64 OfflineRefundType = 4;
    static constexpr qint64 RefuseType = 5;
    static constexpr qint64 RefundAgainType = 6;
    static constexpr qint64 OfflineTransferType = 7;
    static constexpr qint64 ReturnLogisticsType = 10;
    static constexpr qint64 AllStatus = -100; // the list tab of every status
    static constexpr const char *RefusePage = "ECRightsRefuseViewController";
    static constexpr const char *SuitPage = "ECRightsStatusViewController";
    static constexpr QNChangeRoute AgreePath{"ec/rights/agreeRights"};
    static constexpr QNChangeRoute ConfirmGoodsPath{"ec/rights/rightsConfirmDeliveryGoods"};
    static constexpr QNChangeRoute OfflineRefundPath{"ec/rights/offlineRefund"};
    static constexpr QNChangeRoute RefusePath{"ec/rights/refuseRights"};
    static constexpr QNChangeRoute RefundAgainPath{"ec/rights/rightsRefundAgain"};
    static constexpr QNChangeRoute ChangeToOfflinePath{"ec/rights/changeToRefundOffline"};
    static constexpr const char *RightsInfoPath = "ec/rights/rightsInfo";

    using OperationCallBack = std::function<void(quint64 portType, const QString &pageName, const QVariantMap &params)>;
    // Asks `title` / `message` with a cancel button (index 0) and the `buttons` (1..n); calls
    // the block once with the chosen index.
    using QuestionPresenter = std::function<void(const QString &title, const QString &message, const QString &cancel,
                                                 const QStringList &buttons, std::function<void(int index)> answer)>;
    static void setQuestionPresenter(QuestionPresenter presenter);

    Q_INVOKABLE explicit ECRightsOperationViewModel(QObject *parent = nullptr);
    ~ECRightsOperationViewModel() override;

    // The store the page works for: its requests and its question texts' currency.
    ECStoreContext store;
    QVariant status; // the list tab's status (a number), invalid when none
    QVariant types;  // the after-sale type (a number), invalid when none
    QVariantList typesArray;
    std::optional<QNIndexPath> indexPath;

    // The exchange row of an operation: location 0 the list row at indexPath's row (the view
    // model's indexPath then becomes that one), 1 the row made from the detail record. None here.
    virtual std::optional<ECExchangeRightsModel> exchangeRightsRowAt(qint64 locationType, const QNIndexPath &indexPath);

    // The parameters of an exchange operation: "status", "types", "orderNo", "rightsId"
    // (rightsNo), "exchangeRightsId", "deliveryType", "indexPath", "filterType" 0, "rightsModel"
    // and the question's "title", "message", "cancel", "confirm". Empty when there is no row.
    QVariantMap getExchangeOperationInfoWithLocationType(qint64 locationType, qint64 operationType,
                                                         const QNIndexPath &indexPath);
    // Type 8 answers at once (page port, the ship page, "isExchange" 1); type 9 asks first and
    // answers the request port once confirmed; other types, or no row, answer nothing.
    void exchangeOperationActionWithLocationType(qint64 locationType, qint64 operationType, const QNIndexPath &indexPath,
                                                 OperationCallBack callBack);
    // Type 9 sends the exchange's cancellation. Success only when the answer's "success" says
    // yes; a false or missing one (or no data) is a failure with the server's text or
    // "取消失败". Other types call neither block.
    void exchangeOperationActionWithLocationType(qint64 locationType, qint64 operationType,
                                                 const ECExchangeRightsModel &rightsModel,
                                                 std::function<void(const QVariant &)> successBlock,
                                                 std::function<void(const QString &message)> errorBlock);

    // ---- After-sale cases.

    // What the page does with the case's row once an operation went through.
    enum class RowChange {
        Keep,    // a detail page: nothing re-read here (the page reads its case again)
        Replace, // the re-read case still belongs to the list's tab: replace the row's record
        Drop,    // the case left the tab: remove the row
        Reload,  // the operation went through but the case could not be read again: reload
    };
    struct OperationResult
    {
        RowChange change = RowChange::Keep;
        std::optional<ECRightsModel> rightsModel; // the re-read case (Replace, Drop)
        QString message;                          // Reload: why the re-read failed
    };
    using DoneBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;
    using OperationSuccessBlock = std::function<void(const OperationResult &result)>;

    // The case of an operation at location 0: the list row at indexPath's row. None here; the
    // list view model answers it from its rows.
    virtual std::optional<ECRightsModel> rightsRowAt(const QNIndexPath &indexPath);
    // The detail page's case (location 1). None here; the detail view model answers it.
    virtual std::optional<ECRightsDetailModel> rightsDetailRecord() const;
    // The operation's case: the list row (0), one made from the detail record (1), else none.
    std::optional<ECRightsModel> operationRightsModel(qint64 locationType, const QNIndexPath &indexPath);
    // A case made from a detail record with the fields an operation reads.
    static ECRightsModel rightsModelFromDetail(const ECRightsDetailModel &detail);
    // Replace when `fresh` is still of the list's tab status (every status for the tab of all
    // statuses), else Drop.
    static RowChange rowChangeFor(const QVariant &listStatus, const ECRightsModel &fresh);

    // Writes "status", "types" and "indexPath" from the fields (a missing value leaves its key out).
    void getCommonParmn(QVariantMap &info) const;
    // The operation info: common keys, "orderNo", "rightsId", "isShowFreightInsuranceInfo",
    // "rightsModel", "isSuit" (1, 5), "actualRightsStatus", "statusString", "refundString" (5) and
    // the question's "title", "message", "cancel", "confirm". Location 0 also keeps indexPath.
    QVariantMap getOperationInfoWithLocationType(qint64 locationType, qint64 operationType,
                                                 const QNIndexPath &indexPath);
    // The question texts of an operation on `rightsModel`: {"title", "message", "cancel", "confirm"},
    // amounts in the currency of `store`.
    static QVariantMap confirmationTexts(qint64 operationType, const ECRightsModel &rightsModel,
                                         const ECStoreContext &store);
    // "确认退款后, … 将会退返至买家账户" with the case's cash, balance and points.
    static QString refundSentence(const ECRightsModel &rightsModel, const ECStoreContext &store);
    // Prepares the operation (see the class comment). No case: nothing happens.
    void operationActionWithLocationType(qint64 locationType, qint64 operationType, const QNIndexPath &indexPath,
                                         OperationCallBack callBack);
    // Sends the confirmed operation: on a detail page for the detail's case (the given one is
    // not read), on the list for `rightsModel`. Codes 1 to 7 send one request; any other code
    // calls neither block. On the list a success reads the case again (see OperationResult).
    void operationActionWithLocationType(qint64 locationType, qint64 operationType,
                                         const std::optional<ECRightsModel> &rightsModel,
                                         OperationSuccessBlock successBlock, MessageBlock errorBlock);
    // The handlers: each acts only on its own codes and otherwise returns false without sending.
    bool agreeRightsWithLocationType(qint64 locationType, qint64 operationType, const ECRightsModel &rightsModel,
                                     OperationSuccessBlock successBlock, MessageBlock errorBlock);
    bool confirmDeliveryGoodsWithLocationType(qint64 locationType, qint64 operationType,
                                              const ECRightsModel &rightsModel, OperationSuccessBlock successBlock,
                                              MessageBlock errorBlock);
    bool offlineRefundWithLocationType(qint64 locationType, qint64 operationType, const ECRightsModel &rightsModel,
                                       OperationSuccessBlock successBlock, MessageBlock errorBlock);
    bool refuseRightsWithLocationType(qint64 locationType, qint64 operationType, const ECRightsModel &rightsModel,
                                      OperationSuccessBlock successBlock, MessageBlock errorBlock);
    bool refundAgainWithLocationType(qint64 locationType, qint64 operationType, const ECRightsModel &rightsModel,
                                     OperationSuccessBlock successBlock, MessageBlock errorBlock);
    bool changeToRefundOfflineWithLocationType(qint64 locationType, qint64 operationType,
                                               const ECRightsModel &rightsModel, OperationSuccessBlock successBlock,
                                               MessageBlock errorBlock);
    // The common success step: a detail page is answered at once (Keep); the list reads the
    // case again and answers Replace or Drop, or Reload when that read failed.
    void operationActionBlockWithLocationType(qint64 locationType, const ECRightsModel &rightsModel,
                                              OperationSuccessBlock successBlock, MessageBlock errorBlock);

    // The requests (owner: requestVCName). Success only when the answer's flags do not refuse;
    // a refused answer shows its reason and gives it to the error block. Either block may be empty.
    void agreeRightsWithRightsId(qint64 rightsId, qint64 rightsType, DoneBlock successBlock, MessageBlock errorBlock);
    void confirmDeliveryGoodsWithRightsId(qint64 rightsId, DoneBlock successBlock, MessageBlock errorBlock);
    void offlineRefundWithRightsId(qint64 rightsId, qint64 rightsStatus, DoneBlock successBlock,
                                   MessageBlock errorBlock);
    // "refusedReason" is sent only when one is given (an empty given reason is sent empty).
    void refuseRightsWithRightsId(qint64 rightsId, const std::optional<QString> &refusedReason,
                                  DoneBlock successBlock, MessageBlock errorBlock);
    void refundAgainWithRightsId(qint64 rightsId, DoneBlock successBlock, MessageBlock errorBlock);
    void changeToRefundOfflineWithRightsId(qint64 rightsId, DoneBlock successBlock, MessageBlock errorBlock);
    // Reads one case as a list record. An answer whose data is no case fails with
    // malformedRightsText().
    void rightsInfoWithRightsId(qint64 rightsId, std::function<void(const ECRightsModel &rightsModel)> successBlock,
                                MessageBlock errorBlock);
    // One operation request on `path` under `owner`, answered only while `guard` lives; the
    // same success rule as above. The confirmation and refuse pages send theirs through it.
    static void postRightsOperation(const QObject *guard, const QNChangeRoute &path, const QString &owner,
                                    const QVariantMap &params, DoneBlock successBlock, MessageBlock errorBlock);
    static QString malformedRightsText() { return QStringLiteral("售后单数据有误，请稍后重试"); }
    static QString returnAddressText() { return QStringLiteral("您未设置退货收货地址,请在pc后台设置后处理"); }

    // The after-sale operations of a case the detail page runs: 10 (return logistics) answers
    // the page port with the entry page and its parameters. False for a type not handled here.
    bool rightsOperationAction(const ECRightsModel &rightsModel, qint64 operationType, const OperationCallBack &callBack);
    // The entry page's parameters for `rightsModel`.
    QVariantMap returnLogisticsParameters(const ECRightsModel &rightsModel) const;
};
