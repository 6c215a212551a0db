/*
 * Holds the running cart session and sends its server requests for SKU queries, cart edits,
 * customer changes and settlements. Adding goods runs in a chain: the SKU query, the quantity
 * check, the add request, and then the answer read into the session. Cart edits take the same
 * request path with a type number and a body. Settlements share one sender, which takes over the
 * confirmed order before the caller hears of success. Answers and alerts can arrive after
 * clearInstance() has dropped the session, so callbacks that use it hold a QPointer and test it
 * first.
 */
#include "ECOpenBillGoodsSingleton.h"

#include "ECChangeRequest.h"

#include "CTMediator_VAVIrezorir_Transaction.h"
#include "ECAlertController.h"
#include "ECOpenBillGoodsSkuPopController.h"
#include "QNModelShape.h"
#include "ECVirtualGoodsPopController.h"
#include "ECService.h"
#include "ECToastView.h"
#include "QNPersistedKeys.h"
#include "QNString.h"
#include "QNUserDefaults.h"
#include "NSObject_ECExtension.h"
#include "QNBaseViewController.h"
#include "QNBaseViewModel.h"
#include "QNModelMapper.h"
#include "QNNotificationCenter.h"
#include "QNSVP.h"
#include "UIViewController_ECAlertController.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {

// The slot is returned by reference so that runningSession() can fill it and clearInstance() can
// empty it. hasInstance() looks at the slot directly, which lets it answer without starting a
// session.
std::shared_ptr<ECOpenBillGoodsSingleton> &ecCartInstanceSlot()
{
    static std::shared_ptr<ECOpenBillGoodsSingleton> instance;
    return instance;
}

// A QNBaseViewController names itself, and another widget gets its name from QNBaseViewModel. A
// null page gives an empty name, since qobject_cast of null is null and the last line tests the
// pointer again.
QString ecCartRequestName(QWidget *page)
{
    if (auto *base = qobject_cast<QNBaseViewController *>(page))
        return base->requestVCName();
    return page ? QNBaseViewModel::requestVCNameForPage(page) : QString();
}

void ecCartToast(const QString &text)
{
    QNSVP::showSVPWithType(1, text, 2.0, true, nullptr);
}

} // namespace

ECOpenBillGoodsSingleton::ECOpenBillGoodsSingleton() = default;
ECOpenBillGoodsSingleton::~ECOpenBillGoodsSingleton() = default;

ECOpenBillGoodsSingleton *ECOpenBillGoodsSingleton::shareInstance()
{
    return runningSession().get();
}

// Creates the session on first use and again on the first use after clearInstance(). The returned
// shared pointer keeps the session alive for whoever holds it, even once the slot is empty.
// shareInstance() hands out a raw pointer without that hold, so it should not be kept across a
// clear.
std::shared_ptr<ECOpenBillGoodsSingleton> ECOpenBillGoodsSingleton::runningSession()
{
    std::shared_ptr<ECOpenBillGoodsSingleton> &slot = ecCartInstanceSlot();
    if (!slot)
        slot = std::shared_ptr<ECOpenBillGoodsSingleton>(new ECOpenBillGoodsSingleton);
    return slot;
}

QString ECOpenBillGoodsSingleton::runningCurrencySign()
{
    // Asks hasInstance() first, because shareInstance() would start a session merely to read a
    // currency sign. Without a session, currencySignOf() gets a null pointer.
    return ECCartSession::currencySignOf(hasInstance() ? shareInstance() : nullptr);
}

bool ECOpenBillGoodsSingleton::hasInstance()
{
    return ecCartInstanceSlot() != nullptr;
}

// Empties the session and then lets go of it. The local shared pointer keeps the object alive
// until this function returns. The slot must be reset last: clearShoppingCart() reaches the
// session through shareInstance(), which would create a new one if the slot were already empty.
void ECOpenBillGoodsSingleton::clearInstance()
{
    std::shared_ptr<ECOpenBillGoodsSingleton> cart = runningSession();
    cart->recordConfirmOversoldGoods.clear();
    cart->confirmOrderKey.clear();
    clearShoppingCart();
    // Released at once: the next shareInstance() starts a new session, and with no page holding
    // this one it goes now, so nothing of it may answer into the next one.
    ecCartInstanceSlot().reset();
}

// Drops the customer as well as the goods. Use clearShoppingWithoutCustomer() where the chosen
// customer must survive. Both go through shareInstance(), so calling them with no session running
// starts one.
void ECOpenBillGoodsSingleton::clearShoppingCart()
{
    shareInstance()->customerInfo.reset();
    clearShoppingWithoutCustomer();
}

void ECOpenBillGoodsSingleton::clearShoppingWithoutCustomer()
{
    shareInstance()->clearCartKeepingCustomer();
}

QString ECOpenBillGoodsSingleton::getBizLineType()
{
    return shareInstance()->bizLineType();
}

void ECOpenBillGoodsSingleton::showBusinessInfo(const QString &text)
{
    QNSVP::showSVPWithType(2, text, 2.0, true, nullptr);
}

