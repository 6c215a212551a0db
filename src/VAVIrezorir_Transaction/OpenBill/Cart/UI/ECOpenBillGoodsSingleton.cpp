#include "ECOpenBillGoodsSingleton.h"

#include "CTMediator_VAVIrezorir_Transaction.h"
#include "ECAlertController.h"
#include "ECOpenBillGoodsSkuPopController.h"
#include "ECService.h"
#include "NSObject_ECExtension.h"
#include "QNBaseViewController.h"
#include "QNBaseViewModel.h"
#include "QNModelMapper.h"
#include "QNNotificationCenter.h"
#include "QNSVP.h"
#include "UIViewController_ECAlertController.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPointer>

namespace {

QPointer<ECOpenBillGoodsSingleton> &ecCartInstanceSlot()
{
    static QPointer<ECOpenBillGoodsSingleton> instance;
    return instance;
}

bool ecCartTextBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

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
    QPointer<ECOpenBillGoodsSingleton> &slot = ecCartInstanceSlot();
    if (!slot)
        slot = new ECOpenBillGoodsSingleton;
    return slot;
}

bool ECOpenBillGoodsSingleton::hasInstance()
{
    return !ecCartInstanceSlot().isNull();
}

void ECOpenBillGoodsSingleton::clearInstance()
{
    ECOpenBillGoodsSingleton *cart = shareInstance();
    cart->recordConfirmOversoldGoods.clear();
    cart->confirmOrderKey.clear();
    clearShoppingCart();
    ecCartInstanceSlot().clear();
    // Deleted at once: nothing of the old session may answer into the next one.
    delete cart;
}

void ECOpenBillGoodsSingleton::clearShoppingCart()
{
    shareInstance()->customerInfo.reset();
    clearShoppingWithoutCustomer();
}

void ECOpenBillGoodsSingleton::clearShoppingWithoutCustomer()
{
    ECOpenBillGoodsSingleton *cart = shareInstance();
    cart->isVirtualGoods = false;
    cart->selectedGoodsSumCount = 0;
    cart->availableGoodsCount = 0;
    cart->sumPrice = 0;
    cart->selectedGoodsList.clear();
    cart->shpppingCartModel.reset();
    cart->cartKey.clear();
    cart->tradeTrackId.clear();
    cart->giftActivityGroupList = QJsonArray();
    postChange();
}

QString ECOpenBillGoodsSingleton::getBizLineType()
{
    return shareInstance()->isVirtualGoods ? QStringLiteral("11") : QStringLiteral("6");
}

void ECOpenBillGoodsSingleton::postChange()
{
    QNNotificationCenter::defaultCenter().postNotificationName(QString::fromLatin1(GoodsModifyNotification));
}

bool ECOpenBillGoodsSingleton::oversoldAllowedFor(qint64 goodsId) const
{
    return oversoldAllowedByGoods.value(goodsId, isAllowOversold);
}

QString ECOpenBillGoodsSingleton::oversoldKey(qint64 goodsId, qint64 skuId)
{
    return QStringLiteral("%1+%2").arg(goodsId).arg(skuId);
}

QVariantMap ECOpenBillGoodsSingleton::baseShoppingCartRequestParams() const
{
    QVariantMap params{{QStringLiteral("appVersion"), QCoreApplication::applicationVersion()},
                       {QStringLiteral("sceneSource"), 2},
                       {QStringLiteral("bizLineType"), 6},
                       {QStringLiteral("channelType"), 9},
                       {QStringLiteral("operationSource"), 3}};
    if (!ecCartTextBlank(cartKey))
        params.insert(QStringLiteral("cartKey"), cartKey);
    if (!ecCartTextBlank(tradeTrackId))
        params.insert(QStringLiteral("tradeTrackId"), tradeTrackId);
    if (customerWid() != 0)
        params.insert(QStringLiteral("ecBizWid"), customerWid());
    return params;
}

QVariantMap ECOpenBillGoodsSingleton::wrapperParamDict(const QVariantMap &params, qint64 activityId,
                                                       qint64 activityType, const QString &itemId)
{
    QVariantMap out = params;
    if (activityType > 0)
        out.insert(QStringLiteral("activityType"), activityType);
    if (activityId > 0)
        out.insert(QStringLiteral("activityId"), activityId);
    if (!itemId.isNull())
        out.insert(QStringLiteral("itemId"), itemId);
    return out;
}

void ECOpenBillGoodsSingleton::baseShoppingCartRequestWithParams(QVariantMap params, bool isFromAdd,
                                                                 QWidget *requestViewController, CartSuccess success,
                                                                 CartFailure failure)
{
    const QVariantMap base = baseShoppingCartRequestParams();
    for (auto it = base.cbegin(); it != base.cend(); ++it)
        params.insert(it.key(), it.value());
    QPointer<ECOpenBillGoodsSingleton> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(isFromAdd ? AddApi : ModifyApi), ecCartRequestName(requestViewController), params,
        [self, success](const QNResponse &response) {
            if (self)
                self->handleShoppingCartResponse(response);
            if (success)
                success(response);
        },
        [failure](const QNResponse &response, const PZNetworkError &error) {
            if (failure)
                failure(response, error);
        });
}

