#pragma once
// One list of the leader's ledger (1 income, 2 settlement): queryLedgerDetials paged by orders,
// the orders grouped under month titles as a two-level tree (month → order → after-sales) whose
// visible rows the node view model keeps flat for the table. A page that begins in the month of
// the last order loaded continues that month's title. Owned by its list page; main thread.

#include "ECGroupBuyPerformanceListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"
#include "QNTreeNodeViewModel.h"

#include <QHash>
#include <QJsonValue>
#include <QStringList>

#include <memory>

class ECGroupBuyPerformanceListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *LedgerApi = "VAVIrezorir.communityGroupon.queryLedgerDetials";

    Q_INVOKABLE explicit ECGroupBuyPerformanceListViewModel(QObject *parent = nullptr);
    // Whether an answer's data is a page of the ledger, and what one that is not is told as.
    static bool readable(const QJsonValue &data);
    static QString malformedMessage();
    ~ECGroupBuyPerformanceListViewModel() override;

    quint64 performanceOrderType = 1;
    qint64 loadTotalCount = 0;
    QStringList ledgerDetials;
    // Month title nodes, in order.
    QList<QNTreeNodeModelPtr> &monthNodes() { return m_months; }
    QNTreeNodeViewModel *nodeViewModel();

    QVariantMap requestParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // Groups `orders` by runs of equal month text after the months already in `exitList`,
    // appending the rows they show to the flat list; answers the months.
    QList<QNTreeNodeModelPtr> modelList(const QList<ECGroupBuyPerformanceListModelPtr> &orders,
                                        const QList<QNTreeNodeModelPtr> &exitList);
    // Clears the tree, the count and the visible rows, as a refresh does.
    void clearTree();

    // What a visible row shows.
    enum class RowKind { Month, Order, Rights };
    RowKind kindAt(int row) const;
    ECGroupBuyPerformanceListModelPtr orderAt(int row) const;
    ECGroupBuyPerformanceModelPtr rightsAt(int row) const;

private:
    QList<QNTreeNodeModelPtr> m_months;
    // The tree's nodes carry no type of their own: the orders and after-sale records loaded.
    QHash<const QNTreeNodeModel *, RowKind> m_kinds;
    std::unique_ptr<QNTreeNodeViewModel> m_nodeViewModel;
    QNLatestRequest m_requests;
};
