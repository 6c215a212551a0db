#pragma once
// The pending commission list, ten merchants a page ("VAVIrezorir.guideData.queryAccountAssetsDetail"),
// more while fewer rows than recordCount are held; only the latest request's answer is applied.
// Rows are ECGuideWaitRewardInfoModel in the base's dataList. Owned by its page; GUI thread.

#include "ECGuideWaitRewardListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class ECGuideRewardListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kPendingApi = "VAVIrezorir.guideData.queryAccountAssetsDetail";
    // What a load answer that cannot be read is told with.
    static QString malformedAnswerText() { return QStringLiteral("待结算提成数据有误，请稍后重试"); }

    Q_INVOKABLE explicit ECGuideRewardListViewModel(QObject *parent = nullptr);

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    std::shared_ptr<ECGuideWaitRewardInfoModel> rowAt(qsizetype row) const;

private:
    QNLatestRequest m_requests;
};
