#pragma once
// One single product's stock store by store: pages of store records, optionally for a store-name
// search, in the sort order the user picked among the entries the server offers with every
// answer. The sort entries follow every successful answer, their title list (names plus "取消")
// every successful refresh; sortIndex is -1 until a title list exists, then 0 until a pick.
// Only the answer to the latest request applies. Owned by its page; main thread.

#include "ECInventoryDetailModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

using ECInventoryDetailModelPtr = std::shared_ptr<ECInventoryDetailModel>;

class ECInventoryDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *StoreStockApi = "VAVIrezorir.stock.queryStoreStockWithPage";

    Q_INVOKABLE explicit ECInventoryDetailViewModel(QObject *parent = nullptr);

    qint64 singleProductId = 0;
    QString searchKey;
    // The sort entries ({"name", "code", "sort"}) as received.
    QVariantList orderBy;
    QStringList titleList;
    qint64 sortIndex = -1;

    QVariantMap requestParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    ECInventoryDetailModelPtr storeAt(qsizetype row) const;

private:
    QNLatestRequest m_requests;
};
