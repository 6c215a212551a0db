#pragma once
// The service behind one customer list (the customer list page, the search result list and the
// send-to-customers list): builds the list query from the page's state (paging, filter or search
// conditions, customer group, guide task, sort option, list type), sends it by path
// "ec/guideCustomer/queryCustomerList" or, for the customers a guide task appoints, as the gateway
// call "VAVIrezorir.guiderTask.getCyclicQuestSpecifyCustomers", and turns the answer into shared
// customer rows, the counts, the bottom summary and the sort menu.
//
// Modes (setParamsType): 0 plain, 1 sorted, 2 conditions; sorting and conditions exclude each
// other. Only the answer to the latest query is applied (refreshes and pages can overlap); a
// failed or malformed answer changes nothing. Rows are the same objects the page's chosen list
// and the receiving pages hold. Owned by its list page; requests are cancelled with the page
// (requestVCName). Main thread.

#include "ECMyCustomerPageListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class ECMyCustomerViewModel : public QNBaseViewModel
{
    Q_OBJECT
    // Declared so that openers may set them by key path ("viewModel.crowdIdList",
    // "viewModel.cyclicQuestId", …).
    Q_PROPERTY(qint64 customerListType READ customerListType WRITE setCustomerListType)
    Q_PROPERTY(bool isBatch READ isBatch WRITE setIsBatch)
    Q_PROPERTY(bool isAppointCustomer READ isAppointCustomer WRITE setIsAppointCustomer)
    Q_PROPERTY(bool isAppointCustomerForCoupon READ isAppointCustomerForCoupon WRITE setIsAppointCustomerForCoupon)
    Q_PROPERTY(qint64 cyclicQuestId READ cyclicQuestId WRITE setCyclicQuestId)
    Q_PROPERTY(QVariantList crowdIdList READ crowdIdList WRITE setCrowdIdList)
    Q_PROPERTY(QString searchKey READ searchKey WRITE setSearchKey)
    Q_PROPERTY(qint64 sortSelectIndex READ sortSelectIndex WRITE setSortSelectIndex)

public:
    static constexpr const char *CustomerListPath = "ec/guideCustomer/queryCustomerList";
    static constexpr const char *AppointedCustomersApi = "VAVIrezorir.guiderTask.getCyclicQuestSpecifyCustomers";

    // Request modes of setParamsType().
    static constexpr quint64 ParamsPlain = 0;
    static constexpr quint64 ParamsSorted = 1;
    static constexpr quint64 ParamsConditions = 2;

    Q_INVOKABLE explicit ECMyCustomerViewModel(QObject *parent = nullptr);
    ~ECMyCustomerViewModel() override;

    qint64 customerListType() const { return m_customerListType; }
    void setCustomerListType(qint64 type) { m_customerListType = type; }
    bool isBatch() const { return m_isBatch; }
    void setIsBatch(bool batch) { m_isBatch = batch; }
    bool isAppointCustomer() const { return m_isAppointCustomer; }
    void setIsAppointCustomer(bool appointed) { m_isAppointCustomer = appointed; }
    bool isAppointCustomerForCoupon() const { return m_isAppointCustomerForCoupon; }
    void setIsAppointCustomerForCoupon(bool appointed) { m_isAppointCustomerForCoupon = appointed; }
    qint64 cyclicQuestId() const { return m_cyclicQuestId; }
    void setCyclicQuestId(qint64 questId) { m_cyclicQuestId = questId; }
    // Group ids; entries that are no whole number are dropped.
    QVariantList crowdIdList() const { return m_crowdIdList; }
    void setCrowdIdList(const QVariantList &ids);
    // The search text; null until set. Sent only in conditions mode, then also when empty.
    QString searchKey() const { return m_searchKey; }
    void setSearchKey(const QString &text);

    bool isQuery() const { return m_isQuery; }
    bool isSort() const { return m_isSort; }
    // 0 plain (conditions emptied), 1 sorted (conditions emptied), 2 conditions (kept); any other
    // value changes nothing.
    void setParamsType(quint64 type);
    qint64 sortSelectIndex() const { return m_sortSelectIndex; }
    // Stores the index, then sorted mode for an index above 0, else plain mode.
    void setSortSelectIndex(qint64 index);

    // The conditions, keyed as ECMyCustomerQueryParameterModel; empty at first.
    QVariantMap &queryParameterDic() { return m_queryParameterDic; }
    const QVariantMap &queryParameterDic() const { return m_queryParameterDic; }
    void setQueryParameterDic(const QVariantMap &conditions) { m_queryParameterDic = conditions; }

    // What the last answer said.
    const QList<ECMyCustomerSortFildModel> &sortFild() const { return m_sortFild; }
    const QStringList &sortDataList() const { return m_sortDataList; }
    qint64 totalCount() const { return m_totalCount; }
    qint64 memberShipCount() const { return m_memberShipCount; }
    QString bottomCount() const { return m_bottomCount; }

    // The rows as customer rows (the base's dataList holds the same objects).
    ECMyCustomerRows customers() const;
    // The row of this customer, or none.
    ECMyCustomerRow customerWithWid(qint64 wid) const;

    // Whether the query goes to the guide task's gateway call rather than the path.
    bool sendsAppointedQuery() const { return m_isAppointCustomer || m_isAppointCustomerForCoupon; }
    // The body of the next query as it is sent now. Writes the search, group and task
    // conditions into the dictionary as the mode asks, and leaves sorted mode when the chosen
    // option is not among the latest answer's options.
    QVariantMap listParams(bool isHeader);
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    // Applies one answer's `data` (rows appended, emptied first on a refresh; counts, summary and
    // sort options replaced) and answers whether more rows exist. A malformed `data` changes
    // nothing and answers false with `*malformed` set.
    bool handleAnswer(const QJsonValue &data, bool isHeader, bool *malformed = nullptr);
    // The rows of one answer's page list, mapped (elements that are no object skipped).
    static ECMyCustomerRows mapRows(const QJsonArray &pageList);

private:
    qint64 m_customerListType = 0;
    bool m_isBatch = false;
    bool m_isAppointCustomer = false;
    bool m_isAppointCustomerForCoupon = false;
    qint64 m_cyclicQuestId = 0;
    QVariantList m_crowdIdList;
    QString m_searchKey;
    bool m_isQuery = false;
    bool m_isSort = false;
    qint64 m_sortSelectIndex = 0;
    QVariantMap m_queryParameterDic;
    QList<ECMyCustomerSortFildModel> m_sortFild;
    QStringList m_sortDataList;
    qint64 m_totalCount = 0;
    qint64 m_memberShipCount = 0;
    QString m_bottomCount;
    QNLatestRequest m_requests;
};
