#pragma once
// The running promotion suits of the store, page by page (20 a page), and the detail of one
// suit. Only the answer to the latest page request counts. Owned by the promotion list page;
// main thread.

#include "ECPromotionSuitDetailModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <functional>

class ECPromotionListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // Told for a page of suits that cannot be read.
    static constexpr const char *UnreadableMessage = "促销活动数据有误，请稍后重试";
    static constexpr const char *ListApi = "ZODud.promotion.queryMajorSpecialActivityList";
    static constexpr const char *DetailApi = "ZODud.promotion.querySpecialInfo";
    static constexpr int pageSize = 20;

    Q_INVOKABLE explicit ECPromotionListViewModel(QObject *parent = nullptr);

    // Running suits by the last page answer; 0 before any.
    qint64 totalCount = 0;

    // The page to ask for: 1 on refresh, else ceil(rows / 20 + 1).
    qint64 pageNumForRefresh(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // Sends "ecBizWid" when `customerWid` is above 0.
    void queryActivityDetailInfoWithId(qint64 activityId, qint64 customerWid,
                                       std::function<void(const ECPromotionSuitDetailModel &detail)> successBlock,
                                       ErrorBlock errorBlock);

private:
    QNLatestRequest m_requests;
};