// Sends an add or a modification and reads the returned cart into the session before success runs,
// so that callback already sees the session after the answer was handled. The caller's callbacks
// run even if the session has gone in the meantime; only the reading of the cart is skipped then.
void ECOpenBillGoodsSingleton::baseShoppingCartRequestWithParams(QVariantMap params, bool isFromAdd,
                                                                 QWidget *requestViewController, CartSuccess success,
                                                                 CartFailure failure)
{
    // The session's parameters go in last, and insert() replaces an existing value, so for a key
    // present in both maps the session's value wins over the caller's.
    const QVariantMap base = baseShoppingCartRequestParams();
    for (auto it = base.cbegin(); it != base.cend(); ++it)
        params.insert(it.key(), it.value());
    QPointer<ECOpenBillGoodsSingleton> self(this);
    // Drawn when the request is made, not when its answer arrives. The captured number travels
    // with the answer into handleShoppingCartResponse().
    const quint64 serial = nextCartRequestSerial();
    sendCartChange(
        isFromAdd ? AddApi : ModifyApi, ecCartRequestName(requestViewController), params, nullptr,
        [self, success, serial](const QNResponse &response, bool) {
            if (self)
                self->handleShoppingCartResponse(response, serial);
            if (success)
                success(response);
        },
        [failure](const QNResponse &response, const PZNetworkError &error) {
            if (failure)
                failure(response, error);
        });
}

// Asks the server for the SKUs of one goods and ends in exactly one of the two blocks.
// successBlock gets a SKU when the choice is settled, or nullopt when the cashier still has to
// choose. errorBlock means that the caller has nothing to add, which is not always an error: it
// also runs when the customer alert or the virtual goods pop-up takes over from here.
void ECOpenBillGoodsSingleton::queryGoodsSkuWithGoodsId(qint64 goodsId, qint64 activityId, qint64 activityType,
                                                        const QVariantMap &otherParams, const QString &requestVcName,
                                                        SkuSuccess successBlock, Done errorBlock)
{
    QVariantMap params{{QStringLiteral("goodsId"), goodsId}, {QStringLiteral("frontSaleChannelType"), 2}};
    // Inserted after the fixed entries, so a caller can override goodsId or frontSaleChannelType
    // through otherParams.
    for (auto it = otherParams.cbegin(); it != otherParams.cend(); ++it)
        params.insert(it.key(), it.value());
    params = wrapperParamDict(params, activityId, activityType);
    QPointer<ECOpenBillGoodsSingleton> self(this);
    auto fail = [errorBlock] {
        if (errorBlock)
            errorBlock();
    };
    ECService::postWithLumexorUrl(
        QString::fromLatin1(SkuQueryApi), requestVcName, params,
        [self, goodsId, successBlock, fail](const QNResponse &response) {
            // The session was cleared while the query was under way. The caller is released
            // through errorBlock, without a toast, and nothing is written to another session.
            if (!self) {
                fail();
                return;
            }
            const QJsonObject data = response.data.toObject();
            // An answer that cannot be read adds nothing and says so: not a silent refusal, nor
            // "该商品未入库" for SKUs it could not read.
            const QJsonValue canAdd = data.value(QStringLiteral("isCanAdd"));
            // isCanAdd is accepted as a boolean or a number. goodsInfo is checked only when adding
            // is allowed, because a refusal needs nothing but errorMsg. With isCanAdd 0 and no
            // goodsInfo the answer is readable and leads to the refusal toast; with isCanAdd 1 and
            // a goodsInfo that cannot be read it ends here.
            const bool readable = response.data.isObject() && (canAdd.isBool() || canAdd.isDouble())
                && (!canAdd.toVariant().toBool()
                    || QNModelShape::readable<ECSkuSelectSumModel>(data.value(QStringLiteral("goodsInfo")),
                                                                   {{QStringLiteral("skuList")}, {}, {}}));
            if (!readable) {
                ecCartToast(QStringLiteral("商品规格数据有误，请稍后重试"));
                fail();
                return;
            }
            if (!canAdd.toVariant().toBool()) {
                ecCartToast(data.value(QStringLiteral("errorMsg")).toString());
                fail();
                return;
            }
            auto model = std::make_shared<ECSkuSelectSumModel>(
                QNModelMapper::map<ECSkuSelectSumModel>(data.value(QStringLiteral("goodsInfo")).toObject()));
            // Each goods keeps its own setting: a later query of another goods must not decide
            // the overselling of lines already in the cart.
            self->isAllowOversold = model->allowsOversold();
            self->oversoldAllowedByGoods.insert(goodsId, model->allowsOversold());
            // The combination-buy limit lowers the SKUs' stock before any of it is used.
            model->canBuySkuList();
            const bool noCustomer = self->customerWid() == 0;
            // Tested before the SKU choice, so limited goods do not reach a choice pop-up without
            // a customer. fail() runs before the alert opens, so the caller has finished by then;
            // choosing a customer there does not repeat this query, and the goods have to be added
            // again.
            if (model->isLimited() && noCustomer) {
                fail();
                self->popAlertForRequireCustomerWithTitle(QStringLiteral("此商品限购，需选择客户才能购买~"));
                return;
            }
            // Goods with several SKUs go back without one so that the caller can offer the choice.
            // When barCodeSingleMatched is set the choice is already made, and the SKU is taken
            // below from barCodeMatchedList instead of skuValueVos.
            if (model->isMultiSku && !model->barCodeSingleMatched) {
                if (successBlock)
                    successBlock(model, std::nullopt);
                return;
            }
            const QList<ECSkuSelectSkuValueVosModel> &source =
                model->barCodeSingleMatched ? model->barCodeMatchedList : model->skuValueVos;
            if (source.isEmpty()) {
                // An answer without any SKU leaves nothing to add.
                ecCartToast(QStringLiteral("该商品未入库"));
                fail();
                return;
            }
            const ECSkuSelectSkuValueVosModel sku = source.first();
            // Goods of this type that get this far do not enter the cart. fail() tells the caller
            // that nothing is to be added, and then one of three things follows: the customer
            // alert, the stock toast, or the pop-up that carries on the purchase by itself.
            if (model->goodsBizType == 3) {
                fail();
                if (noCustomer)
                    self->popAlertForRequireCustomerWithTitle(QStringLiteral("虚拟商品（付费券）需选择客户才能下单"));
                else if (sku.maxCanBuyNum == 0)
                    ecCartToast(QStringLiteral("库存不足"));
                else
                    (new ECVirtualGoodsPopController(*model))->show();
                return;
            }
            if (!sku.inStock) {
                ecCartToast(QStringLiteral("该商品未入库"));
                fail();
                return;
            }
            if (successBlock)
                successBlock(model, sku);
        },
        [fail](const QNResponse &, const PZNetworkError &) { fail(); });
}

