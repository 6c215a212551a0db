#include "ECQueryPackageInfoViewModel.h"

#include "ECPackageQuery.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>

namespace {
const char *const kQPINoInfoMessage = "包裹信息加载失败，请稍后重试";
} // namespace

ECQueryPackageInfoViewModel::ECQueryPackageInfoViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECQueryPackageInfoViewModel::loadDeliveryDetailSuccess(std::function<void()> successBlock,
                                                            std::function<void(const QString &message)> errorBlock)
{
    // `this` in the reader is safe: the completions call nothing once the view model has gone.
    const ECPackageQuery::Completions done = ECPackageQuery::nextRequest(
        this, &m_requests, kQPINoInfoMessage,
        [this](const QNResponse &response) {
            // The record reads "data" and "keyvalueData" side by side in the whole reply; an
            // answer that nests both inside "data" is read from there.
            const QJsonObject whole = response.responseDictionary;
            const QJsonObject record = whole.contains(QStringLiteral("keyvalueData")) ? whole : response.data.toObject();
            // The order and its number are what the packages belong to; the packages' states and
            // the lines' units are figures; what the page shows of the receiver and the goods is
            // plain text.
            static const QNModelShape::Needs needs{
                {QStringLiteral("data"), QStringLiteral("data.orderNo")},
                {QStringLiteral("data.orderSource"),
                 QStringLiteral("data.logisticsOrderList.packageStatus"), QStringLiteral("data.unDeliveryGoodsList.unDeliverySkuNum")},
                {QStringLiteral("data.orderNo"), QStringLiteral("data.receiverName"), QStringLiteral("data.receiverAddress"),
                 QStringLiteral("data.receiverMobile"), QStringLiteral("data.unDeliveryGoodsList.goodsTitle")}};
            if (!QNModelShape::readable<ECOrderBeatchPackageInfoModel>(record, needs))
                return false;
            packageInfoModel = QNModelMapper::map<ECOrderBeatchPackageInfoModel>(record);
            m_hasPackageInfo = true;
            return true;
        },
        std::move(successBlock), std::move(errorBlock));
    ECService::postWithLumexorUrl(QString::fromLatin1(QueryPackageInfoApi), requestVCName(),
                                  ECPackageQuery::parameters(orderNo, packageStatus, NoPackageStatus), done.success,
                                  done.fail);
}

#include "moc_ECQueryPackageInfoViewModel.cpp"
