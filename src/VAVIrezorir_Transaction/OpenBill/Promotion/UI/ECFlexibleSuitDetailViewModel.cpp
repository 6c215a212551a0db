/*
 * Loads a suit's detail, keeps the choice of goods and has it priced, and sends that choice to the
 * cart or to settlement. A change edits m_groupInfoList at once; if its price request fails while
 * still the latest, the former list comes back. An accepted price also updates m_overStock, the
 * out-of-stock goods that must be confirmed one by one before adding or buying. Callbacks hold the
 * view model through a QPointer, so an answer that comes after its destruction leaves it alone.
 * Cart state is shared through ECOpenBillGoodsSingleton.
 */
#include "ECFlexibleSuitDetailViewModel.h"

#include "ECOpenBillGoodsSingleton.h"
#include "ECService.h"
#include "QNCommonTool.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>

namespace {
void suitToast(const QString &message)
{
    QNSVP::showSVPWithType(1, message, 2.0, true, nullptr);
}

// The SKU's attribute values come as {attribute id: value id}; the goods' attribute rows hold
// their texts. A single SKU has at most one.
QString suitFirstAttributeValue(const ECSkuSelectSumModel &goods, const ECSkuSelectSkuValueVosModel &sku)
{
    // The empty text makes the caller leave the goods' attribute list as it was.
    if (sku.skuInfoMap.isEmpty())
        return QString();
    // Ids are compared as text, as the map's keys are strings. For {"7": "31"} the row with
    // attributeId 7 is searched for the value with key 31, and that value's text is returned.
    const QString attribute = sku.skuInfoMap.firstKey();
    const QString valueId = sku.skuInfoMap.first().toString();
    for (const ECSkuSelectSkuInfosModel &row : goods.skuInfos) {
        if (QString::number(row.attributeId) != attribute)
            continue;
        for (const ECSkuSelectAttrValueListModel &value : row.attrValueList) {
            if (QString::number(value.key) == valueId)
                return value.value;
        }
    }
    // No row or value matched, so the id itself names the SKU rather than nothing.
    return valueId;
}
} // namespace

ECFlexibleSuitDetailViewModel::ECFlexibleSuitDetailViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECFlexibleSuitDetailViewModel::~ECFlexibleSuitDetailViewModel() = default;

// The view model is the call's context object, so Qt drops a queued call if the view model is
// destroyed before the event loop reaches it.
template<class F>
void ECFlexibleSuitDetailViewModel::post(F &&f)
{
    // Answers that need no request still come after the calling code has returned.
    QMetaObject::invokeMethod(this, std::forward<F>(f), Qt::QueuedConnection);
}

// The pointer leads into m_detailModel itself, so writes through it change the stored detail. Use
// it at once: replacing the detail or changing its lists leaves it dangling. Null without a detail
// or with an index out of range.
ECPromotionSuitDetailGoodsModel *ECFlexibleSuitDetailViewModel::goodsAt(qsizetype groupIndex, qsizetype goodsIndex)
{
    if (!m_detailModel || groupIndex < 0 || groupIndex >= m_detailModel->groupInfoList.size())
        return nullptr;
    // Writable access makes an implicitly shared list detach first, so a copy of the detail held
    // elsewhere does not see the change.
    auto &goodsList = m_detailModel->groupInfoList[groupIndex].goodsList;
    if (goodsIndex < 0 || goodsIndex >= goodsList.size())
        return nullptr;
    return &goodsList[goodsIndex];
}

// Gives the goods confirmOverStock() would ask about next.
std::optional<ECFlexibleSuitDetailViewModel::OverStockGoods> ECFlexibleSuitDetailViewModel::selectOverGoodModel() const
{
    if (m_overStock.isEmpty())
        return std::nullopt;
    return m_overStock.first();
}