// Decides how many pieces may be sent and passes that number to success, or calls failure. The
// number can be lower than buyNum, so callers must use the one they receive. With isFromAdd,
// buyNum is what comes on top of the cart; without it, buyNum is the line's new total and inCart
// stays 0. The answer may come later, when an alert has to be confirmed first.
void ECOpenBillGoodsSingleton::checkGoodsAvailableNumWithGoodsId(qint64 goodsId, qint64 skuId, qint64 buyNum,
                                                                 qint64 maxStockNum, bool isFromAdd, QWidget *requestVC,
                                                                 std::function<void(qint64)> success, Done failure)
{
    auto succeed = [success](qint64 n) {
        if (success)
            success(n);
    };
    auto refuse = [failure] {
        if (failure)
            failure();
    };
    // A negative quantity would take pieces out through an add or set a line below zero.
    if (buyNum < 0) {
        refuse();
        return;
    }
    qint64 inCart = 0;
    qint64 stock = maxStockNum;
    if (isFromAdd) {
        // The same goods and SKU can stand in several lines (one per activity): all of them
        // count against the limit and the stock.
        bool first = true;
        for (const ECOpenBillShoppingCartSingleGoodsModel &line : selectedGoodsList) {
            if (line.goodsId != goodsId || line.skuId != skuId)
                continue;
            inCart += line.buyNum;
            // The stock in the cart replaces maxStockNum, and only the first matching line
            // supplies it. Two lines of the same SKU with 2 and 3 pieces give inCart 5, while
            // stock is the first line's stockNum and not a sum.
            if (first)
                stock = line.stockNum;
            first = false;
        }
    }
    // The limit applies to the total of pieces in the cart and pieces asked for, whether or not
    // overselling is allowed. Going past it is refused outright; the quantity is not cut down as
    // it is for stock below.
    if (inCart + buyNum > MaxPiecesPerSku) {
        ecCartToast(QStringLiteral("最多可添加99999件"));
        refuse();
        return;
    }
    // The first half matters only when buyNum is 0. With stock 5, 5 pieces in the cart and 0 to
    // add, 5 + 0 > 5 is false, yet the stock is used up and this counts as over.
    const bool overStock = inCart >= stock || inCart + buyNum > stock;
    if (!oversoldAllowedFor(goodsId)) {
        if (!overStock) {
            succeed(buyNum);
            return;
        }
        ecCartToast(QStringLiteral("超出库存，不能购买"));
        // Without overselling, the request is cut to what is left. With stock 10, 7 in the cart
        // and 5 to add, the toast shows and success gets 3. For a modification the line is set to
        // the stock itself. If less than one piece is left, failure runs instead.
        const qint64 remainder = isFromAdd ? stock - inCart : stock;
        if (remainder >= 1)
            succeed(remainder);
        else
            refuse();
        return;
    }
    const QString key = oversoldKey(goodsId, skuId);
    // A confirmed oversale is remembered by goods and SKU, so the cashier is not asked again for
    // the same SKU while the record stands. clearInstance() empties the record.
    if (!overStock || recordConfirmOversoldGoods.contains(key)) {
        succeed(buyNum);
        return;
    }
    QPointer<ECOpenBillGoodsSingleton> self(this);
    UIViewController_ECAlertController::showAlertControllerWithTitle(
        requestVC, QStringLiteral("该商品已超出可售数量，是否继续添加？"), QString(), QStringLiteral("取消"),
        QStringLiteral("确定"), [self, key, buyNum, succeed, refuse](bool confirmed) {
            // Cancelling leaves no record, so the next attempt beyond the stock asks again.
            if (!confirmed) {
                refuse();
                return;
            }
            succeed(buyNum);
            if (self)
                self->recordConfirmOversoldGoods.insert(key);
        });
}

