#pragma once
// The price and stock change of one existing goods item: reads its SKUs with their prices,
// stock and limits, keeps the merchant's pending edits in the SKU records and sends the edited
// SKUs. Stock is never set: each edited SKU carries its signed change beside the stock the page
// showed, so the save is a change done once (ECChangeRequest): it carries its action's request
// id, kept while the same edits are sent again after a lost answer. The SKU records live in the answer's model; the rows (dataList) are pointers into it,
// in the answer's order, so an input row writes straight into the record the save reads. Owned
// by its page; main thread; completions do nothing once it is gone.

#include "ECChangeRequest.h"
#include "ECGoodsListModel.h"
#include "ECGoodsStockUpdateModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <utility>

class ECGoodsStockUpdateViewModel : public QNBaseViewModel
{
    Q_OBJECT
    // The number of unfolded SKU sections; its setter tells observers (new and old value).
    Q_PROPERTY(qint64 unFoldNum READ unFoldNum WRITE setUnFoldNum NOTIFY unFoldNumChanged)

public:
    static constexpr const char *QueryPath = "ec/goods/queryStockAndPrice";
    static constexpr QNChangeRoute SavePath{"ec/goods/saveStockAndPrice"};

    using SuccessBlock = std::function<void(const QVariant &)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECGoodsStockUpdateViewModel(QObject *parent = nullptr);
    ~ECGoodsStockUpdateViewModel() override;

    const ECGoodsListModel &listModel() const { return m_listModel; }
    // Stores the row; the goods is read as distribution goods when its source is 2.
    void setListModel(const ECGoodsListModel &row);
    bool queryDistributorGoodsStock() const { return m_queryDistributorGoodsStock; }
    void setQueryDistributorGoodsStock(bool query) { m_queryDistributorGoodsStock = query; }

    // The last successful answer; null before it.
    const std::shared_ptr<ECGoodsStockUpdateModel> &dataModel() const { return m_dataModel; }
    qsizetype skuCount() const { return dataList().size(); }
    // The SKU of section `index` (a pointer into dataModel), or null.
    ECGoodsSkuItemModelPtr skuAt(qsizetype index) const;
    // The section of the SKU record, or -1.
    qsizetype indexOfSku(const ECGoodsSkuItemModel *sku) const;

    qint64 unFoldNum() const { return m_unFoldNum; }
    void setUnFoldNum(qint64 count);

    // The query's business parameters: "goodsId", and "queryDistributorGoodsStock" true only
    // for distribution goods.
    QVariantMap queryParams() const;
    // The save's business parameters: "goodsId", "operateType" 0 and "skuList".
    QVariantMap saveParams() const;
    // The edited SKUs as the save sends them, in section order; may be empty.
    QVariantList getSkuList() const;

    // Reads the SKUs; success (with a null value) once dataModel holds them, failure with the
    // answer's message (the request layer has shown it, or this shows why the answer is unusable).
    void queryStockAndPriceSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    // Sends the edited SKUs; success after the toast "修改成功", failure with the message, every
    // record kept as it was. A second save while one is on its way is not sent.
    void saveStockAndPriceSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    bool isSaving() const { return m_saving; }
    // The engine's answer of the latest save that failed (a refusal in a success envelope too),
    // for the page's recovery.
    PZNetworkResponseModel lastFailure;
    // After a lost answer: the SKUs read again. Made when every SKU sent holds the stock and
    // price the save asked for, NotMade when one does not, Unknown when they are not read. The
    // records the page shows are kept (the merchant's edits with them) either way.
    void rereadSaved(ECChangeRequest::FoundBlock found);
    // The save is over: the next one is a new action.
    void settle() { m_action.settle(); }

    // true folds every SKU, false unfolds every SKU; the count follows without telling observers.
    void setCloseStatus(bool close);

signals:
    void unFoldNumChanged(qint64 newValue, qint64 oldValue);

private:
    ECGoodsListModel m_listModel;
    bool m_queryDistributorGoodsStock = false;
    std::shared_ptr<ECGoodsStockUpdateModel> m_dataModel;
    qint64 m_unFoldNum = 0;
    bool m_saving = false;
    QNLatestRequest m_queryRequests;
    ECChangeAction m_action;
    // What the pending save asks the store to hold: SKU id -> (stock, price as the answer
    // writes it; null when no price is sent).
    QHash<qint64, std::pair<qint64, QString>> m_expected;
};
