#pragma once
// The sellable-stock page's requests and its last answer: the goods' stock detail by channel and
// the change of one warehouse's sellable stock. Both go through the e-commerce request service
// under the page's request name, which shows a failure's server message itself. Owned by its
// page; main thread; completions arrive on the main thread, and an answer older than the latest
// query is dropped, so a slow first answer never overwrites a later one. The stock change is a
// change done once (ECChangeRequest): it carries its action's request id, kept while the same
// change is sent again after a lost answer.

#include "ECChangeRequest.h"
#include "ECGoodsModifyInventoryModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ECGoodsModifyInventoryViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using DetailBlock = std::function<void(const ECGoodsModifyInventoryModel &detail)>;
    // The value of "result" in the answer's data; none when the key is absent.
    using UpdateBlock = std::function<void(const std::optional<QJsonValue> &result)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    static constexpr const char *kQueryApi = "VAVIrezorir.goods.queryGoodsInventoryDetail";
    static constexpr QNChangeRoute kUpdateApi{"VAVIrezorir.goods.updateSingleProductStock"};

    Q_INVOKABLE explicit ECGoodsModifyInventoryViewModel(QObject *parent = nullptr) : QNBaseViewModel(parent) {}

    // The last detail; the empty one until the first answer.
    ECGoodsModifyInventoryModel inventoryInfoModel;
    // That detail's SKUs.
    QList<ECGoodsSkuStockInfomModel> skuStockList;
    // Single-SKU goods: the first SKU's warehouses (none when it has no SKU). Left as it was by
    // an answer for goods with several SKUs.
    QList<ECGoodswarehouseInfoModel> warehouseInfoList;

    // "VAVIrezorir.goods.queryGoodsInventoryDetail" with "goodsId" as received and "channelType".
    void getQueryGoodsDetailGoodId(const QVariant &goodsId, qint64 channelType, DetailBlock successBlock,
                                   ErrorBlock errorBlock);
    // "VAVIrezorir.goods.updateSingleProductStock": the signed change of one warehouse's stock,
    // with the stock the user saw as "realStockNum".
    void updateSingleProductStockeditStockNum(qint64 editStockNum, qint64 singleProductId, qint64 realStockNum,
                                              qint64 channelType, qint64 warehouseId, qint64 skuId,
                                              UpdateBlock successBlock, ErrorBlock errorBlock);

    // Takes an answer's data as a successful query does.
    void applyDetailData(const QJsonValue &data);

    // The engine's answer of the latest change that failed, for the page's recovery.
    PZNetworkResponseModel lastFailure;
    // After a lost answer: the detail read again (and kept, as any query); Made when the
    // warehouse of the latest change holds the stock it saw plus the change, NotMade when it
    // holds another, Unknown when it is not read.
    void rereadStock(const QVariant &goodsId, qint64 channelType, ECChangeRequest::FoundBlock found);
    void settleChange() { m_changeAction.settle(); }

private:
    QNLatestRequest m_queryRequests;
    ECChangeAction m_changeAction;
};