// Checks the quantity and then sends one line to the server. successBlock receives the number
// actually sent, which may be lower than buyNum. failureBlock serves both stages: it runs when the
// check refuses and when the request fails.
void ECOpenBillGoodsSingleton::addGoodsToShoppingCartWithGoodsId(qint64 goodsId, qint64 skuId, qint64 buyNum,
                                                                 qint64 maxStockNum, qint64 activityId,
                                                                 qint64 activityType, QWidget *requestVC,
                                                                 std::function<void(qint64)> successBlock,
                                                                 Done failureBlock)
{
    QPointer<ECOpenBillGoodsSingleton> self(this);
    QPointer<QWidget> page(requestVC);
    checkGoodsAvailableNumWithGoodsId(
        goodsId, skuId, buyNum, maxStockNum, true, requestVC,
        [self, page, goodsId, skuId, activityId, activityType, successBlock, failureBlock](qint64 n) {
            // The check may have waited for the cashier to answer an alert, and the session can
            // have been cleared in that time.
            if (!self) {
                if (failureBlock)
                    failureBlock();
                return;
            }
            const QVariantMap line =
                wrapperParamDict({{QStringLiteral("goodsId"), goodsId},
                                  {QStringLiteral("skuId"), skuId},
                                  {QStringLiteral("buyNum"), n}},
                                 activityId, activityType);
            self->baseShoppingCartRequestWithParams(
                {{QStringLiteral("goodsList"), QVariantList{line}}}, true, page,
                [successBlock, n](const QNResponse &) {
                    if (successBlock)
                        successBlock(n);
                },
                [failureBlock](const QNResponse &, const PZNetworkError &) {
                    if (failureBlock)
                        failureBlock();
                });
        },
        failureBlock);
}

// Tells the cashier that a customer is needed and offers the customer picker. Choosing one only
// sets customerInfo in the session. No request is sent from here, and the goods that led to the
// alert are not added afterwards.
void ECOpenBillGoodsSingleton::popAlertForRequireCustomerWithTitle(const QString &title)
{
    QPointer<ECOpenBillGoodsSingleton> self(this);
    ECAlertController *alert = ECAlertController::alertControllerWithTitle(
        title, QString(), QStringLiteral("不选了"), 0, QStringLiteral("选择客户"), 2, [self](qint64 tag) {
            // Only tag 1 leads on to the picker. Any other tag leaves the session as it was.
            if (tag != 1)
                return;
            QVariantMap params;
            // The picker calls this with the chosen customer before it closes.
            params.insert(QStringLiteral("didSelectGuideBlock"),
                          QVariant::fromValue(std::function<void(const QVariant &, const QVariant &, qint64)>(
                              [self](const QVariant &customer, const QVariant &, qint64) {
                                  if (!self)
                                      return;
                                  // A value that is not a customer model clears the customer; the
                                  // one chosen earlier does not stay.
                                  if (customer.canConvert<ECSettlementSelectCustomerModel>())
                                      self->customerInfo = customer.value<ECSettlementSelectCustomerModel>();
                                  else
                                      self->customerInfo.reset();
                              })));
            CTMediator_VAVIrezorir_Transaction::selectCustomer(NSObject_ECExtension::ec_topNavigationController(),
                                                               &params);
        });
    alert->show();
}

// Looks up the goods and adds one piece when the SKU is settled. completionBlock gets true only
// after the server has accepted that add. Where the cashier must choose a SKU it gets false at
// once, because this call itself adds nothing. The pop-up receives a callback that also reports
// false, so completionBlock has to tolerate a second call.
void ECOpenBillGoodsSingleton::queryGoodsSkuThenAddToShoppingCartWithGoodsModel(
    const std::shared_ptr<ECSelectedGoodsModel> &goods, QWidget *requestViewController, Completion completionBlock)
{
    auto complete = [completionBlock](bool ok) {
        if (completionBlock)
            completionBlock(ok);
    };
    if (!goods) {
        complete(false);
        return;
    }
    if (isVirtualGoods) {
        // A new server cart for the goods that follow a virtual-goods purchase.
        isVirtualGoods = false;
        confirmOrderKey.clear();
        tradeTrackId.clear();
        cartKey.clear();
    }
    QVariantMap other;
    if (!goods->barCode.isEmpty())
        other.insert(QStringLiteral("skuBarCode"), goods->barCode);
    QPointer<ECOpenBillGoodsSingleton> self(this);
    QPointer<QWidget> page(requestViewController);
    queryGoodsSkuWithGoodsId(
        goods->goodsId, goods->activityId, goods->activityType, other, ecCartRequestName(requestViewController),
        [self, page, goods, complete](std::shared_ptr<ECSkuSelectSumModel> model,
                                      std::optional<ECSkuSelectSkuValueVosModel> sku) {
            // Set before the model is passed on. goods->skuModel and the pop-up share this same
            // object, so both see the activity the goods were picked under.
            model->activityType = goods->activityType;
            model->activityId = goods->activityId;
            goods->skuModel = model;
            if (!self) {
                complete(false);
                return;
            }
            if (!sku) {
                // Several SKUs: the cashier chooses in the pop-up, which adds the choice itself.
                complete(false);
                auto *pop = ECOpenBillGoodsSkuPopController::loadECOpenBillGoodsSkuPopControllerWithSkuModel(
                    model, goods->goodsId, [complete] { complete(false); });
                pop->show();
                return;
            }
            // Adds a single piece. maxCanBuyNum serves as the stock only while the SKU is not yet
            // in the cart; otherwise the quantity check takes stockNum from the cart line.
            self->addGoodsToShoppingCartWithGoodsId(
                goods->goodsId, sku->hostId, 1, sku->maxCanBuyNum, goods->activityId, goods->activityType, page,
                [complete](qint64) { complete(true); }, [complete] { complete(false); });
        },
        [complete] { complete(false); });
}

