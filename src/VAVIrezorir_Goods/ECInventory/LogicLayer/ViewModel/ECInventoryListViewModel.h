#pragma once
// The rows of the inventory lookup: pages of single products, plain or for a typed search
// (searchType 7) or a scanned code (2). The key stays for the following pages. Only the answer
// to the latest request applies. Owned by its page; main thread.

#include "ECInventoryListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>
#include <QVariantMap>

using ECInventoryListModelPtr = std::shared_ptr<ECInventoryListModel>;

class ECInventoryListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListApi = "VAVIrezorir.stock.querySingleProductListWithPage";
    static constexpr qint64 TypedSearch = 7;
    static constexpr qint64 ScannedSearch = 2;

    Q_INVOKABLE explicit ECInventoryListViewModel(QObject *parent = nullptr);

    QString searchKey;
    qint64 searchType = 0;

    // The body of one page's request: paging plus queryParameter.
    QVariantMap requestParams(bool isHeader);
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    ECInventoryListModelPtr productAt(qsizetype row) const;

private:
    QNLatestRequest m_requests;
};
