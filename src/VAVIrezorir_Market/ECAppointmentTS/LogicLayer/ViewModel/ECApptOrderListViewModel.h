#pragma once
// The data of one appointment list: one status tab, or one phone search. Builds the list request
// ("ec/book/queryBookList") from the tab's status or the searched digits, the filter panel's item
// and time range, the chosen sort and the user's appointment scope; merges the answered pages
// into booking-day groups (dataList holds ECApptOrderListDataInfo); and reads one order again
// after it was handled, keeping, replacing or dropping its row.
//
// Owned by its list page (made with viewModelWithVC, so its requests carry the page's request
// name and go with the page); main thread; blocks run on the main thread and may be empty. Only
// the answer to the latest list request applies; an order read again is found by its number
// when the answer comes, so a list reloaded meanwhile is never changed at a stale position.

#include "ECApptOrderListDataInfo.h"
#include "ECApptOrderListSubDataInfo.h"
#include "QNBaseViewModel.h"
#include "QNIndexPath.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECApptOrderListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListPath = "ec/book/queryBookList";
    static constexpr int kTabType = 0;
    static constexpr int kSearchType = 1;

    // What a refetch did to the row: replaced in place, removed, removed with its day.
    enum DisposeOutcome { RowReplaced = 0, RowRemoved = 1, GroupRemoved = 2 };
    using DisposeBlock = std::function<void(int outcome)>;
    using MessageBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECApptOrderListViewModel(QObject *parent = nullptr);

    int type = kTabType;
    int status = 0;                // the tab's status (sent unless this is a phone search)
    qint64 reserveId = 0;          // the filter's appointment item; 0: none
    qint64 rangeReserveTimeId = 0; // the filter's time range; 0: none
    QString searchStr;             // the digits of a phone search
    QString appReserveSort;        // the chosen sort type; null until the user picks one
    qint64 allTotalCount = 0;
    qint64 loadTotalCount = 0;

    // The scope the user's stored rights give: "store" with "zoDud#work.reservations", else
    // "guide" with "zoDud#work.appointmentguider", else "". Read afresh on every call.
    static QString permiss();

    // One page: a refresh (isHeader) starts again at page 1 and forgets the groups held.
    // completeBlock tells whether more orders remain; a phone search without digits sends
    // nothing and calls errorBlock at once.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // 1 on a refresh, else ceil(1 + loadTotalCount / 10): pages count orders, not groups.
    qint64 getPageIndexWithIsHeader(bool isHeader) const;
    // The business parameters of a list request (before the service adds its context).
    QVariantMap listParams(bool isHeader) const;

    // Reads order `reserveOrderId` again. The answer's order replaces the held one when its
    // status is unchanged (outcome RowReplaced), else the held row leaves its day (RowRemoved),
    // and a day left without rows leaves the list (GroupRemoved). The held row is looked up by
    // its number when the answer arrives; `indexPath` (where the row was when the page asked)
    // is only where it is looked for first. An order no longer held changes nothing and calls
    // no block. On failure errorBlock gets the server's message and nothing changes.
    void operateFinishDisposeListModelWithReserveOrderId(qint64 reserveOrderId, const QNIndexPath &indexPath,
                                                         DisposeBlock disposeBlock, MessageBlock errorBlock);

    // The day groups held, in display order (the entries of dataList).
    int groupCount() const { return int(dataList().size()); }
    ECApptOrderListDataInfoPtr groupAt(int section) const;
    ECApptOrderListSubDataInfoPtr rowAt(const QNIndexPath &indexPath) const;
    // Where the order with this number is held now.
    std::optional<QNIndexPath> indexPathOfReserveOrderId(qint64 reserveOrderId) const;

private:
    void applyPage(bool isHeader, const QJsonValue &data, const CompleteBlock &completeBlock);
    void applyRefetch(qint64 reserveOrderId, const QNIndexPath &hint, const QJsonValue &data,
                      const DisposeBlock &disposeBlock);

    QNLatestRequest m_listRequests;
};
