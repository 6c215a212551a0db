#include "ECSelectedAreaViewModel.h"

#include "QNModelShape.h"

#include "PZNetworkServiceManager.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECSelectedAreaViewModel::ECSelectedAreaViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECSelectedAreaViewModel::getAllZonesWithsuccessBlock(std::function<void(const QVariantList &zones)> successBlock,
                                                           std::function<void()> errorBlock)
{
    if (!areaModels.isEmpty()) {
        if (successBlock)
            successBlock(areaModels);
        return;
    }
    QPointer<ECSelectedAreaViewModel> self(this);
    // The account service of the environment in use (the sandbox gateway in development),
    // never a fixed release host.
    PZNetworkServiceManager::POST(
        QString::fromLatin1(Business), QString::fromLatin1(ZonesPath), requestVCName(), QVariantMap(), QVariantMap(),
        true, true, 0, [self, successBlock, errorBlock](bool succeeded, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!succeeded || !response.succeed()) {
                if (errorBlock)
                    errorBlock();
                return;
            }
            // A zone is picked by the names it shows and its code goes with the phone: names or
            // codes in markup are no zones.
            if (!response.data.isArray()
                || !QNModelShape::rowsMeet(response.data, {{}, {}, {QStringLiteral("zoneName"), QStringLiteral("displayName"),
                                                                    QStringLiteral("zone")}})) {
                QNSVP::showSVPWithType(2, QStringLiteral("地区列表数据错误"), 2, true, nullptr);
                if (errorBlock)
                    errorBlock();
                return;
            }
            QVariantList zones;
            for (const QJsonValue &value : response.data.toArray()) {
                // Entries that are no zone record are left out; the texts are taken as texts.
                if (!value.isObject())
                    continue;
                const QJsonObject zone = value.toObject();
                zones << QVariantMap{{QStringLiteral("zoneName"), QNModelMapper::textOf(zone.value(QStringLiteral("zoneName")))},
                                     {QStringLiteral("displayName"), QNModelMapper::textOf(zone.value(QStringLiteral("displayName")))},
                                     {QStringLiteral("zone"), QNModelMapper::textOf(zone.value(QStringLiteral("zone")))}};
            }
            self->areaModels = zones;
            if (successBlock)
                successBlock(zones);
        });
}

#include "moc_ECSelectedAreaViewModel.cpp"
