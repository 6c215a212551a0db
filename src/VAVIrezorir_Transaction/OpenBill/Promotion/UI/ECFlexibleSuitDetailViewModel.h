#pragma once
// The logic of the promotion-suit pages: holds the suit, keeps the cashier's choice in the form
// the pricing request wants, asks the server for the price of the whole choice after every
// change (undoing the change when that fails), confirms chosen goods that have no stock, and
// turns the choice into cart lines (add to cart) or a settlement answer (buy now). The suit's
// rules are only shown; the server's answers decide.
//
// Every chosen goods whose SKU has no stock (and may be oversold) stays pending until the
// cashier confirms it, once per goods and SKU; a goods that leaves the choice, or changes its
// SKU, takes its pending confirmation with it.
//
// Owned by its page (its request name is the page's); main thread. Answers arrive on the main
// thread, never inside the call; a price answer older than the latest price request is dropped.

#include "ECOBSettlementTotalModel.h"
#include "ECChangeRequest.h"
#include "ECPromotionInteractCalModel.h"
#include "ECPromotionSuitDetailModel.h"
#include "ECSkuSelectSumModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonArray>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class ECFlexibleSuitDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(ECPromotionSuitDetailModel detailModel READ detailModel WRITE setDetailModel)
    Q_PROPERTY(qint64 activityId READ activityId WRITE setActivityId)

public:
    static constexpr const char *DetailApi = "ZODud.promotion.querySpecialInfo";
    static constexpr const char *PriceApi = "ZODud.promotion.interactCal";
    static constexpr QNChangeRoute AddApi{"ZODud.billing.addOfflineCartGoods"};
    static constexpr QNChangeRoute SettlementApi{"ZODud.billing.updateGuideConfirmOrder"};

    using DetailSuccess = std::function<void(bool hasGoods)>;
    using SkuSuccess = std::function<void(std::shared_ptr<ECSkuSelectSumModel> skuModel)>;
    using PriceSuccess = std::function<void(const ECPromotionInteractCalModel &answer)>;
    using Failure = std::function<void()>;
    using AddCompletion = std::function<void(bool added)>;
    using BuyCompletion = std::function<void(std::optional<ECOBSettlementTotalModel> answer)>;

    // A chosen goods and SKU still to be confirmed for lack of stock.
    struct OverStockGoods
    {
        qint64 goodsId = 0;
        qint64 skuId = 0;
        qint64 remainingCount = 0;
        bool operator==(const OverStockGoods &) const = default;
    };

    Q_INVOKABLE explicit ECFlexibleSuitDetailViewModel(QObject *parent = nullptr);
    ~ECFlexibleSuitDetailViewModel() override;

    ECPromotionSuitDetailModel detailModel() const { return m_detailModel.value_or(ECPromotionSuitDetailModel()); }
    void setDetailModel(const ECPromotionSuitDetailModel &model) { m_detailModel = model; }
    bool hasDetailModel() const { return m_detailModel.has_value(); }
    // The goods of the suit, to be changed in place by the page (none outside the suit).
    ECPromotionSuitDetailGoodsModel *goodsAt(qsizetype groupIndex, qsizetype goodsIndex);
    qint64 activityId() const { return m_activityId; }
    void setActivityId(qint64 activityId) { m_activityId = activityId; }

    const QList<ECPromotionInteractCalRequestModel> &groupInfoList() const { return m_groupInfoList; }
    QList<ECPromotionInteractCalRequestModel> &groupInfoList() { return m_groupInfoList; }
    const QJsonArray &backupGroupInfoList() const { return m_backupGroupInfoList; }
    const QStringList &groupTitlList() const { return m_groupTitlList; }
    // The confirmations still owed, in the order the goods were priced.
    const QList<OverStockGoods> &pendingOverStockGoods() const { return m_overStock; }
    // The first of them, as the pages read it.
    std::optional<OverStockGoods> selectOverGoodModel() const;

    void queryActivitySuitDetailWithSuccessBlock(DetailSuccess successBlock, Failure errorBlock);
    bool checkIsExistGoods() const;
    void getGroupTitles();

    // success(none): one SKU was settled and written into `goods`; success(model): the cashier
    // chooses from that model; error: nothing to choose (the cart service said why) or failed.
    void querySkuInfoWithGoodsModel(ECPromotionSuitDetailGoodsModel *goods, SkuSuccess successBlock,
                                    Failure errorBlock);

    // Prices the choice after setting `goods` (as it will be: its SKU model is the one being
    // chosen) to `buyNum` pieces of `skuId` in the group; 0 takes it out.
    void queryInteractCalResultWithGroupId(qint64 groupId, const ECPromotionSuitDetailGoodsModel &goods, qint64 skuId,
                                           qint64 buyNum, PriceSuccess successBlock, Failure errorBlock);
    void readyInteractCalRequestParamsWithGroupId(qint64 groupId, qint64 goodsId, qint64 skuId, qint64 buyCount);

    void queryGoodsAddToShoppingCartWithCompletionBlock(AddCompletion completion);
    void queryGoodsBuyWithCompletionBlock(BuyCompletion completion);

    // The chosen goods as one flat list of entry objects, groups in order.
    QJsonArray chosenGoodsList() const;
    // The request forms: an entry's thirteen keys, a group's groupId and goodsInfoList (the
    // row-height cache of the models stays on the device).
    static QJsonObject requestJson(const ECPromotionInteractCalRequestGoodsModel &entry);
    static QJsonArray requestJson(const QList<ECPromotionInteractCalRequestModel> &groups);

protected:
    void queryGoodsAddToShoppingAfterCheck(AddCompletion completion);
    void queryGoodsBuyAfterCheck(BuyCompletion completion);

private:
    // Asks for every pending confirmation in turn; `done` gets whether all were given.
    void confirmOverStock(std::function<void(bool confirmed)> done);
    void noteOverStock(const ECPromotionSuitDetailGoodsModel &goods, qint64 skuId, qint64 buyNum);
    void dropOverStockLeavingChoice();
    ECPromotionInteractCalRequestGoodsModel makeEntry(qint64 goodsId, qint64 skuId, qint64 buyCount) const;
    qint64 customerWid() const;
    template<class F>
    void post(F &&f);

    std::optional<ECPromotionSuitDetailModel> m_detailModel;
    qint64 m_activityId = 0;
    QList<ECPromotionInteractCalRequestModel> m_groupInfoList;
    QJsonArray m_backupGroupInfoList;
    QStringList m_groupTitlList;
    QList<OverStockGoods> m_overStock;
    QNLatestRequest m_priceRequests;
};