// Empties the cart on the server first and drops the local session only once that is known to have
// happened. On failure the session stays, so the page still matches what the server holds.
void ECOpenBillGoodsSingleton::clearShoppingCartWithRequestVC(QWidget *requestVC, Completion completionBlock)
{
    sendCartChange(
        ClearApi, ecCartRequestName(requestVC), baseShoppingCartRequestParams(),
        // Read again, a cleared cart is gone (the server refuses its key) or holds nothing.
        [](const QNResponse &read) {
            if (!read.succeed())
                return ECChangeRequest::Found::Made;
            const QJsonObject cart = read.data.toObject();
            // Invalid goods are counted apart from totalGoodsNum, so both must be empty. A cart
            // with totalGoodsNum 0 and one entry in invalidGoodsList still counts as not cleared.
            const bool empty = cart.value(QStringLiteral("totalGoodsNum")).toInteger() == 0
                               && cart.value(QStringLiteral("invalidGoodsList")).toArray().isEmpty();
            return empty ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade;
        },
        [completionBlock](const QNResponse &response, bool reread) {
            // With reread set, the outcome was settled by reading the cart again, so no status
            // field is looked for. Otherwise the answer's own status decides.
            const bool status =
                reread || response.data.toObject().value(QStringLiteral("status")).toVariant().toBool();
            // Runs before the callback, so a completionBlock that calls shareInstance() gets a
            // fresh session. The lambda holds its own copy of the callback and does not touch this
            // object, which may be destroyed here.
            clearInstance();
            if (completionBlock)
                completionBlock(status);
        },
        // The goods are still on the server: reporting an emptied cart would let the page drop
        // a cart the next session cannot see. The caller decides whether to stay.
        [completionBlock](const QNResponse &, const PZNetworkError &) {
            if (completionBlock)
                completionBlock(false);
        });
}

void ECOpenBillGoodsSingleton::showHUDWithText(const QString &text)
{
    ECToastView::showWithText(text, 2.0);
}

// The common form of an edit: type says which edit it is, and key names the entry that holds its
// body. The callers below use 1 to switch the member price, 2 to delete, 3 to clear invalid goods,
// 4 for gifts, and 5 or 6 for a suit's quantity. Changing one line's quantity is type 0 and does
// not come through here, because its callback needs the number sent.
void ECOpenBillGoodsSingleton::sendEdit(qint64 type, const char *key, const QVariantMap &body, QWidget *requestVC,
                                        Completion completionBlock)
{
    baseShoppingCartRequestWithParams(
        {{QStringLiteral("type"), type}, {QString::fromLatin1(key), body}}, false, requestVC,
        [completionBlock](const QNResponse &) {
            if (completionBlock)
                completionBlock(true);
        },
        [completionBlock](const QNResponse &, const PZNetworkError &) {
            if (completionBlock)
                completionBlock(false);
        });
}

namespace {
// Runs fn from the event loop, after the calling method has returned, so callers get their answer
// late here just as they do from the network. If context is destroyed before then, Qt drops the
// call and fn does not run.
void ecCartLater(QObject *context, std::function<void()> fn)
{
    QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
}
} // namespace

// Sets a line to buyNum pieces; this is the new total, not a difference. The check uses the line's
// own stockNum and may lower the number, and successBlock gets the number that was sent. goods is
// copied into the callback because the cart's list can be replaced while an alert is open.
void ECOpenBillGoodsSingleton::modifyShoppingCartGoodsWithGoodsModel(const ECOpenBillShoppingCartSingleGoodsModel &goods,
                                                                     qint64 buyNum, QWidget *requestVC,
                                                                     std::function<void(qint64)> successBlock,
                                                                     Done failureBlock)
{
    QPointer<ECOpenBillGoodsSingleton> self(this);
    QPointer<QWidget> page(requestVC);
    checkGoodsAvailableNumWithGoodsId(
        goods.goodsId, goods.skuId, buyNum, goods.stockNum, false, requestVC,
        [self, page, goods, successBlock, failureBlock](qint64 n) {
            if (!self) {
                if (failureBlock)
                    failureBlock();
                return;
            }
            const QVariantMap body = wrapperParamDict(
                {{QStringLiteral("goodsId"), goods.goodsId}, {QStringLiteral("skuId"), goods.skuId},
                 {QStringLiteral("buyNum"), n}},
                goods.activityId, goods.activityType, goods.itemId.isEmpty() ? QString() : goods.itemId);
            self->baseShoppingCartRequestWithParams(
                {{QStringLiteral("type"), 0}, {QStringLiteral("modifyCartNumInfo"), body}}, false, page,
                [successBlock, n](const QNResponse &) {
                    if (successBlock)
                        successBlock(n);
                },
                [failureBlock](const QNResponse &, const PZNetworkError &) {
                    if (failureBlock)
                        failureBlock();
                });
        },
        failureBlock);
}

void ECOpenBillGoodsSingleton::switchShoppingCartMemberWithGoodsModel(
    const ECOpenBillShoppingCartSingleGoodsModel &goods, qsizetype index, QWidget *requestVC, Completion completionBlock)
{
    // Refuses an index outside the list and an entry whose status is already set. The range tests
    // must come first, since at() requires a valid index. The refusal is delivered through the
    // event loop, so completionBlock does not run inside this call.
    if (index < 0 || index >= goods.activityChooseInfo.size() || goods.activityChooseInfo.at(index).status) {
        ecCartLater(this, [completionBlock] {
            if (completionBlock)
                completionBlock(false);
        });
        return;
    }
    const bool member = goods.activityChooseInfo.at(index).isMemeberPrice;
    const QVariantList memberType{MemberPriceActivityType};
    // Both lists are sent, with the member price type in exactly one of them. Choosing an entry
    // with isMemeberPrice puts it in usedActivityList; choosing any other entry leaves that list
    // empty and puts the type in unusedActivityList.
    const QVariantMap body = wrapperParamDict(
        {{QStringLiteral("goodsId"), goods.goodsId},
         {QStringLiteral("skuId"), goods.skuId},
         {QStringLiteral("usedActivityList"), member ? memberType : QVariantList()},
         {QStringLiteral("unusedActivityList"), member ? QVariantList() : memberType}},
        goods.activityId, goods.activityType, goods.itemId.isEmpty() ? QString() : goods.itemId);
    sendEdit(1, "useActivityInfo", body, requestVC, std::move(completionBlock));
}

