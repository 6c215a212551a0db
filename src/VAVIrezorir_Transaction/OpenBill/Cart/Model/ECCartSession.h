#pragma once
// One counter billing's cart session: the server cart's key and trade track id, the customer the
// goods are billed to, the last cart answer with its lines, counts and total, the confirm-order
// key of the settlement in progress, whether one virtual goods is being bought, and the
// goods-and-SKU pairs the cashier confirmed adding beyond the stock. It builds the identity part
// of every cart and confirm-order request, stores cart answers (posting "goodsModifyNotification",
// on which the mini cart redraws) and re-reads the cart.
//
// No widgets: what asks the cashier or shows a page sits above it (the cart pages' service
// ECOpenBillGoodsSingleton, the settlement service). Shared ownership: the billing container holds
// the running session and hands it to settlement, payment and the result page;
// the cart pages' façade (ECOpenBillGoodsSingleton) reaches the running one until it ends it.
// Requests hold it through a QPointer, so an answer arriving after the session is gone is dropped.
// Main thread only.

#include "ECOBSettlementTotalModel.h"
#include "ECChangeRequest.h"
#include "ECStoreContext.h"
#include "ECOpenBillShoppingCartResponseModel.h"
#include "ECSettlementSelectCustomerModel.h"
#include "PZNetworkResponseModel.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECCartSession : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *GoodsModifyNotification = "goodsModifyNotification";
    static constexpr const char *SkuQueryApi = "ZODud.billing.newQuerySkuDetailInfoForApp";
    static constexpr QNChangeRoute AddApi{"ZODud.billing.addOfflineCartGoods"};
    static constexpr QNChangeRoute ModifyApi{"ZODud.billing.modifyOfflineCartGoods"};
    static constexpr QNChangeRoute ClearApi{"ZODud.billing.clearOfflineCartGoods"};
    static constexpr const char *CartApi = "ZODud.billing.getOfflineUserCart";
    // What an answer carrying a cart that cannot be read is told with; the cart stays as it was.
    static constexpr const char *UnreadableCartMessage = "购物车数据有误，请稍后重试";
    static constexpr const char *ActivityInfoApi = "ZODud.billing.getOfflineCartActivityInfo";
    static constexpr QNChangeRoute SettlementApi{"ZODud.billing.updateGuideConfirmOrder"};

    using Completion = std::function<void(bool ok)>;

    // The store, scene and currency of the moment: a billing reads them once, when it starts.
    ECCartSession();
    explicit ECCartSession(const ECStoreContext &store);
    ~ECCartSession() override;

    // Session state.
    qint64 selectedGoodsSumCount = 0; // valid and invalid pieces
    qint64 availableGoodsCount = 0;   // valid pieces
    double sumPrice = 0;
    bool isAllowOversold = false;
    QSet<QString> recordConfirmOversoldGoods; // "goodsId+skuId" confirmed beyond the stock
    // Overselling as the last SKU answer of each goods set it; goods not yet queried in this
    // session follow isAllowOversold.
    QHash<qint64, bool> oversoldAllowedByGoods;
    bool oversoldAllowedFor(qint64 goodsId) const;
    bool isVirtualGoods = false;
    QString cartKey;
    std::optional<ECSettlementSelectCustomerModel> customerInfo;
    QString tradeTrackId;
    QString confirmOrderKey;
    std::optional<ECOpenBillShoppingCartResponseModel> shpppingCartModel;
    QList<ECOpenBillShoppingCartSingleGoodsModel> selectedGoodsList;
    QList<ECOpenBillShoppingCartGiftActivityGroupModel> giftActivityGroupList;

    // What the billing runs under, read once when the session starts: the store chosen in the
    // store picker, the store scene and the merchant's currency. The pages of the flow that hold
    // the session read them here, so one billing shows and sends the same store and currency
    // from the cart to the payment result.
    QString storeId() const { return m_storeId; }
    qint64 sceneType() const { return m_sceneType; }
    QString currencyName() const { return m_currencyName; }
    QString currencySign() const { return m_currencySign; }
    // The currency a page of a flow shows: its billing's, or the app's where the flow was opened
    // without one (a consume, which no cart starts).
    static QString currencySignOf(const ECCartSession *session);
    static QString currencyNameOf(const ECCartSession *session);
    // The store a flow's requests name: its billing's, or the one chosen in the store picker.
    static QString storeIdOf(const ECCartSession *session);

    // The bound customer's wid, 0 without one.
    qint64 customerWid() const { return customerInfo ? customerInfo->wid : 0; }
    // "11" while buying one virtual goods, else "6".
    QString bizLineType() const;
    // Whether a server cart exists: a cart key and pieces in it.
    bool hasServerCart() const;
    // The key of the oversold memory for one goods and SKU.
    static QString oversoldKey(qint64 goodsId, qint64 skuId);

    // appVersion, sceneSource 2, bizLineType 6, channelType 9, operationSource 3, and cartKey,
    // tradeTrackId (when not blank) and ecBizWid (with a customer) of the session.
    QVariantMap baseShoppingCartRequestParams() const;
    // appVersion, sceneSource 2, bizLineType "6"/"11" (text), channelType 9, and confirmOrderKey,
    // tradeTrackId when not blank; confirmBizInfoReq {isSelectGuide: true} unless left out.
    QVariantMap baseRequestParams(bool withoutGuideSelection) const;
    // A copy with "activityType" and "activityId" when above 0 and "itemId" when given.
    static QVariantMap wrapperParamDict(const QVariantMap &params, qint64 activityId, qint64 activityType,
                                        const QString &itemId = QString());
    // The goods lines of a confirm-order request without their "usedActivityList".
    static void delUsedActivityListOfParams(QVariantMap &params);

    // Stores a cart answer whole and posts the change notification; one that cannot be read as a
    // cart is told and changes nothing. An answer handed in here counts as the newest: answers of
    // cart requests sent before it are dropped when they come.
    // False when the answer could not be read (told); an older one than an answer taken is
    // dropped silently.
    bool handleShoppingCartResponse(const PZNetworkResponseModel &response);
    // A confirm-order answer's keys become the session's: the next confirm-order request
    // continues that order.
    void adoptConfirmOrder(const ECOBSettlementTotalModel &order);
    // Empties the cart state but keeps the customer, the confirm-order key, the overselling flag
    // and the oversold memory; posts the change notification.
    void clearCartKeepingCustomer();
    // Re-reads the cart under a request name; without a cart completes with false.
    void updateShoppingCartStatusWithRequestVC(const QString &requestVCName, Completion completionBlock);

    static void postChange();

    // A cart change (an add, an edit, the clear) sent with its action's id from the page
    // `vcName`. A lost answer is not told before the cart is read again: `judge` says from that
    // read (answered or refused) whether the change was made, nullptr when any difference from
    // the cart as last held tells it. The read shows what the server holds; made, `success` gets
    // it in place of the lost answer (`reread` true); not made, the failure is told and the action keeps its id,
    // so a second tap is the same change. Without a cart to read (the first add opens it) the
    // same action is sent again as the read: the server does it once and answers what it did.
    using ChangeAnswer = std::function<void(const PZNetworkResponseModel &response, bool reread)>;
    using ChangeFailure = std::function<void(const PZNetworkResponseModel &response, const PZNetworkError &error)>;
    using ChangeJudge = std::function<QNChangeRequest::Found(const PZNetworkResponseModel &read)>;
    void sendCartChange(const QNChangeRoute &route, const QString &vcName, const QVariantMap &params,
                        ChangeJudge judge, ChangeAnswer success, ChangeFailure failure);
    // A change whose only record is its own answer (the confirm order the settlement prices):
    // after a lost answer the same action is sent again with its id, and what the server answers
    // for it is shown. Nothing runs after `context` is gone (nullptr: the application).
    static void sendReplayedChange(const QObject *context, const QNChangeRoute &route, const QString &vcName,
                                   const QVariantMap &params, ChangeAnswer success, ChangeFailure failure);

