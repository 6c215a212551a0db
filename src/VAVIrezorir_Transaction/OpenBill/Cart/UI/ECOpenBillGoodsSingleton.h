#pragma once
// The cart pages' service over the running billing session (ECCartSession, whose state it
// inherits): every add goes through it, with the stock and customer questions, the SKU and
// virtual-goods pop-ups and the toasts that need the screen, and the cart's settle request,
// whose answer the billing pages hand to settlement.
//
// shareInstance() reaches the running session, starting one when there is none; clearInstance()
// ends it (its memory forgotten, cart and customer cleared) and releases it, and the next
// shareInstance() starts a new one. Pages that hold the session (the billing container, the
// settlement and result pages) take it from runningSession() and pass it on, rather than asking
// this façade again. Requests hold the object through a QPointer, so an answer that arrives after
// the session is gone is not stored in the next one. Main thread only.

#include "ECCartSession.h"
#include "ECSelectedGoodsModel.h"
#include "ECSkuSelectSumModel.h"

#include <functional>
#include <memory>
#include <optional>

class QWidget;

class ECOpenBillGoodsSingleton : public ECCartSession
{
    Q_OBJECT
public:
    // Activity type of the member price.
    static constexpr qint64 MemberPriceActivityType = 17;
    // The most pieces of one goods and SKU a cart may hold.
    static constexpr qint64 MaxPiecesPerSku = 99999;

    using SkuSuccess = std::function<void(std::shared_ptr<ECSkuSelectSumModel> model,
                                          std::optional<ECSkuSelectSkuValueVosModel> sku)>;
    using Done = std::function<void()>;
    using CartSuccess = std::function<void(const PZNetworkResponseModel &response)>;
    using CartFailure = std::function<void(const PZNetworkResponseModel &response, const PZNetworkError &error)>;
    using SettlementSuccess = std::function<void(const ECOBSettlementTotalModel &model)>;
    using ActivityInfoSuccess =
        std::function<void(bool validStatus, const QString &invalidReason, const QString &fullSendInfo)>;

    static ECOpenBillGoodsSingleton *shareInstance();
    // The running session for a page that keeps it (starting one when there is none).
    static std::shared_ptr<ECOpenBillGoodsSingleton> runningSession();
    // Ends the billing session: oversold memory and confirm-order key forgotten, cart and customer
    // cleared (posting the change notification), and the session released.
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
    // The currency sign the running billing started under (the app's while none runs); the
    // billing's goods, SKU and scan pages write their prices with it.
    static QString runningCurrencySign();

    ~ECOpenBillGoodsSingleton() override;

    // A 2-second text toast of its own, shown even while another toast is up.
    static void showHUDWithText(const QString &text);
    // The common cart request (add or modify) under the requesting page's name; a success is
    // stored by handleShoppingCartResponse() before `success` runs.
    void baseShoppingCartRequestWithParams(QVariantMap params, bool isFromAdd, QWidget *requestViewController,
                                           CartSuccess success, CartFailure failure);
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

protected:
    void showBusinessInfo(const QString &text) override;

private:
    ECOpenBillGoodsSingleton();
    void sendVirtualGoodsSettlement(const QString &requestVCName, const ECSkuSelectSumModel &goodsModel,
                                    SettlementSuccess success, Done failure);
    void sendEdit(qint64 type, const char *key, const QVariantMap &body, QWidget *requestVC,
                  Completion completionBlock);
};
