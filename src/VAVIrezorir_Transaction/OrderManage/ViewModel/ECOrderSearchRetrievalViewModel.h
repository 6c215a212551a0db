#pragma once
// Loads the stores of the order search's store lookup for a keyword taken as a store name or
// number. Keeps at most one request in flight: asks made meanwhile collapse into one reload of
// page 1 with the keyword current when the running request ends. A change of search type
// cancels the running request. Owned by the lookup page; main thread.

#include "ECOrderSearchRetrievalModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <optional>

class ECOrderSearchRetrievalViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ApiName = "VAVIrezorir.store.queryStoreListWithDepartment";
    // The store-number search type; every other type looks the keyword up as a store name.
    static constexpr qint64 kStoreNumberSearchType = 1002;

    Q_INVOKABLE explicit ECOrderSearchRetrievalViewModel(QObject *parent = nullptr);

    qint64 searchType() const { return m_searchType; }
    // Another type cancels the running lookup and forgets a queued reload.
    void setSearchType(qint64 searchType);
    QString searchString;

    bool isLoading() const { return m_isLoading; }
    bool needRewLoad() const { return m_needRewLoad; }
    int loadTotalCount() const { return m_loadTotalCount; }
    int allTotalCount() const { return m_allTotalCount; }

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    std::optional<ECOrderSearchRetrievalModel> storeAt(qsizetype index) const;

private:
    qint64 m_searchType = 0;
    bool m_isLoading = false;
    bool m_needRewLoad = false;
    int m_loadTotalCount = 0;
    int m_allTotalCount = 0;
    // Answers of a cancelled request still arrive (as failures); they must not touch the state.
    QNLatestRequest m_requests;
};