void ECOpenBillGoodsSingleton::deleteShoppingCartGoods(const ECOpenBillShoppingCartSingleGoodsModel &goods,
                                                       QWidget *requestVC, Completion completionBlock)
{
    // Goods and SKU alone do not single out a line, since the same SKU can stand in the cart once
    // per activity. The activity and itemId go along for that reason.
    const QVariantMap line = wrapperParamDict(
        {{QStringLiteral("goodsId"), goods.goodsId}, {QStringLiteral("skuId"), goods.skuId}}, goods.activityId,
        goods.activityType, goods.itemId.isEmpty() ? QString() : goods.itemId);
    sendEdit(2, "deleteGoodsInfo", {{QStringLiteral("goodsList"), QVariantList{line}}}, requestVC,
             std::move(completionBlock));
}

void ECOpenBillGoodsSingleton::modifyShoppingCartSuitWithKey(const QString &skuKey, qint64 buyNum, QWidget *requestVC,
                                                             Completion completionBlock)
{
    // A quantity of 0 is sent as its own type, 6, with the same body; other quantities go as 5.
    // Unlike a single line, a suit gets no quantity check on this device.
    sendEdit(buyNum == 0 ? 6 : 5, "modifyCartNumInfo",
             {{QStringLiteral("skuKey"), skuKey}, {QStringLiteral("buyNum"), buyNum}}, requestVC,
             std::move(completionBlock));
}

void ECOpenBillGoodsSingleton::clearShoppingCartInvalidGoodsInfoWithRequestVC(QWidget *requestVC,
                                                                              Completion completionBlock)
{
    sendEdit(3, "clearInvalidGoodsInfo", {{QStringLiteral("clearStatus"), true}}, requestVC,
             std::move(completionBlock));
}

void ECOpenBillGoodsSingleton::addGiftToShoppingCartWithSendGiftStatus(bool sendGiftStatus, qint64 activityId,
                                                                       qint64 activityType, QWidget *requestVC,
                                                                       Completion completionBlock)
{
    sendEdit(4, "sendGiftGoodsInfo",
             wrapperParamDict({{QStringLiteral("sendGiftStatus"), sendGiftStatus}}, activityId, activityType),
             requestVC, std::move(completionBlock));
}

// Changes the customer and, when there is a server cart, asks for that cart again. Without one
// there is nothing to ask, so the change is purely local and is reported as done through the event
// loop.
void ECOpenBillGoodsSingleton::updateShoppingCartWithCustomerInfo(
    const std::optional<ECSettlementSelectCustomerModel> &customer, QWidget *requestVC, Completion completionBlock)
{
    if (!hasServerCart()) {
        customerInfo = customer;
        ecCartLater(this, [completionBlock] {
            if (completionBlock)
                completionBlock(true);
        });
        return;
    }
    const std::optional<ECSettlementSelectCustomerModel> previous = customerInfo;
    // Set before the request is put together, so that whatever baseShoppingCartRequestParams()
    // reads from the session belongs to the new customer. The previous one is kept to be put back
    // if the request fails.
    customerInfo = customer;
    QPointer<ECOpenBillGoodsSingleton> self(this);
    const quint64 serial = nextCartRequestSerial();
    ECService::postWithLumexorUrl(
        QString::fromLatin1(CartApi), ecCartRequestName(requestVC), baseShoppingCartRequestParams(),
        [self, previous, completionBlock, serial](const QNResponse &response) {
            // A cart that cannot be read is no cart of the new customer: the one before stays.
            if (self && !self->handleShoppingCartResponse(response, serial)) {
                self->customerInfo = previous;
                if (completionBlock)
                    completionBlock(false);
                return;
            }
            if (completionBlock)
                completionBlock(true);
        },
        [self, previous, completionBlock](const QNResponse &, const PZNetworkError &) {
            // Puts the earlier customer back only if the identity differs, with no customer
            // counting as 0. Changing from none to wid 8 gives 8 != 0 and is undone. Choosing the
            // same customer again leaves the newly supplied details in place.
            if (self && self->customerWid() != (previous ? previous->wid : 0))
                self->customerInfo = previous;
            if (completionBlock)
                completionBlock(false);
        });
}

