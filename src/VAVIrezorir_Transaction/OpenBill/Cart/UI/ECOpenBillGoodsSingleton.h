#pragma once
// The cart service of one counter billing. The cart lives on the server; this object holds the
// device's side of the session: the server cart's key and trade track id, the customer the goods
// are billed to, the last cart answer with its counts and total, and the goods-and-SKU pairs for
// which the user confirmed adding beyond the stock. Every add goes through it, and every cart
// answer passes through handleShoppingCartResponse(), which posts "goodsModifyNotification"
// (the mini cart redraws on it).
//
// One shared object from the first shareInstance() until clearInstance(), which ends the session
// and discards it; the next shareInstance() starts a new one. Requests hold the object through a
// QPointer, so an answer that arrives after clearInstance() is not stored in the new session.
// Main thread only.

#include "ECOBSettlementTotalModel.h"
#include "ECOpenBillShoppingCartResponseModel.h"
#include "ECSelectedGoodsModel.h"
#include "ECSettlementSelectCustomerModel.h"
#include "ECSkuSelectSumModel.h"
#include "PZNetworkResponseModel.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

class ECOpenBillGoodsSingleton : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *GoodsModifyNotification = "goodsModifyNotification";
    static constexpr const char *SkuQueryApi = "ZODud.billing.newQuerySkuDetailInfoForApp";
    static constexpr const char *AddApi = "ZODud.billing.addOfflineCartGoods";
    static constexpr const char *ModifyApi = "ZODud.billing.modifyOfflineCartGoods";
    static constexpr const char *ClearApi = "ZODud.billing.clearOfflineCartGoods";
    static constexpr const char *CartApi = "ZODud.billing.getOfflineUserCart";
    static constexpr const char *ActivityInfoApi = "ZODud.billing.getOfflineCartActivityInfo";
    static constexpr const char *SettlementApi = "ZODud.billing.updateGuideConfirmOrder";
    // Activity type of the member price.
    static constexpr qint64 MemberPriceActivityType = 17;
    // The most pieces of one goods and SKU a cart may hold.
    static constexpr qint64 MaxPiecesPerSku = 99999;

    using SkuSuccess = std::function<void(std::shared_ptr<ECSkuSelectSumModel> model,
                                          std::optional<ECSkuSelectSkuValueVosModel> sku)>;
    using Done = std::function<void()>;
    using Completion = std::function<void(bool ok)>;
    using CartSuccess = std::function<void(const PZNetworkResponseModel &response)>;
    using CartFailure = std::function<void(const PZNetworkResponseModel &response, const PZNetworkError &error)>;
    using SettlementSuccess = std::function<void(const ECOBSettlementTotalModel &model)>;
    using ActivityInfoSuccess =
        std::function<void(bool validStatus, const QString &invalidReason, const QString &fullSendInfo)>;

    static ECOpenBillGoodsSingleton *shareInstance();
    // Ends the billing session: oversold memory and confirm-order key forgotten, cart and customer
    // cleared (posting the change notification), and the object discarded.
    static void clearInstance();
    // Customer dropped, then clearShoppingWithoutCustomer().
    static void clearShoppingCart();
    // Empties the cart state but keeps the customer, the confirm-order key, the overselling flag
    // and the oversold memory; posts the change notification.
    static void clearShoppingWithoutCustomer();
    // "11" while buying one virtual goods, else "6".
    static QString getBizLineType();
    // Whether a session object exists now (without creating one).
    static bool hasInstance();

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

    // The bound customer's wid, 0 without one.
    qint64 customerWid() const { return customerInfo ? customerInfo->wid : 0; }

    // appVersion, sceneSource 2, bizLineType 6, channelType 9, operationSource 3, and cartKey,
    // tradeTrackId (when not blank) and ecBizWid (with a customer) of the session.
    QVariantMap baseShoppingCartRequestParams() const;
    // appVersion, sceneSource 2, bizLineType "6"/"11" (text), channelType 9, and confirmOrderKey,
    // tradeTrackId when not blank; confirmBizInfoReq {isSelectGuide: true} unless left out.
    QVariantMap baseRequestParams(bool withoutGuideSelection) const;
    // A 2-second text toast of its own, shown even while another toast is up.
    static void showHUDWithText(const QString &text);
    // A copy with "activityType" and "activityId" when above 0 and "itemId" when given.
    static QVariantMap wrapperParamDict(const QVariantMap &params, qint64 activityId, qint64 activityType,
                                        const QString &itemId = QString());
    // The common cart request (add or modify) under the requesting page's name; a success is
    // stored by handleShoppingCartResponse() before `success` runs.
    void baseShoppingCartRequestWithParams(QVariantMap params, bool isFromAdd, QWidget *requestViewController,
                                           CartSuccess success, CartFailure failure);
    // Stores a cart answer whole and posts the change notification. An answer handed in here
    // counts as the newest: answers of cart requests sent before it are dropped when they come.
    void handleShoppingCartResponse(const PZNetworkResponseModel &response);

    // Looks the goods' SKUs up and decides: success with the SKU to add now, or with none when
    // the cashier must choose; the error block (after the service's own message or alert) when
    // the goods cannot be added now.
    void queryGoodsSkuWithGoodsId(qint64 goodsId, qint64 activityId, qint64 activityType, const QVariantMap &otherParams,
                                  const QString &requestVcName, SkuSuccess successBlock, Done errorBlock);
    // The quantity gate, then the add request; success gets the pieces actually added.
    void addGoodsToShoppingCartWithGoodsId(qint64 goodsId, qint64 skuId, qint64 buyNum, qint64 maxStockNum,
                                           qint64 activityId, qint64 activityType, QWidget *requestVC,
                                           std::function<void(qint64 added)> successBlock, Done failureBlock);
    // The quantity gate: the 99999-piece limit, the stock and the once-per-pair oversold question.
    void checkGoodsAvailableNumWithGoodsId(qint64 goodsId, qint64 skuId, qint64 buyNum, qint64 maxStockNum,
                                           bool isFromAdd, QWidget *requestVC,
                                           std::function<void(qint64 buyNum)> success, Done failure);
    // An alert asking for a customer ("不选了" / "选择客户"); the latter opens the customer picker.
    void popAlertForRequireCustomerWithTitle(const QString &title);
    // The road of a goods row: leave virtual-goods mode, look the SKUs up, add the one certain SKU
    // with quantity 1. The completion reports whether the goods went into the cart.
    void queryGoodsSkuThenAddToShoppingCartWithGoodsModel(const std::shared_ptr<ECSelectedGoodsModel> &goods,
                                                          QWidget *requestViewController, Completion completionBlock);
    // Empties the server cart; a success ends the session (clearInstance) whatever its status,
    // and the completion gets the status. A failed request completes with false and keeps the
    // session: the cart is still on the server.
    void clearShoppingCartWithRequestVC(QWidget *requestVC, Completion completionBlock);

    // Cart edits; each stores the new cart on success. Completions get true once it is stored.
    // A quantity goes through the quantity gate first; success gets the quantity sent.
    void modifyShoppingCartGoodsWithGoodsModel(const ECOpenBillShoppingCartSingleGoodsModel &goods, qint64 buyNum,
                                               QWidget *requestVC, std::function<void(qint64 buyNum)> successBlock,
                                               Done failureBlock);
    // Switches to the price option at `index`; the option in force (or no such option) sends
    // nothing and completes with false on the next turn of the event loop.
    void switchShoppingCartMemberWithGoodsModel(const ECOpenBillShoppingCartSingleGoodsModel &goods, qsizetype index,
                                                QWidget *requestVC, Completion completionBlock);
    void deleteShoppingCartGoods(const ECOpenBillShoppingCartSingleGoodsModel &goods, QWidget *requestVC,
                                 Completion completionBlock);
    // 0 sets removes the suit.
    void modifyShoppingCartSuitWithKey(const QString &skuKey, qint64 buyNum, QWidget *requestVC,
                                       Completion completionBlock);
    void clearShoppingCartInvalidGoodsInfoWithRequestVC(QWidget *requestVC, Completion completionBlock);
    void addGiftToShoppingCartWithSendGiftStatus(bool sendGiftStatus, qint64 activityId, qint64 activityType,
                                                 QWidget *requestVC, Completion completionBlock);
    // Binds (or with none unbinds) the customer; with goods in the cart the cart is re-read under
    // the new customer, and a failure puts the previous customer back.
    void updateShoppingCartWithCustomerInfo(const std::optional<ECSettlementSelectCustomerModel> &customer,
                                            QWidget *requestVC, Completion completionBlock);
    // Re-reads the cart under a request name; without a cart completes with false.
    void updateShoppingCartStatusWithRequestVC(const QString &requestVCName, Completion completionBlock);
    void queryShoppingCartActivityInfoWithRequestVC(QWidget *requestVC, qint64 activityId, qint64 activityType,
                                                    ActivityInfoSuccess successBlock, Done failureBlock);

    // Settlement: the whole cart, one virtual goods at once, or a confirmation built elsewhere.
    void checkShoppingCartGoodsStatusWithRequestVCName(const QString &requestVCName, SettlementSuccess success,
                                                       Done failure);
    void checkVirtualGoodsStatusWithRequestVCName(const QString &requestVCName, const ECSkuSelectSumModel &goodsModel,
                                                  SettlementSuccess success, Done failure);
    void updateSettlementInfoWithParams(QVariantMap &params, const QString &requestVCName, SettlementSuccess success,
                                        Done failure);
    void baseRequestSettlementWithParams(QVariantMap params, const QString &requestVCName, SettlementSuccess success,
                                         CartFailure failure);
    static void delUsedActivityListOfParams(QVariantMap &params);
    // Whether a server cart exists: a cart key and pieces in it.
    bool hasServerCart() const;

    // The key of the oversold memory for one goods and SKU.
    static QString oversoldKey(qint64 goodsId, qint64 skuId);

private:
    // Cart requests are numbered as they go out; an answer to a request older than the one
    // whose answer is held is dropped (a slow re-read never undoes a later edit).
    quint64 nextCartRequestSerial() { return ++m_cartRequestSerial; }
    void handleShoppingCartResponse(const PZNetworkResponseModel &response, quint64 serial);
    quint64 m_cartRequestSerial = 0;
    quint64 m_cartAnswerSerial = 0;

    ECOpenBillGoodsSingleton();
    ~ECOpenBillGoodsSingleton() override;
    static void postChange();
    void sendVirtualGoodsSettlement(const QString &requestVCName, const ECSkuSelectSumModel &goodsModel,
                                    SettlementSuccess success, Done failure);
    void sendEdit(qint64 type, const char *key, const QVariantMap &body, QWidget *requestVC,
                  Completion completionBlock);
};
