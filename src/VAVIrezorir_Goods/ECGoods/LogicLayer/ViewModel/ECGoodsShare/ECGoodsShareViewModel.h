#pragma once
// The share sheet's data: the goods row being shared, its share information (asked of the
// server each time the sheet is shown), the share entries the store and the goods allow and the
// poster pages' parameters. Only the answer to the latest request is applied: sharing a second
// goods item before the first one's answer came shares the second one's information. Owned by
// the share sheet; main thread.

#include "ECGoodsListModel.h"
#include "ECStoreContext.h"
#include "ECPurchaseShareModel.h"
#include "QNBaseViewModel.h"
#include "QNShareItemModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class ECGoodsShareViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // The store the sheet works for, handed by its opener (read at the module's entry).
    ECStoreContext store;
    using Success = std::function<void()>;
    using Error = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECGoodsShareViewModel(QObject *parent = nullptr);

    ECGoodsListModelPtr listModel;
    // The information of the last request that succeeded for the present row; none before.
    std::optional<ECPurchaseShareModel> shareInfoModel;

    // Forgets the information of an earlier row (a new show starts from nothing).
    void resetShareInfo();
    // "ZODud.goods.getSimpleShareGoodsInfoForApp" with {"goodsId", "needPoster": false}.
    void requestGoodsShortUrlSuccessBlock(Success success, Error error);
    // Chat, moments, face to face and copy link unless the store forbids sharing H5 posters;
    // the two poster entries unless the goods' business type is 2. Built anew at each call.
    QList<QNShareItemModel> shareItems() const;
    // {"scene": "goods", "waterMarkCode": "guide_goods_detail", "from": "goods_detail", "bizId"}.
    QVariantMap posterParams() const;

private:
    QNLatestRequest m_requests;
};