// Only reads the state of an activity. The session is not changed by the answer, so the callback
// needs neither a pointer to it nor a request serial.
void ECOpenBillGoodsSingleton::queryShoppingCartActivityInfoWithRequestVC(QWidget *requestVC, qint64 activityId,
                                                                          qint64 activityType,
                                                                          ActivityInfoSuccess successBlock,
                                                                          Done failureBlock)
{
    QVariantMap params = wrapperParamDict({}, activityId, activityType);
    const QVariantMap base = baseShoppingCartRequestParams();
    for (auto it = base.cbegin(); it != base.cend(); ++it)
        params.insert(it.key(), it.value());
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ActivityInfoApi), ecCartRequestName(requestVC), params,
        [successBlock, failureBlock](const QNResponse &response) {
            // The activity's state and texts are shown as they came: no record, or texts with
            // markup, are no state (a missing state reads as not valid).
            static const QNModelShape::Needs needs{
                {}, {}, {QStringLiteral("invalidReason"), QStringLiteral("activityConditionInfo.fullSendInfo")}};
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("活动数据有误，请稍后重试"), 2.0, true, nullptr);
                if (failureBlock)
                    failureBlock();
                return;
            }
            const QJsonObject data = response.data.toObject();
            const QJsonValue reason = data.value(QStringLiteral("invalidReason"));
            const QJsonValue fullSend =
                data.value(QStringLiteral("activityConditionInfo")).toObject().value(QStringLiteral("fullSendInfo"));
            // The two texts are passed on only if they are strings, so a missing text or null does
            // not stop the state from being reported.
            if (successBlock)
                successBlock(data.value(QStringLiteral("validStatus")).toVariant().toBool(),
                             reason.isString() ? reason.toString() : QString(QLatin1String("")),
                             fullSend.isString() ? fullSend.toString() : QString(QLatin1String("")));
        },
        [failureBlock](const QNResponse &, const PZNetworkError &) {
            if (failureBlock)
                failureBlock();
        });
}

// The shared sender for settlements. params is taken by value because the next line edits it, so
// the caller's map is left alone. An answer that cannot be read as an order goes to failure even
// though the request itself succeeded, and the order held so far is not replaced.
void ECOpenBillGoodsSingleton::baseRequestSettlementWithParams(QVariantMap params, const QString &requestVCName,
                                                               SettlementSuccess success, CartFailure failure)
{
    delUsedActivityListOfParams(params);
    QPointer<ECOpenBillGoodsSingleton> self(this);
    sendReplayedChange(
        this, SettlementApi, requestVCName, params,
        [self, success, failure](const QNResponse &response, bool) {
            // An answer without an order would replace the order shown and drop the order key.
            if (!ECOBSettlementTotalModel::readable(response.data)) {
                QNSVP::showSVPWithType(2, QStringLiteral("结算数据错误"), 2.0, true, nullptr);
                if (failure)
                    failure(response, PZNetworkError{QStringLiteral("settlement"), -1, QStringLiteral("结算数据错误")});
                return;
            }
            const QJsonObject data = response.data.toObject();
            auto model = QNModelMapper::map<ECOBSettlementTotalModel>(data);
            // The raw answer and its ticket are attached before adoptConfirmOrder(), so the
            // session and the caller both receive a complete model.
            model.rawData = data;
            model.globalTicket = response.globalTicket;
            // The session takes over the order before success runs, so a follow-up request made
            // from that callback already builds on it. With the session gone, the caller still
            // gets the model.
            if (self)
                self->adoptConfirmOrder(model);
            if (success)
                success(model);
        },
        [failure](const QNResponse &response, const PZNetworkError &error) {
            if (failure)
                failure(response, error);
        });
}

// Starts a new order from the whole cart. confirmOrderKey is cleared before the base parameters
// are built, so the previous order's key is no longer in the session when they are read. The cart
// lines and the gift choices are then sent together.
void ECOpenBillGoodsSingleton::checkShoppingCartGoodsStatusWithRequestVCName(const QString &requestVCName,
                                                                              SettlementSuccess success, Done failure)
{
    confirmOrderKey.clear();
    QVariantList goods;
    for (const ECOpenBillShoppingCartSingleGoodsModel &line : selectedGoodsList)
        goods.append(line.toJson().toVariantMap());
    QVariantMap params{{QStringLiteral("goodsList"), goods}};
    const QVariantMap base = baseRequestParams(false);
    for (auto it = base.cbegin(); it != base.cend(); ++it)
        params.insert(it.key(), it.value());
    // A wid of 0 stands for no customer, and the key is then left out altogether.
    if (customerWid() != 0)
        params.insert(QStringLiteral("ecBizWid"), customerWid());
    QVariantList gifts;
    if (shpppingCartModel) {
        for (const ECOpenBillShoppingCartGiftActivityGroupModel &gift : shpppingCartModel->giftActivityGroupList) {
            // Groups without a rule, or with a rule of another type, are skipped. A gift that was
            // declined is still listed, with sendGiftStatus false. discountInfo is sent even when
            // the list ends up empty.
            if (!gift.hasActivityRule || gift.activityRule.activityType != ECOpenBillShoppingCartActivityRuleModel::GiftType)
                continue;
            gifts.append(QVariantMap{{QStringLiteral("sendGiftStatus"), gift.sendGiftStatus},
                                     {QStringLiteral("activityId"), gift.activityRule.activityId},
                                     {QStringLiteral("activityType"), gift.activityRule.activityType}});
        }
    }
    params.insert(QStringLiteral("discountInfo"), QVariantMap{{QStringLiteral("sendGiftGoodsList"), gifts}});
    QPointer<ECOpenBillGoodsSingleton> self(this);
    baseRequestSettlementWithParams(
        params, requestVCName,
        [self, gifts, success](ECOBSettlementTotalModel model) {
            if (self)
                model.customerInfo = self->customerInfo;
            model.sendGiftGoodsList = gifts;
            if (success)
                success(model);
        },
        [failure](const QNResponse &, const PZNetworkError &) {
            if (failure)
                failure();
        });
}

