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
    // A row is a merchant's pending amount: a row without it is not shown. No list is no row, no
    // total none more, a row without its name an empty title, one without its button's state
    // the record's default 0 (greyed).
    static const QNModelShape::Needs needs{
        {QStringLiteral("list.accountAssetsDetail"), QStringLiteral("list.accountAssetsDetail.unsettledAmount")},
        {QStringLiteral("recordCount"), QStringLiteral("list.accountAssetsDetail.unsettledAmount"),
         QStringLiteral("list.accountAssetsDetail.showWithdrawal")},
        {QStringLiteral("list.accountAssetsDetail.merchantName"), QStringLiteral("list.accountAssetsDetail.unsettledAmount")}};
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
