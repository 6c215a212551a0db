#include "ECGuideRewardRecordViewModel.h"

#include "ECPagedListSupport.h"
#include "QNModelMapper.h"

ECGuideRewardRecordViewModel::ECGuideRewardRecordViewModel(QObject *parent) : QNBaseViewModel(parent) {}

std::shared_ptr<ECGuideRewardRecordInfoModel> ECGuideRewardRecordViewModel::recordAt(qsizetype row) const
{
    return ECPagedListSupport::rowAt<ECGuideRewardRecordInfoModel>(*this, row);
}

void ECGuideRewardRecordViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QString api = QString::fromLatin1(pageType == 1 ? kIncomeApi : kSettleApi);
    const QVariantMap params{{QStringLiteral("pageSize"), kPageSize},
                             {QStringLiteral("pageIndex"), pageIndexAfter(isHeader, dataList().size(), kPageSize)}};
    ECPagedListSupport::postWithLumexorUrl(
        this, m_requests, api, params,
        [this, isHeader](const QJsonObject &data) {
            const auto page = QNModelMapper::map<ECGuideRewardRecordModel>(data);
            if (isHeader)
                dataList().clear();
            for (const ECGuideRewardRecordInfoModel &record : page.pageList)
                dataList().append(std::make_shared<ECGuideRewardRecordInfoModel>(record));
            return hasMorePages(dataList().size(), page.totalCount);
        },
        std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECGuideRewardRecordViewModel.cpp"
