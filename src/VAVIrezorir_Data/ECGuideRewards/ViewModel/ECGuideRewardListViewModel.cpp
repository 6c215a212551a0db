#include "ECGuideRewardListViewModel.h"

#include "ECPagedListSupport.h"
#include "QNModelMapper.h"

ECGuideRewardListViewModel::ECGuideRewardListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

std::shared_ptr<ECGuideWaitRewardInfoModel> ECGuideRewardListViewModel::rowAt(qsizetype row) const
{
    return ECPagedListSupport::rowAt<ECGuideWaitRewardInfoModel>(*this, row);
}

void ECGuideRewardListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    ECPagedListSupport::postWithLumexorUrl(
        this, m_requests, QString::fromLatin1(kPendingApi), getPageBeanParamIsHeader(isHeader),
        [this, isHeader](const QJsonObject &data) {
            const auto page = QNModelMapper::map<ECGuideWaitRewardListModel>(data);
            if (isHeader)
                dataList().clear();
            for (const ECGuideWaitRewardInfoModel &row : page.list)
                dataList().append(std::make_shared<ECGuideWaitRewardInfoModel>(row));
            return hasMorePages(dataList().size(), page.recordCount);
        },
        std::move(completeBlock), std::move(errorBlock));
}

#include "moc_ECGuideRewardListViewModel.cpp"
