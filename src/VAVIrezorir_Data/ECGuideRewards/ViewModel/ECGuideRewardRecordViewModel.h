#pragma once
// One tab of the commission records, page by page: income records (page type 1,
// "VAVIrezorir.guideData.queryProfitSharingList") or settlements (any other,
// "VAVIrezorir.guideData.querySettleList"), ten a page, more while fewer rows than the server's
// total are held. Only the latest request's answer is applied; a failure keeps the rows. The rows
// are ECGuideRewardRecordInfoModel in the base's dataList. Owned by its list; GUI thread; no
// widgets.

#include "ECGuideRewardRecordModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class ECGuideRewardRecordViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kIncomeApi = "VAVIrezorir.guideData.queryProfitSharingList";
    static constexpr const char *kSettleApi = "VAVIrezorir.guideData.querySettleList";
    // What a load answer that cannot be read is told with.
    static QString malformedAnswerText() { return QStringLiteral("提成记录数据有误，请稍后重试"); }

    Q_INVOKABLE explicit ECGuideRewardRecordViewModel(QObject *parent = nullptr);

    qint64 pageType = 1;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    std::shared_ptr<ECGuideRewardRecordInfoModel> recordAt(qsizetype row) const;

private:
    QNLatestRequest m_requests;
};
