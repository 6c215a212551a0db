#include "ECMyCustomerDetailDistributionViewModel.h"

#include "ECPagedListSupport.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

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
    ECPagedListSupport::postSettledWithUrl(
        this, m_requests, kTuikeInfoPath, params,
        [this, isHeader](const QJsonValue &data) -> std::optional<bool> {
            // Every field of a group and of its rows is shown null-safe or not at all (a group
            // without rows is its heading), so only groups that are no groups are told; the
            // groups shown stay.
            if (!QNModelShape::readable<ECMyCustomerDetailDistributionDataModel>(data))
                return std::nullopt;
            const auto page = QNModelMapper::map<ECMyCustomerDetailDistributionDataModel>(data.toObject());
            if (isHeader)
                dataList().clear();
            for (const auto &group : page.tuikeInfo)
                dataList().append(std::make_shared<ECMyCustomerDetailDistributionTuikeInfoModel>(group));
            return false;
        },
        QStringLiteral("分销信息数据有误，请稍后重试"),
        std::move(completeBlock), std::move(errorBlock));
}

std::shared_ptr<ECMyCustomerDetailDistributionTuikeInfoModel>
ECMyCustomerDetailDistributionViewModel::groupAt(qsizetype section) const
{
    return ECPagedListSupport::rowAt<ECMyCustomerDetailDistributionTuikeInfoModel>(*this, section);
}

#include "moc_ECMyCustomerDetailDistributionViewModel.cpp"
