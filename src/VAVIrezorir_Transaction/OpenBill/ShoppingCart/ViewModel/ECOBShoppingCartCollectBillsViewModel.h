#pragma once
// The data side of the collect-bills page: the cart activity it serves (set by the cart page when
// it opens the page) and the pages of that activity's goods, optionally narrowed by a search
// text. Only the answer to the latest goods request is applied. Owned by its page; main thread.

#include "ECOpenBillShoppingCartResponseModel.h"
#include "ECSelectedGoodsModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <memory>

class ECOBShoppingCartCollectBillsViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(ECOpenBillShoppingCartActivityRuleModel activityRule MEMBER activityRule)
    Q_PROPERTY(QString searchKey MEMBER searchKey)

public:
    // The gift activity's goods come from the offline activity list, every other activity's from
    // the promotion goods list.
    static constexpr const char *OfflineActivityGoodsApi = "ZODud.billing.queryOfflineActivityGoodsList";
    static constexpr const char *PromotionGoodsApi = "ZODud.billing.appQueryPromotionGoodsWithPage";

    Q_INVOKABLE explicit ECOBShoppingCartCollectBillsViewModel(QObject *parent = nullptr);
    ~ECOBShoppingCartCollectBillsViewModel() override;

    // Null on the main page; the search copy keeps the last text it was given.
    QString searchKey;
    ECOpenBillShoppingCartActivityRuleModel activityRule;

    // The operation the activity's goods are read from.
    QString goodsApi() const;
    // The body of a goods request: the base paging plus "pageNum" and the activity query.
    QVariantMap goodsRequestParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    // The goods row at `index`, or none.
    std::shared_ptr<ECSelectedGoodsModel> goodsAt(qsizetype index) const;

private:
    QNLatestRequest m_requests;
};
