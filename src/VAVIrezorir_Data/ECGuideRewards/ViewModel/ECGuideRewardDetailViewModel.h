#pragma once
// The reward account page's data: the guide's commission figures and explanation texts from
// "VAVIrezorir.guideData.queryCommissionAccountDetail", and the page's three rows. Only the
// answer to the latest request is kept (an appearance during a pull asks twice). Owned by its
// page; GUI thread; no widgets.

#include "ECGuideRewardDetailModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <functional>

class ECGuideRewardDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kAccountApi = "VAVIrezorir.guideData.queryCommissionAccountDetail";
    // What a load answer that cannot be read is told with.
    static QString malformedAnswerText() { return QStringLiteral("提成账户数据有误，请稍后重试"); }

    Q_INVOKABLE explicit ECGuideRewardDetailViewModel(QObject *parent = nullptr);

    // The last figures received; an empty record (state 0) before any.
    const ECGuideCommissionAccountDetailInfoModel &detailInfoModel() const { return m_detail; }
    const QStringList &dataDescList() const { return m_descs; }
    // "结算账户", "提成记录", "商品提成明细", each with an arrow.
    const QList<ECGuideRewardDetailCellInfoModel> &tableViewDataSource();

    void requestCommissionAccountDetailSuccessBlock(std::function<void(const ECGuideRewardDetailModel &)> successBlock,
                                                    std::function<void(const QString &)> errorBlock);

private:
    ECGuideCommissionAccountDetailInfoModel m_detail;
    QStringList m_descs;
    QList<ECGuideRewardDetailCellInfoModel> m_rows;
    QNLatestRequest m_requests;
};