// Settles virtual goods apart from the cart. With goods in the cart the request waits for the
// cashier's consent, and refusing it leaves the cart untouched and calls failure. The alert's
// callback copies goodsModel, because the reference may no longer be valid when the cashier
// answers.
void ECOpenBillGoodsSingleton::checkVirtualGoodsStatusWithRequestVCName(const QString &requestVCName,
                                                                         const ECSkuSelectSumModel &goodsModel,
                                                                         SettlementSuccess success, Done failure)
{
    if (selectedGoodsSumCount > 0) {
        // Buying the virtual goods drops the cart on this device: the cashier agrees first.
        QPointer<ECOpenBillGoodsSingleton> self(this);
        ECAlertController *alert = ECAlertController::alertControllerWithTitle(
            QStringLiteral("购买虚拟商品将清空购物车，是否继续？"), QString(), QStringLiteral("取消"), 0,
            QStringLiteral("继续购买"), 2, [self, requestVCName, goodsModel, success, failure](qint64 tag) {
                if (tag != 1 || !self) {
                    if (failure)
                        failure();
                    return;
                }
                self->sendVirtualGoodsSettlement(requestVCName, goodsModel, success, failure);
            });
        alert->show();
        return;
    }
    sendVirtualGoodsSettlement(requestVCName, goodsModel, std::move(success), std::move(failure));
}

// Orders one piece of the first SKU directly, without adding it to the cart. The old order key and
// trade track are dropped before sending and do not come back on failure. isVirtualGoods is
// switched off again on failure; after success it stays on until
// queryGoodsSkuThenAddToShoppingCartWithGoodsModel() next runs and clears the keys for a new cart.
void ECOpenBillGoodsSingleton::sendVirtualGoodsSettlement(const QString &requestVCName,
                                                          const ECSkuSelectSumModel &goodsModel,
                                                          SettlementSuccess success, Done failure)
{
    confirmOrderKey.clear();
    tradeTrackId.clear();
    isVirtualGoods = true;
    // The goods entry names account and store as the client sees them; the gateway checks
    // both against the session and prices the goods itself.
    QVariantMap entry;
    // The stored value is optional. The key is left out when nothing is stored or when the text is
    // empty, and the same goes for the store below.
    if (const auto pid = QNUserDefaults::strForKey(QString::fromLatin1(AMAccountPid)); pid && !pid->isEmpty())
        entry.insert(QStringLiteral("pid"), *pid);
    if (const auto store = QNUserDefaults::strForKey(QString::fromLatin1(QNStoreIdKey)); store && !store->isEmpty())
        entry.insert(QStringLiteral("storeId"), *store);
    if (!goodsModel.goodsId.isEmpty())
        entry.insert(QStringLiteral("goodsId"), goodsModel.goodsId);
    entry.insert(QStringLiteral("buyNum"), 1);
    // hostId is what the server receives as skuId, as in an ordinary add. Without any SKU the
    // entry goes out without that key.
    if (!goodsModel.skuValueVos.isEmpty())
        entry.insert(QStringLiteral("skuId"), goodsModel.skuValueVos.first().hostId);
    QVariantMap params{{QStringLiteral("goodsList"), QVariantList{entry}}};
    const QVariantMap base = baseRequestParams(false);
    for (auto it = base.cbegin(); it != base.cend(); ++it)
        params.insert(it.key(), it.value());
    if (customerWid() != 0)
        params.insert(QStringLiteral("ecBizWid"), customerWid());
    QPointer<ECOpenBillGoodsSingleton> self(this);
    baseRequestSettlementWithParams(
        params, requestVCName,
        [self, entry, success](ECOBSettlementTotalModel model) {
            if (self) {
                // The local cart is emptied only once the order has come back, so a failed
                // settlement leaves the goods in place. Clearing cartKey also parts the session
                // from the old server cart. The customer is kept and copied into the order.
                self->selectedGoodsList.clear();
                self->shpppingCartModel.reset();
                self->selectedGoodsSumCount = 0;
                self->availableGoodsCount = 0;
                self->sumPrice = 0;
                self->cartKey.clear();
                self->giftActivityGroupList.clear();
                model.customerInfo = self->customerInfo;
            }
            model.selectedVirtualGooods = QVariantList{entry};
            if (success)
                success(model);
            // Listeners are told after the caller has received the order. The session is tested
            // again because success may have cleared it.
            if (self)
                postChange();
        },
        [self, failure](const QNResponse &, const PZNetworkError &) {
            if (self)
                self->isVirtualGoods = false;
            if (failure)
                failure();
        });
}

// Sends a changed order again. Unlike the two fresh settlements it does not clear confirmOrderKey,
// and it passes true to baseRequestParams() where they pass false. params is the caller's own map:
// the base parameters are written into it and are still there after the call.
void ECOpenBillGoodsSingleton::updateSettlementInfoWithParams(QVariantMap &params, const QString &requestVCName,
                                                              SettlementSuccess success, Done failure)
{
    const QVariantMap base = baseRequestParams(true);
    for (auto it = base.cbegin(); it != base.cend(); ++it)
        params.insert(it.key(), it.value());
    baseRequestSettlementWithParams(params, requestVCName, std::move(success),
                                    [failure](const QNResponse &, const PZNetworkError &) {
                                        if (failure)
                                            failure();
                                    });
}

#include "moc_ECOpenBillGoodsSingleton.cpp"