// 0 stands for no customer; the detail and price requests then leave "ecBizWid" out.
qint64 ECFlexibleSuitDetailViewModel::customerWid() const
{
    return ECOpenBillGoodsSingleton::hasInstance() ? ECOpenBillGoodsSingleton::shareInstance()->customerWid() : 0;
}

// ---- Detail

void ECFlexibleSuitDetailViewModel::queryActivitySuitDetailWithSuccessBlock(DetailSuccess successBlock, Failure errorBlock)
{
    QPointer<ECFlexibleSuitDetailViewModel> self(this);
    // Both ways to a detail, the one already held and the one just answered, end here. Titles are
    // rebuilt only when some group has goods, and before the success block runs, so the block can
    // read them.
    auto finish = [self, successBlock] {
        if (!self)
            return;
        const bool hasGoods = self->checkIsExistGoods();
        if (hasGoods)
            self->getGroupTitles();
        if (successBlock)
            successBlock(hasGoods);
    };
    // A detail already held is not requested again. Its own id replaces m_activityId, because the
    // price request sends that member.
    if (m_detailModel) {
        m_activityId = m_detailModel->activityId;
        post(finish);
        return;
    }
    QVariantMap params{{QStringLiteral("activityId"), m_activityId}};
    if (const qint64 wid = customerWid(); wid > 0)
        params.insert(QStringLiteral("ecBizWid"), wid);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(DetailApi), requestVCName(), params,
        [self, finish, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The suit is bought by its groups' ids and priced by its figures: a suit of another
            // kind, or whose groups lack their ids, would be offered for nothing.
            static const QNModelShape::Needs needs{
                {QStringLiteral("groupInfoList.groupId")},
                {QStringLiteral("errorCode"), QStringLiteral("lowPrice"), QStringLiteral("lowSalePrice"),
                 QStringLiteral("mostSave"), QStringLiteral("groupInfoList.mustBuyNum")},
                {QStringLiteral("name"), QStringLiteral("ruleName"), QStringLiteral("discountDesc"),
                 QStringLiteral("groupInfoList.groupName")}};
            if (!QNModelShape::readable<ECPromotionSuitDetailModel>(response.data, needs)) {
                suitToast(QStringLiteral("套餐数据有误，请稍后重试"));
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto detail = QNModelMapper::map<ECPromotionSuitDetailModel>(response.data.toObject());
            // A suit the server will not sell now comes back as an answer with an error code.
            if (detail.errorCode != 0) {
                // The check comes before the detail is stored: a refused suit leaves m_detailModel
                // empty, so the next call asks the server again.
                suitToast(detail.errorMsg);
                if (errorBlock)
                    errorBlock();
                return;
            }
            // Must precede finish(), which reads the stored detail for the goods check and the
            // titles.
            self->m_detailModel = detail;
            finish();
        },
        [self, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock();
        });
}

// One group with goods is enough; empty groups beside it do not matter.
bool ECFlexibleSuitDetailViewModel::checkIsExistGoods() const
{
    if (!m_detailModel)
        return false;
    for (const ECPromotionSuitDetailGroupInfoModel &group : m_detailModel->groupInfoList) {
        if (!group.goodsList.isEmpty())
            return true;
    }
    return false;
}

void ECFlexibleSuitDetailViewModel::getGroupTitles()
{
    m_groupTitlList.clear();
    if (!m_detailModel)
        return;
    for (const ECPromotionSuitDetailGroupInfoModel &group : m_detailModel->groupInfoList) {
        // A must-buy group "主食" with mustBuyNum 2 reads "主食(必买2)". Passing both texts to one arg()
        // call fills the places in a single pass, so a "%2" inside a group name stays as written.
        m_groupTitlList.append(group.isMustBuy
                                   ? QStringLiteral("%1(必买%2)").arg(group.groupName, QString::number(group.mustBuyNum))
                                   : group.groupName);
    }
}

// ---- SKU

