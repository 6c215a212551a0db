#include "ECGuideRewardListViewModel.h"

#include "ECPagedListSupport.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

ECGuideRewardListViewModel::ECGuideRewardListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

std::shared_ptr<ECGuideWaitRewardInfoModel> ECGuideRewardListViewModel::rowAt(qsizetype row) const
{
    return ECPagedListSupport::rowAt<ECGuideWaitRewardInfoModel>(*this, row);
}

void ECGuideRewardListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // A row is a merchant's name, its amount and its button: a page without them is not shown.
    static const QNModelShape::Needs needs{
        {QStringLiteral("list"), QStringLiteral("recordCount"), QStringLiteral("list.accountAssetsDetail"),
         QStringLiteral("list.accountAssetsDetail.merchantName"), QStringLiteral("list.accountAssetsDetail.unsettledAmount"),
         QStringLiteral("list.accountAssetsDetail.showWithdrawal")},
        {QStringLiteral("recordCount"), QStringLiteral("list.accountAssetsDetail.unsettledAmount"),
         QStringLiteral("list.accountAssetsDetail.showWithdrawal")}};
    ECPagedListSupport::postSettledWithLumexorUrl(
        this, m_requests, QString::fromLatin1(kPendingApi), getPageBeanParamIsHeader(isHeader),
        [this, isHeader](const QJsonValue &data) -> std::optional<bool> {
            if (!QNModelShape::readable<ECGuideWaitRewardListModel>(data, needs))
                return std::nullopt;
            const auto page = QNModelMapper::map<ECGuideWaitRewardListModel>(data.toObject());
            if (isHeader)
                dataList().clear();
            for (const ECGuideWaitRewardInfoModel &row : page.list)
                dataList().append(std::make_shared<ECGuideWaitRewardInfoModel>(row));
            return hasMorePages(dataList().size(), page.recordCount);
        },
        malformedAnswerText(), std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECGuideRewardListViewModel.cpp"
