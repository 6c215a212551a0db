#include "ECEditLogisticsViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"

ECEditLogisticsViewModel::ECEditLogisticsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECEditLogisticsViewModel::setKeyValues(const QList<QNCommonCellModelPtr> &rows)
{
    m_keyValues.clear();
    for (const QNCommonCellModelPtr &row : rows) {
        if (row)
            m_keyValues.append(row);
    }
    if (!m_keyValues.isEmpty())
        m_keyValues.constLast()->showUnderLine = false;
}

QVariantMap ECEditLogisticsViewModel::params() const
{
    QVariantMap body;
    if (!ID.isEmpty())
        body.insert(QStringLiteral("id"), ID);
    if (!orderNo.isEmpty())
        body.insert(QStringLiteral("orderNo"), orderNo);
    body.insert(QStringLiteral("isNeedLogistics"), isNeedLogistics);
    if (isNeedLogistics) {
        body.insert(QStringLiteral("deliveryNo"), deliveryNo);
        body.insert(QStringLiteral("deliveryCompanyCode"), expressesModel.companyCode);
        body.insert(QStringLiteral("deliveryCompanyName"), expressesModel.companyName);
    }
    return body;
}

void ECEditLogisticsViewModel::updateDeliveryOrderSuccessBlock(std::function<void(const QString &message)> successBlock,
                                                               std::function<void(const QString &message)> errorBlock)
{
    ECChangeRequest::postWithUrl(
        UpdateDeliveryOrderPath, requestVCName(), params(),
        [successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A success flag that is there and says no is a refusal, not a change.
            if (ECOrderOpReply::refused(response)) {
                if (errorBlock)
                    errorBlock(ECOrderOpReply::failureText(response, QStringLiteral("修改失败")));
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("修改成功"));
        },
        [errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}

QList<QNGeneralButtonsModel> ECEditLogisticsViewModel::loadOpBtnsModel() const
{
    return {QNGeneralButtonsModel::model(QStringLiteral("取消"), QString(), QNGeneralButtonTypeNormal),
            QNGeneralButtonsModel::model(QStringLiteral("保存"), QString(), QNGeneralButtonTypeFilled)};
}

#include "moc_ECEditLogisticsViewModel.cpp"