void ECFlexibleSuitDetailViewModel::querySkuInfoWithGoodsModel(ECPromotionSuitDetailGoodsModel *goods,
                                                               SkuSuccess successBlock, Failure errorBlock)
{
    // The goods is found again by its place when the answer comes: the lists may have been
    // copied meanwhile, so no address is kept across the request.
    qsizetype groupIndex = -1;
    qsizetype goodsIndex = -1;
    if (goods && m_detailModel) {
        // Read-only access matters here: a writable one could detach a shared list and move its
        // goods to new addresses, and the comparison with the caller's pointer would then find
        // nothing.
        const auto &groups = std::as_const(*m_detailModel).groupInfoList;
        for (qsizetype g = 0; g < groups.size() && groupIndex < 0; ++g) {
            for (qsizetype i = 0; i < groups.at(g).goodsList.size(); ++i) {
                if (&groups.at(g).goodsList.at(i) == goods) {
                    groupIndex = g;
                    goodsIndex = i;
                    break;
                }
            }
        }
    }
    // Reached for a null pointer, without a detail, or for a goods that is not an element of the
    // stored lists, such as a caller's copy. Callers must pass the address of the stored goods.
    if (groupIndex < 0) {
        post([errorBlock] {
            if (errorBlock)
                errorBlock();
        });
        return;
    }
    const ECPromotionSuitDetailModel detail = detailModel();
    const qint64 goodsId = goods->goodsId;
    QPointer<ECFlexibleSuitDetailViewModel> self(this);
    ECOpenBillGoodsSingleton::shareInstance()->queryGoodsSkuWithGoodsId(
        goodsId, detail.activityId, detail.activityType, QVariantMap(), requestVCName(),
        [self, groupIndex, goodsIndex, goodsId, successBlock](std::shared_ptr<ECSkuSelectSumModel> model,
                                                              std::optional<ECSkuSelectSkuValueVosModel> sku) {
            if (!self || !model)
                return;
            ECPromotionSuitDetailGoodsModel *target = self->goodsAt(groupIndex, goodsIndex);
            // The place may hold another goods by now. The id check keeps this answer from being
            // written to the wrong one; the answer is then dropped without calling either block.
            if (!target || target->goodsId != goodsId)
                return;
            // Stored whether or not the SKU is settled, because noteOverStock() later reads it
            // from the goods.
            target->isAllowOversold = model->isAllowOversold;
            if (sku) {
                // With a settled SKU the success block gets a null model: there is nothing left to
                // choose. Without one it gets the model to choose from. Only the id and attribute
                // text are written here, not skuVoModel, so price and stock texts keep using the
                // goods' own figures.
                target->skuId = sku->hostId;
                // The settled SKU's first attribute value names it.
                const QString value = suitFirstAttributeValue(*model, *sku);
                if (!QNString::isEmpty(value))
                    target->skuAttrVoList = QStringList{value};
                if (successBlock)
                    successBlock(nullptr);
                return;
            }
            if (successBlock)
                successBlock(model);
        },
        [self, errorBlock] {
            if (self && errorBlock)
                errorBlock();
        });
}

// ---- Choice and price

ECPromotionInteractCalRequestGoodsModel ECFlexibleSuitDetailViewModel::makeEntry(qint64 goodsId, qint64 skuId,
                                                                                 qint64 buyCount) const
{
    const ECPromotionSuitDetailModel detail = detailModel();
    ECPromotionInteractCalRequestGoodsModel entry;
    entry.goodsId = goodsId;
    entry.skuId = skuId;
    entry.buyCount = buyCount;
    // The key is the activity id in text form, the same for every goods of the suit. Before a
    // detail is held, m_activityId supplies it.
    entry.skuKey = QString::number(m_detailModel ? detail.activityId : m_activityId);
    entry.activityId = m_detailModel ? detail.activityId : m_activityId;
    entry.activityType = detail.activityType;
    return entry;
}

