#pragma once
// The behaviour records tab's requests: the customer's visits page by page
// ("ZODud.Customer.BehaviourRecordList") into dataList, and the steps of one visit
// ("ZODud.Customer.GetRecordDetailBySession"). Only the answer to the latest list request and the
// latest detail request are applied; an older one arriving later is dropped. An answer whose data
// cannot be read is refused with a message and changes nothing. Owned by its tab; main thread.

#include "ECCustomerDetailBehaviorRecordItemDetailModel.h"
#include "ECCustomerDetailBehaviorRecordModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

using ECCustomerDetailBehaviorRecordRow = std::shared_ptr<ECCustomerDetailBehaviorRecordModel>;

class ECCustomerDetailBehaviorRecordViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 customerWid MEMBER customerWid)
public:
    static constexpr const char *ListApi = "ZODud.Customer.BehaviourRecordList";
    static constexpr const char *DetailApi = "ZODud.Customer.GetRecordDetailBySession";

    // The steps of a visit; none when the request failed.
    using DetailBlock = std::function<void(const std::optional<QList<ECCustomerDetailBehaviorRecordItemDetailModel>> &lines)>;

    Q_INVOKABLE explicit ECCustomerDetailBehaviorRecordViewModel(QObject *parent = nullptr);
    ~ECCustomerDetailBehaviorRecordViewModel() override;

    qint64 customerWid = 0; // the customer; 0 leaves it out of the list request

    // Page 1 on a refresh (the rows are replaced), else the page after the loaded rows.
    // completeBlock: whether the server holds more rows than are loaded now.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // The steps of the visit `sessionid` (left out of the request when empty). A visit without
    // steps also shows "无详情信息".
    void queryBehaviorRecordDetailWithSessionid(const QString &sessionid, DetailBlock completeBlock);

    // The visit at `index` of dataList, or null.
    ECCustomerDetailBehaviorRecordRow rowAt(qsizetype index) const;

private:
    QNLatestRequest m_listRequests;
    QNLatestRequest m_detailRequests;
};
