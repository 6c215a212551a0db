#pragma once
// The failed sends of one coupon-sending task ("VAVIrezorir.commonTask.queryCouponTaskFailDetaiList",
// ten a page, optionally narrowed to one customer and by filter choices) and the batch resend
// of chosen sends ("VAVIrezorir.commonTask.batchRetrySendCoupon"). Only the answer to the latest
// list request is applied. Owned by its page; main thread.

#include "ECTaskFailedInfoModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QVariantList>

#include <functional>

class ECTaskFailedListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using RetrySuccessBlock = std::function<void(const QList<ECTaskFailureCouponModel> &failureCouponList)>;
    using RetryErrorBlock = std::function<void()>;

    Q_INVOKABLE explicit ECTaskFailedListViewModel(QObject *parent = nullptr);

    qint64 mainTaskId = 0;
    // The customer number searched for; 0: no search.
    qint64 issueWid = 0;
    // Filter choices ({"fieldName", "value"} maps); sent only when not empty.
    QVariantList filterList;
    qint64 totalCount() const { return m_totalCount; }

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // The row at `row`, or null.
    std::shared_ptr<ECTaskFailedItemInfoModel> itemAt(qsizetype row) const;
    // The row whose id is `subTaskId`, and its index, or null and -1.
    std::shared_ptr<ECTaskFailedItemInfoModel> itemWithId(qint64 subTaskId, qsizetype *row = nullptr) const;

    // The request parameters a list load sends.
    QVariantMap listParams(bool isHeader) const;

    // Resends the sends with these ids; success gets the sends that failed again (empty when
    // all went out). A failed request calls errorBlock (the page keeps its choice).
    void requestRetrySendCouponWithCouponIdList(const QList<qint64> &couponIdList, RetrySuccessBlock successBlock,
                                                RetryErrorBlock errorBlock);

private:
    qint64 m_totalCount = 0;
    QNLatestRequest m_requests;
};
