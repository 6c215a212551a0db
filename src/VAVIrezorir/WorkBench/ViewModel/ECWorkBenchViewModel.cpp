#include "ECWorkBenchViewModel.h"

#include "ECGlobalVariable.h"
#include "ECService.h"
#include "QNGlobalVariable.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QJsonObject>

namespace {

// A store id as the server may send it: text or number; "" for anything else.
QString ecWorkBenchIdText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toInteger());
    return QString();
}

} // namespace

ECWorkBenchViewModel::ECWorkBenchViewModel(QObject *parent)
    : QNBaseWorkbenchViewModel(parent)
{
}

std::optional<QVariantMap> ECWorkBenchViewModel::requestUserAuthParams() const
{
    auto &global = ECGlobalVariable::sharedECGlobalVariable();
    return QVariantMap{{QStringLiteral("storeId"), global.getWorkbenchId()},
                       {QStringLiteral("extStr"), QStringLiteral("{sceneType:%1}").arg(global.sceneType())}};
}

void ECWorkBenchViewModel::checkHasStoreIdBlock(std::function<void()> hasStoreId, std::function<void()> failed)
{
    if (!ECGlobalVariable::sharedECGlobalVariable().getWorkbenchId().isEmpty()) {
        if (hasStoreId)
            hasStoreId();
        return;
    }
    ECService::postWithUrl(
        QString::fromLatin1(StoreInfoPath), requestVCName(), {},
        [hasStoreId, failed](const QNResponse &response) {
            const QString storeId = ecWorkBenchIdText(response.data.toObject().value(QStringLiteral("storeId")));
            if (storeId.isEmpty() || storeId == QLatin1String("0")) {
                if (failed)
                    failed();
                return;
            }
            QNGlobalVariable::sharedQNGlobalVariable().setStoreId(storeId);
            if (hasStoreId)
                hasStoreId();
        },
        [failed](const QNResponse &, const PZNetworkError &) {
            if (failed)
                failed();
        });
}

QVariantMap ECWorkBenchViewModel::autoDotCommonParams() const
{
    auto &global = ECGlobalVariable::sharedECGlobalVariable();
    const qint64 scene = global.sceneType();
    const auto account = QNUserDefaults::dictForKey(QString::fromLatin1(AMSelAccountModelKey)).value_or(QVariantMap());
    const QString bizSign = account.value(QStringLiteral("bizSign")).toString();
    QString business;
    if (bizSign == QLatin1String("ZIZurUruzez"))
        business = QStringLiteral("xls");
    else if (bizSign == QLatin1String("VAVIrezorir"))
        business = QStringLiteral("wds");
    QString subusiness;
    switch (scene) {
    case 1: subusiness = QStringLiteral("sj"); break;
    case 2: subusiness = global.isGuide() ? QStringLiteral("dg") : QStringLiteral("md"); break;
    case 3: subusiness = QStringLiteral("ztd"); break;
    case 4: subusiness = QStringLiteral("sqtg"); break;
    case 6: subusiness = QStringLiteral("qy"); break;
    default: subusiness = QStringLiteral("iOSOtherSubusiness"); break;
    }
    return {{QStringLiteral("storeid"), global.getWorkbenchId()},
            {QStringLiteral("business"), business},
            {QStringLiteral("subusiness"), subusiness},
            {QStringLiteral("sceneType"), scene}};
}

void ECWorkBenchViewModel::requestMerchantGlobalInfoSuccessBlock(std::function<void()> success,
                                                                 std::function<void()> error)
{
    ECService::postWithLumexorUrl(
        QString::fromLatin1(MerchantGlobalInfoApi), requestVCName(), {}, false,
        [success](const QNResponse &response) {
            const QJsonValue flag = response.data.toObject()
                                        .value(QStringLiteral("bizKeyResultMap"))
                                        .toObject()
                                        .value(QStringLiteral("appDonotShareH5Posters"));
            ECGlobalVariable::sharedECGlobalVariable().setAppDonotShareH5Posters(
                flag.isBool() ? flag.toBool() : flag.toVariant().toInt() != 0);
            if (success)
                success();
        },
        [error](const QNResponse &, const PZNetworkError &) {
            if (error)
                error();
        });
}