void ECOpenBillGoodsSingleton::handleShoppingCartResponse(const PZNetworkResponseModel &response)
{
    const auto cart = QNModelMapper::map<ECOpenBillShoppingCartResponseModel>(response.data.toObject());
    shpppingCartModel = cart;
    cartKey = cart.cartKey;
    tradeTrackId = cart.tradeTrackId;
    giftActivityGroupList = cart.giftActivityGroupList;
    selectedGoodsList.clear();
    for (const ECOpenBillShoppingCartActivityGroupModel &group : cart.activityGroupList)
        selectedGoodsList.append(group.goodsList);
    qint64 invalidPieces = 0;
    for (const ECOpenBillShoppingCartSingleGoodsModel &line : cart.invalidGoodsList)
        invalidPieces += line.buyNum;
    availableGoodsCount = cart.totalGoodsNum;
    selectedGoodsSumCount = cart.totalGoodsNum + invalidPieces;
    sumPrice = cart.totalAmount;
    // The server's buyer is never adopted; a customer the server no longer holds is dropped.
    if (cart.buyerInfo.wid != customerWid())
        customerInfo.reset();
    if (!cart.businessInfo.isEmpty())
        QNSVP::showSVPWithType(2, cart.businessInfo, 2.0, true, nullptr);
    postChange();
}

void ECOpenBillGoodsSingleton::queryGoodsSkuWithGoodsId(qint64 goodsId, qint64 activityId, qint64 activityType,
                                                        const QVariantMap &otherParams, const QString &requestVcName,
                                                        SkuSuccess successBlock, Done errorBlock)
{
    QVariantMap params{{QStringLiteral("goodsId"), goodsId}, {QStringLiteral("frontSaleChannelType"), 2}};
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
            if (!self) {
                fail();
                return;
            }
            const QJsonObject data = response.data.toObject();
            if (!data.value(QStringLiteral("isCanAdd")).toVariant().toBool()) {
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
            if (model->isLimited() && noCustomer) {
                fail();
                self->popAlertForRequireCustomerWithTitle(QStringLiteral("此商品限购，需选择客户才能购买~"));
                return;
            }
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
            if (model->goodsBizType == 3) {
                fail();
                if (noCustomer)
                    self->popAlertForRequireCustomerWithTitle(QStringLiteral("虚拟商品（付费券）需选择客户才能下单"));
                else if (sku.maxCanBuyNum == 0)
                    ecCartToast(QStringLiteral("库存不足"));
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
            if (first)
                stock = line.stockNum;
            first = false;
        }
    }
    if (inCart + buyNum > MaxPiecesPerSku) {
        ecCartToast(QStringLiteral("最多可添加99999件"));
        refuse();
        return;
    }
    const bool overStock = inCart >= stock || inCart + buyNum > stock;
    if (!oversoldAllowedFor(goodsId)) {
        if (!overStock) {
            succeed(buyNum);
            return;
        }
        ecCartToast(QStringLiteral("超出库存，不能购买"));
        const qint64 remainder = isFromAdd ? stock - inCart : stock;
        if (remainder >= 1)
            succeed(remainder);
        else
            refuse();
        return;
    }
    const QString key = oversoldKey(goodsId, skuId);
    if (!overStock || recordConfirmOversoldGoods.contains(key)) {
        succeed(buyNum);
        return;
    }
    QPointer<ECOpenBillGoodsSingleton> self(this);
    UIViewController_ECAlertController::showAlertControllerWithTitle(
        requestVC, QStringLiteral("该商品已超出可售数量，是否继续添加？"), QString(), QStringLiteral("取消"),
        QStringLiteral("确定"), [self, key, buyNum, succeed, refuse](bool confirmed) {
            if (!confirmed) {
                refuse();
                return;
            }
            succeed(buyNum);
            if (self)
                self->recordConfirmOversoldGoods.insert(key);
        });
}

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

void ECOpenBillGoodsSingleton::popAlertForRequireCustomerWithTitle(const QString &title)
{
    QPointer<ECOpenBillGoodsSingleton> self(this);
    ECAlertController *alert = ECAlertController::alertControllerWithTitle(
        title, QString(), QStringLiteral("不选了"), 0, QStringLiteral("选择客户"), 2, [self](qint64 tag) {
            if (tag != 1)
                return;
            QVariantMap params;
            // The picker calls this with the chosen customer before it closes.
            params.insert(QStringLiteral("didSelectGuideBlock"),
                          QVariant::fromValue(std::function<void(const QVariant &, const QVariant &, qint64)>(
                              [self](const QVariant &customer, const QVariant &, qint64) {
                                  if (!self)
                                      return;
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
            self->addGoodsToShoppingCartWithGoodsId(
                goods->goodsId, sku->hostId, 1, sku->maxCanBuyNum, goods->activityId, goods->activityType, page,
                [complete](qint64) { complete(true); }, [complete] { complete(false); });
        },
        [complete] { complete(false); });
}

void ECOpenBillGoodsSingleton::clearShoppingCartWithRequestVC(QWidget *requestVC, Completion completionBlock)
{
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ClearApi), ecCartRequestName(requestVC), baseShoppingCartRequestParams(),
        [completionBlock](const QNResponse &response) {
            const bool status = response.data.toObject().value(QStringLiteral("status")).toVariant().toBool();
            clearInstance();
            if (completionBlock)
                completionBlock(status);
        },
        [completionBlock](const QNResponse &, const PZNetworkError &) {
            if (completionBlock)
                completionBlock(true);
        });
}
