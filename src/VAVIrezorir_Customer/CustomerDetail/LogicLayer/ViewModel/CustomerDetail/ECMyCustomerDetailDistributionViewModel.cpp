#include "ECMyCustomerDetailDistributionViewModel.h"

#include "ECPagedListSupport.h"
#include "QNModelMapper.h"

#include <QJsonObject>

ECMyCustomerDetailDistributionViewModel::ECMyCustomerDetailDistributionViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECMyCustomerDetailDistributionViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock,
                                                         ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryWid"), queryWid);
    ECPagedListSupport::postWithUrl(
        this, m_requests, kTuikeInfoPath, params,
        [this, isHeader](const QJsonObject &data) {
            const auto page = QNModelMapper::map<ECMyCustomerDetailDistributionDataModel>(data);
            if (isHeader)
                dataList().clear();
            for (const auto &group : page.tuikeInfo)
                dataList().append(std::make_shared<ECMyCustomerDetailDistributionTuikeInfoModel>(group));
            return false;
        },
        std::move(completeBlock), std::move(errorBlock));
}

std::shared_ptr<ECMyCustomerDetailDistributionTuikeInfoModel>
ECMyCustomerDetailDistributionViewModel::groupAt(qsizetype section) const
{
    return ECPagedListSupport::rowAt<ECMyCustomerDetailDistributionTuikeInfoModel>(*this, section);
}

#include "moc_ECMyCustomerDetailDistributionViewModel.cpp"
