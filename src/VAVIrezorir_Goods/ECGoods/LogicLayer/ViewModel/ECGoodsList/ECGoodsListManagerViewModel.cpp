#include "ECGoodsListManagerViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QPointer>

ECGoodsListManagerViewModel::ECGoodsListManagerViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

std::shared_ptr<QVariantList> ECGoodsListManagerViewModel::filiterConditionList()
{
    if (!m_filiterConditionList)
        m_filiterConditionList = std::make_shared<QVariantList>();
    return m_filiterConditionList;
}

std::optional<QString> ECGoodsListManagerViewModel::getNavTitleWithIndex(qint64 index)
{
    if (index < 0 || index >= navTitleArr.size())
        return std::nullopt;
    fillterSelectedIndex = index;
    return navTitleArr.at(index);
}

void ECGoodsListManagerViewModel::getFxMarketUrlWithCompletion(MarketCompletion completion,
                                                               std::function<void()> errorBlock)
{
    QPointer<ECGoodsListManagerViewModel> self(this);
    ECService::postWithUrl(
        QStringLiteral("ec/fxMarket/getFxMarketUrl"), requestVCName(), {},
        [self, completion](const QNResponse &response) {
            if (self && completion)
                completion(QNModelMapper::map<ECGSChooseProductGoodsDataModel>(response.data.toObject()));
        },
        [self, errorBlock](const QNResponse &, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock();
        });
}

#include "moc_ECGoodsListManagerViewModel.cpp"