// Applies one change to the choice. buyCount is the new total, not a step: a goods at 1 piece
// called with 3 ends at 3, and 0 takes it out. Goods are matched within their group by goodsId
// alone, so a group holds one entry per goods and choosing another SKU replaces the earlier one.
void ECFlexibleSuitDetailViewModel::readyInteractCalRequestParamsWithGroupId(qint64 groupId, qint64 goodsId,
                                                                            qint64 skuId, qint64 buyCount)
{
    // Saved before any edit, so a failed price request can restore the choice as it stood before
    // this change.
    m_backupGroupInfoList = QNModelMapper::toJsonArray(m_groupInfoList);
    for (qsizetype g = 0; g < m_groupInfoList.size(); ++g) {
        ECPromotionInteractCalRequestModel &group = m_groupInfoList[g];
        if (group.groupId != groupId)
            continue;
        for (qsizetype i = 0; i < group.goodsInfoList.size(); ++i) {
            ECPromotionInteractCalRequestGoodsModel &entry = group.goodsInfoList[i];
            if (entry.goodsId != goodsId)
                continue;
            if (buyCount != 0) {
                entry.buyCount = buyCount;
                if (entry.skuId != skuId)
                    entry.skuId = skuId;
            } else {
                // The removals invalidate the references and indexes of both loops, which is why
                // the method returns right after. Dropping an emptied group lets
                // m_groupInfoList.isEmpty() mean that nothing is chosen, which the price, add and
                // buy calls rely on.
                group.goodsInfoList.removeAt(i);
                if (group.goodsInfoList.isEmpty())
                    m_groupInfoList.removeAt(g);
            }
            return;
        }
        // The group is there but the goods is not yet in it; a count of 0 then changes nothing.
        if (buyCount != 0)
            group.goodsInfoList.append(makeEntry(goodsId, skuId, buyCount));
        return;
    }
    if (buyCount == 0)
        return; // nothing to take out of a group that holds nothing
    ECPromotionInteractCalRequestModel group;
    group.groupId = groupId;
    group.goodsInfoList.append(makeEntry(goodsId, skuId, buyCount));
    m_groupInfoList.append(group);
}

void ECFlexibleSuitDetailViewModel::noteOverStock(const ECPromotionSuitDetailGoodsModel &goods, qint64 skuId,
                                                  qint64 buyNum)
{
    // The stock that counts is the chosen SKU's when there is one.
    const bool known = goods.skuVoModel.has_value() || goods.hasRemainingCount();
    const qint64 stock = goods.skuVoModel ? goods.skuVoModel->maxCanBuyNum : goods.remainingCountValue();
    // The earlier record of this goods and SKU goes first, so a pair is never listed twice and a
    // count of 0 clears it.
    m_overStock.removeIf([&](const OverStockGoods &pending) {
        return pending.goodsId == goods.goodsId && pending.skuId == skuId;
    });
    // Only a known stock of exactly 0 asks for confirmation. An untold count also reads as 0,
    // which is why it has to be known, and goods with isAllowOversold 2 are not recorded.
    if (buyNum > 0 && known && stock == 0 && goods.isAllowOversold != 2)
        m_overStock.append({goods.goodsId, skuId, stock});
}

// Keeps only records whose goods and SKU are both still chosen. If goods 5 moves from SKU 11 to
// SKU 12, the record (5, 11) matches no entry and goes, so the cashier is not asked about a SKU no
// longer wanted.
void ECFlexibleSuitDetailViewModel::dropOverStockLeavingChoice()
{
    m_overStock.removeIf([this](const OverStockGoods &pending) {
        for (const ECPromotionInteractCalRequestModel &group : std::as_const(m_groupInfoList)) {
            for (const ECPromotionInteractCalRequestGoodsModel &entry : group.goodsInfoList) {
                if (entry.goodsId == pending.goodsId && entry.skuId == pending.skuId)
                    return false;
            }
        }
        return true;
    });
}

