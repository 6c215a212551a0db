#pragma once
// The rows of one exchange list: the exchanges of one status, 10 a page, optionally narrowed by
// a search that stays in force for every later load. A refresh starts from page 1 and replaces
// the rows; a later page is appended; only the answer to the latest request is applied. The
// operations of a row run through the after-sale operation base, which reads the row here.
// Owned by its list page; Widgets-free; main thread.

#include "ECStoreContext.h"
#include "ECExchangeRightsModel.h"
#include "ECRightsOperationViewModel.h"
#include "QNLatestRequest.h"

#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECExchangeRightsListViewModel : public ECRightsOperationViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListApi = "VAVIrezorir.rights.getExchangeRightsList";
    // The search kind sent when a search is made without one.
    static constexpr qint64 kAnySearchType = 99;

    Q_INVOKABLE explicit ECExchangeRightsListViewModel(QObject *parent = nullptr);
    ~ECExchangeRightsListViewModel() override;

    // A view model serving `page` for the list of `status` (a number).
    static std::unique_ptr<ECExchangeRightsListViewModel> initWithVC(const void *page, const QVariant &status);

    // None until a search is made.
    std::optional<QString> searchKey;
    qint64 searchType = 0;
    qint64 allTotalCount = 0;
    qint64 loadTotalCount = 0;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // The request's parameters (the page keys, the status, the search, the store); stores the
    // search kind 99 in place of 0 once a search key is set.
    QVariantMap listParams(bool isHeader);

    // 0 when nothing is loaded, else the row's cached height.
    double calculatorRowHeightWithIndexPath(const QNIndexPath &indexPath) const;
    // 1 for a refresh, else the page after the rows loaded so far.
    qint64 getPageIndexWithIsHeader(bool isHeader) const;

    std::shared_ptr<ECExchangeRightsModel> rowAt(qsizetype row) const;
    // The row showing exchange `exchangeRightsId` now; -1 when none does.
    qsizetype rowOfExchange(qint64 exchangeRightsId) const;

    std::optional<ECExchangeRightsModel> exchangeRightsRowAt(qint64 locationType, const QNIndexPath &indexPath) override;

private:
    QNLatestRequest m_requests;
};
