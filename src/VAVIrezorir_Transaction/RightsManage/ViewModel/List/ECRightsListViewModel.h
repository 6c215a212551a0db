#pragma once
// The rows of one after-sale list: the cases of one status (-100: every status, sent without a
// status), 10 a page, narrowed by the management page's filter picks and, once set, by a search
// that stays for every later load. A refresh starts from page 1 and replaces the rows; a later
// page is appended; only the answer to the latest load is applied. A case re-read after an
// operation replaces its row while it keeps the list's status (always in the list of every
// status) and leaves the list otherwise.
// The operations of a row run through the after-sale operation base, which reads the row here.
// Owned by its list page; Widgets-free; main thread.

#include "ECStoreContext.h"
#include "ECOrderManageTypesModel.h"
#include "ECRightsModel.h"
#include "ECRightsOperationViewModel.h"
#include "QNIndexPath.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class ECRightsListViewModel : public ECRightsOperationViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListPath = "ec/rights/rightsList";
    // The status value of the list of every status.
    static constexpr qint64 kAllStatus = -100;
    // The search kind sent when a search is made without one.
    static constexpr qint64 kAnySearchType = 99;

    Q_INVOKABLE explicit ECRightsListViewModel(QObject *parent = nullptr);
    ~ECRightsListViewModel() override;

    // A view model serving `page` for the list of `status` (a number); `types` is kept in
    // typesArray and read by nothing here.
    static std::unique_ptr<ECRightsListViewModel> initWithVC(const void *page, const QVariant &status,
                                                             const QVariant &types);

    QString searchKey; // empty until a search is made
    qint64 searchType = 0;
    ECOrderManageTypesModelPtr orderManageTypesModel; // the filter picks; may be none
    qint64 allTotalCount = 0;
    qint64 loadTotalCount = 0; // records received since the last refresh, rows that left included

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // The body of the next page request; stores the search kind 99 in place of 0 once a search
    // key is set.
    QVariantMap listParams(bool isHeader);
    // 1 for a refresh, else the page after the records received so far.
    qint64 getPageIndexWithIsHeader(bool isHeader) const;
    // The picked values of each filter group under its field name.
    QVariantMap getFiltrateRightsType() const;
    // 0 when there is no such row, else the record's own height.
    double calculatorRowHeightWithIndexPath(const QNIndexPath &indexPath) const;

    // The records of one page answer's data, with the server's total; none (and a message to
    // show) when the data is no object or its list is no list.
    struct Page
    {
        QList<std::shared_ptr<ECRightsModel>> rows;
        qint64 totalCount = 0;
    };
    static std::optional<Page> pageOfAnswer(const QJsonValue &data);
    // Applies one page (the first one when isHeader); answers the has-more flag.
    bool applyPage(const Page &page, bool isHeader);

    std::shared_ptr<ECRightsModel> rowAt(qsizetype row) const;
    // The row showing case `rightsId` now; -1 when none does.
    qsizetype rowOfRights(qint64 rightsId) const;
    // The re-read `rightsModel` of the row at `indexPath`: kept (replacing the row's record,
    // complete(1)) while its status is the list's, else the row is removed (complete(0)).
    // Nothing happens when there is no such row.
    void handleRefreshListWithRightsModel(const ECRightsModel &rightsModel, const QNIndexPath &indexPath,
                                          const std::function<void(int)> &complete);

    // The row at indexPath's row, for the operations of location 0 (the view model's indexPath
    // becomes that one).
    std::optional<ECRightsModel> rightsRowAt(const QNIndexPath &indexPath) override;

    // Whether an event of another page, with its "status" and "types", is meant for this list.
    bool acceptsEvent(const QVariantMap &params) const;

private:
    QNLatestRequest m_requests;
};