void ECFlexibleSuitDetailViewModel::queryInteractCalResultWithGroupId(qint64 groupId,
                                                                      const ECPromotionSuitDetailGoodsModel &goods,
                                                                      qint64 skuId, qint64 buyNum,
                                                                      PriceSuccess successBlock, Failure errorBlock)
{
    readyInteractCalRequestParamsWithGroupId(groupId, goods.goodsId, skuId, buyNum);
    // Drawn for an emptied choice too, before the early return, so a price still on its way for
    // the former choice cannot arrive later and be shown.
    const QNLatestRequest::Ticket generation = m_priceRequests.next();
    QPointer<ECFlexibleSuitDetailViewModel> self(this);
    if (m_groupInfoList.isEmpty()) {
        dropOverStockLeavingChoice();
        // Nothing chosen needs no request: the default answer has a count of 0 and undefined
        // prices. The ticket is checked when the queued call runs, since another change may have
        // been made in between.
        post([self, generation, successBlock] {
            if (self && generation.isLatest() && successBlock)
                successBlock(ECPromotionInteractCalModel());
        });
        return;
    }
    QVariantMap params{{QStringLiteral("activityId"), m_activityId},
                       {QStringLiteral("groupInfoList"), requestJson(m_groupInfoList).toVariantList()}};
    if (const qint64 wid = customerWid(); wid > 0)
        params.insert(QStringLiteral("ecBizWid"), wid);
    // The callbacks keep their own copy, because the next change overwrites m_backupGroupInfoList.
    const QJsonArray backup = m_backupGroupInfoList;
    ECService::postWithLumexorUrl(
        QString::fromLatin1(PriceApi), requestVCName(), params,
        [self, generation, goods, skuId, buyNum, backup, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A later change is on its way: its answer prices the whole choice.
            if (!self || !generation.isLatest())
                return;
            // The choice's price is shown as a figure: without it, or of another kind, it would
            // read 0.
            static const QNModelShape::Needs needs{{QStringLiteral("salePrice")},
                                                   {QStringLiteral("totalBuyCount"), QStringLiteral("salePrice"),
                                                    QStringLiteral("price")},
                                                   {}};
            if (!QNModelShape::readable<ECPromotionInteractCalModel>(response.data, needs)) {
                suitToast(QStringLiteral("套餐价格数据有误，请稍后重试"));
                // The edit was made before asking, so it is undone here; an answer without a
                // usable price counts as a failure.
                self->m_groupInfoList = QNModelMapper::mapList<ECPromotionInteractCalRequestModel>(backup);
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto answer = QNModelMapper::map<ECPromotionInteractCalModel>(response.data.toObject());
            // The record is made only once the price is accepted, so a change that is rolled back
            // leaves none. Dropping comes second, so the new record is checked against the choice
            // as well.
            self->noteOverStock(goods, skuId, buyNum);
            self->dropOverStockLeavingChoice();
            if (successBlock)
                successBlock(answer);
        },
        [self, generation, backup, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            // A superseded failure must not restore its older backup over the later change.
            if (!self || !generation.isLatest())
                return;
            self->m_groupInfoList = QNModelMapper::mapList<ECPromotionInteractCalRequestModel>(backup);
            if (errorBlock)
                errorBlock();
        });
}

// ---- Over-stock confirmation, add to cart, buy now

void ECFlexibleSuitDetailViewModel::confirmOverStock(std::function<void(bool confirmed)> done)
{
    if (m_overStock.isEmpty()) {
        done(true);
        return;
    }
    const OverStockGoods pending = m_overStock.first();
    ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
    cart->isAllowOversold = true;
    QPointer<ECFlexibleSuitDetailViewModel> self(this);
    cart->checkGoodsAvailableNumWithGoodsId(
        pending.goodsId, pending.skuId, 1, pending.remainingCount, false, QNCommonTool::keyWindow(),
        [self, pending, done](qint64) {
            if (!self)
                return;
            // Removed by value rather than position, since the list may have changed while the
            // question was open. Without the removal the next round would ask about the same goods
            // again.
            self->m_overStock.removeOne(pending);
            self->confirmOverStock(done);
        },
        [self, done] {
            if (self)
                done(false);
        });
}

QJsonObject ECFlexibleSuitDetailViewModel::requestJson(const ECPromotionInteractCalRequestGoodsModel &entry)
{
    // Every key the line's getters give, the base model's "cellHeight" included, and "skuKey"
    // only when one is set.
    QJsonObject json = QNModelMapper::toJson(entry);
    if (entry.skuKey.isEmpty())
        json.remove(QStringLiteral("skuKey"));
    return json;
}

QJsonArray ECFlexibleSuitDetailViewModel::requestJson(const QList<ECPromotionInteractCalRequestModel> &groups)
{
    QJsonArray list;
    // Groups are put together by hand so that each goods passes through the single-entry form
    // above, which leaves out an empty "skuKey".
    for (const ECPromotionInteractCalRequestModel &group : groups) {
        QJsonArray entries;
        for (const ECPromotionInteractCalRequestGoodsModel &entry : group.goodsInfoList)
            entries.append(requestJson(entry));
        list.append(QJsonObject{{QStringLiteral("groupId"), group.groupId},
                                {QStringLiteral("goodsInfoList"), entries},
                                {QStringLiteral("cellHeight"), group.cellHeight}});
    }
    return list;
}

// Flattens the groups into one list: two groups with 2 and 1 entries give 3 objects. The group ids
// are not carried over, unlike in the price request.
QJsonArray ECFlexibleSuitDetailViewModel::chosenGoodsList() const
{
    QJsonArray goodsList;
    for (const ECPromotionInteractCalRequestModel &group : m_groupInfoList) {
        for (const ECPromotionInteractCalRequestGoodsModel &entry : group.goodsInfoList)
            goodsList.append(requestJson(entry));
    }
    return goodsList;
}

// Adding runs in three steps: an empty choice is turned away, out-of-stock goods are confirmed,
// then the request is sent. The completion gets true only when the request succeeds.
void ECFlexibleSuitDetailViewModel::queryGoodsAddToShoppingCartWithCompletionBlock(AddCompletion completion)
{
    QPointer<ECFlexibleSuitDetailViewModel> self(this);
    if (m_groupInfoList.isEmpty()) {
        post([self, completion] {
            if (!self)
                return;
            suitToast(QStringLiteral("请先选商品"));
            if (completion)
                completion(false);
        });
        return;
    }
    confirmOverStock([self, completion](bool confirmed) {
        if (!self)
            return;
        if (!confirmed) {
            if (completion)
                completion(false);
            return;
        }
        self->queryGoodsAddToShoppingAfterCheck(completion);
    });
}

void ECFlexibleSuitDetailViewModel::queryGoodsAddToShoppingAfterCheck(AddCompletion completion)
{
    QVariantMap params = ECOpenBillGoodsSingleton::shareInstance()->baseShoppingCartRequestParams();
    // Inserted after the base parameters are fetched, so the suit's goods stand even if those
    // already carry a "goodsList".
    params.insert(QStringLiteral("goodsList"), chosenGoodsList().toVariantList());
    QPointer<ECFlexibleSuitDetailViewModel> self(this);
    ECOpenBillGoodsSingleton::shareInstance()->sendCartChange(
        AddApi, requestVCName(), params, nullptr,
        [self, completion](const PZNetworkResponseModel &response, bool) {
            // The cart takes the answer even when the page has gone.
            ECOpenBillGoodsSingleton::shareInstance()->handleShoppingCartResponse(response);
            if (self && completion)
                completion(true);
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && completion)
                completion(false);
        });
}