protected:
    // Cart requests are numbered as they go out; an answer to a request older than the one
    // whose answer is held is dropped (a slow re-read never undoes a later edit).
    quint64 nextCartRequestSerial() { return ++m_cartRequestSerial; }
    bool handleShoppingCartResponse(const PZNetworkResponseModel &response, quint64 serial);
    // The server's business message of a cart answer; shown by the cart pages' service.
    virtual void showBusinessInfo(const QString &text);

private:
    QString m_storeId;
    qint64 m_sceneType = 0;
    QString m_currencyName;
    QString m_currencySign;
    quint64 m_cartRequestSerial = 0;
    quint64 m_cartAnswerSerial = 0;
    // The data of the cart answer held now, against which a re-read after a lost change is
    // judged; empty without a cart.
    QJsonObject m_heldCartData;
    ECOpenBillShoppingCartLineMemo m_lineMemo;
    // What an answer replaced, freed after the frame it produced rather than inside it.
    QList<std::function<void()>> m_releases;
    QTimer *m_releaseTimer = nullptr;
    void releaseLater(std::function<void()> release);
    // The cart read after a lost change: shown, judged, and handed to `keepMade` when made.
    void rereadAfterLostChange(const QString &vcName, const QJsonObject &before, const ChangeJudge &judge,
                               std::function<void(const PZNetworkResponseModel &cart)> keepMade,
                               QNChangeRequest::FoundBlock found);
};