// Takes the same steps as adding to the cart, but ends in a settlement answer. The completion gets
// no value for an empty choice, a declined confirmation, a failed request or a settlement that may
// not be committed.
void ECFlexibleSuitDetailViewModel::queryGoodsBuyWithCompletionBlock(BuyCompletion completion)
{
    QPointer<ECFlexibleSuitDetailViewModel> self(this);
    if (m_groupInfoList.isEmpty()) {
        post([self, completion] {
            if (!self)
                return;
            suitToast(QStringLiteral("请先选商品"));
            if (completion)
                completion(std::nullopt);
        });
        return;
    }
    confirmOverStock([self, completion](bool confirmed) {
        if (!self)
            return;
        if (!confirmed) {
            if (completion)
                completion(std::nullopt);
            return;
        }
        self->queryGoodsBuyAfterCheck(completion);
    });
}

void ECFlexibleSuitDetailViewModel::queryGoodsBuyAfterCheck(BuyCompletion completion)
{
    ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
    // Kept beyond the request: on success this same list becomes the cart's selected goods.
    QJsonArray goodsList;
    for (const QJsonValue &value : chosenGoodsList()) {
        QJsonObject entry = value.toObject();
        entry.remove(QStringLiteral("usedActivityList"));
        goodsList.append(entry);
    }
    // The settlement request of the cart service, with the suit's goods alone.
    QVariantMap params{{QStringLiteral("goodsList"), goodsList.toVariantList()},
                       {QStringLiteral("appVersion"),
                        cart->baseShoppingCartRequestParams().value(QStringLiteral("appVersion"))},
                       {QStringLiteral("sceneSource"), 2},
                       {QStringLiteral("bizLineType"), ECOpenBillGoodsSingleton::getBizLineType()},
                       {QStringLiteral("channelType"), 9}};
    if (const qint64 wid = cart->customerWid(); wid != 0)
        params.insert(QStringLiteral("ecBizWid"), wid);
    // These two keys make a round trip: a value from an earlier settlement answer is sent back
    // with the next request, and left out while there is none.
    if (!cart->confirmOrderKey.isEmpty())
        params.insert(QStringLiteral("confirmOrderKey"), cart->confirmOrderKey);
    if (!cart->tradeTrackId.isEmpty())
        params.insert(QStringLiteral("tradeTrackId"), cart->tradeTrackId);
    QPointer<ECFlexibleSuitDetailViewModel> self(this);
    ECCartSession::sendReplayedChange(
        this, SettlementApi, requestVCName(), params,
        [self, goodsList, completion](const PZNetworkResponseModel &response, bool) {
            const QJsonObject data = response.data.toObject();
            auto answer = QNModelMapper::map<ECOBSettlementTotalModel>(data);
            // Set after mapping, which builds a fresh model; the untouched data and the response's
            // ticket travel with it to the caller.
            answer.rawData = data;
            answer.globalTicket = response.globalTicket;
            ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
            // The keys belong to the shared cart, so they are saved before the check that the view
            // model still exists and even when committing is refused. An empty key in the answer
            // leaves the former one in place.
            if (!answer.confirmOrderKey.isEmpty())
                cart->confirmOrderKey = answer.confirmOrderKey;
            if (!answer.tradeTrackId.isEmpty())
                cart->tradeTrackId = answer.tradeTrackId;
            if (!self)
                return;
            // The refusal is tested before the selected goods are replaced, so a suit that cannot
            // be committed leaves the cart's selection as it was.
            if (!answer.commitOrderSwitches.enableCommit) {
                suitToast(answer.commitOrderSwitches.unableCommitReason());
                if (completion)
                    completion(std::nullopt);
                return;
            }
            // Settlement works on exactly the suit's goods.
            cart->selectedGoodsList = ECOpenBillShoppingCartSingleGoodsModel::listFromJson(goodsList);
            // The customer is taken from the cart, replacing whatever the mapped answer holds.
            answer.customerInfo = cart->customerInfo;
            if (completion)
                completion(answer);
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && completion)
                completion(std::nullopt);
        });
}

#include "moc_ECFlexibleSuitDetailViewModel.cpp"
