#include "ECExpressInfoViewModel.h"

#include "ECOpenBillSettlementViewModel.h"
#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECExpressInfoViewModel::ECExpressInfoViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECExpressInfoViewModel::queryAddressDetailInfo(CompleteBlock completeBlock)
{
    const QVariantMap params{{QStringLiteral("addressId"), expressModel.ID}, {QStringLiteral("ecBizWid"), customerId}};
    const QNLatestRequest::Ticket generation = m_detailRequests.next();
    QPointer<ECExpressInfoViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(DetailPath), requestVCName(), params,
        [self, completeBlock, generation](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // An answer without an address is no detail to edit.
            if (!response.data.isObject()) {
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            self->detailModel = QNModelMapper::map<ECExpressDetailInfoModel>(response.data.toObject());
            self->detailLoaded = true;
            if (completeBlock)
                completeBlock(true);
        },
        [self, completeBlock, generation](const QNResponse &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (completeBlock)
                completeBlock(false);
        });
}

void ECExpressInfoViewModel::getAllZonesWithCompleteBlock(CompleteBlock completeBlock)
{
    const QNLatestRequest::Ticket generation = m_zoneRequests.next();
    QPointer<ECExpressInfoViewModel> self(this);
    // The zones are the account server's; the request outlives no page (no request name).
    PZNetworkServiceManager::POST(
        QString::fromLatin1(ZoneBusiness), QString::fromLatin1(ZonesPath), QString(), QVariantMap(), QVariantMap(), true,
        true, 0, [self, completeBlock, generation](bool succeeded, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const bool ok = succeeded && response.succeed() && response.data.isArray();
            if (ok && generation.isLatest())
                self->areaZoneList = response.data.toArray().toVariantList();
            if (completeBlock)
                completeBlock(ok);
        });
}

QVariantMap ECExpressInfoViewModel::addressInfoFor(const ECExpressDetailInfoModel &record) const
{
    QVariantMap info = QNModelMapper::toJson(record).toVariantMap();
    info.remove(QStringLiteral("id"));
    // Only the fields that were set: an address added without a region sends none.
    for (auto it = info.begin(); it != info.end();) {
        if (it->metaType().id() == QMetaType::QString && it->toString().isEmpty())
            it = info.erase(it);
        else
            ++it;
    }
    if (detailLoaded && !detailModel.ID.isEmpty())
        info.insert(QStringLiteral("id"), detailModel.ID);
    return info;
}

void ECExpressInfoViewModel::addAddress(const ECExpressDetailInfoModel &record, CompleteBlock comleteBlock)
{
    const QVariantMap params{{QStringLiteral("addressInfo"), addressInfoFor(record)},
                             {QStringLiteral("ecBizWid"), customerId}};
    QPointer<ECExpressInfoViewModel> self(this);
    saveAnswered = false;
    ECChangeRequest::postWithUrl(
        SavePath, requestVCName(), params,
        [self, comleteBlock](const QNResponse &response) {
            if (!self)
                return;
            self->saveAnswered = true;
            if (!response.data.isObject()) {
                if (comleteBlock)
                    comleteBlock(false);
                return;
            }
            self->infoModel = QNModelMapper::map<ECExpressInfoModel>(response.data.toObject());
            if (comleteBlock)
                comleteBlock(self->infoModel.status);
        },
        [self, comleteBlock](const QNResponse &, const PZNetworkError &) {
            if (self && comleteBlock)
                comleteBlock(false);
        });
}

std::optional<QVariantMap> ECExpressInfoViewModel::zoneEntry(const QString &displayName) const
{
    for (const QVariant &entry : areaZoneList) {
        const QVariantMap zone = entry.toMap();
        if (zone.value(QStringLiteral("displayName")).toString() == displayName)
            return zone;
    }
    return std::nullopt;
}

QString ECExpressInfoViewModel::phoneValue(const QString &zoneText, const QString &zone, const QString &number)
{
    return ECOpenBillSettlementViewModel::zonedPhone(zoneText, zone, number);
}

bool ECExpressInfoViewModel::phoneMatches(const QString &phone, const QString &regexp)
{
    // The settlement's own zone check: anchored, an empty or invalid rule never matches.
    return ECOpenBillSettlementViewModel::phoneMatchesPattern(phone, regexp);
}

#include "moc_ECExpressInfoViewModel.cpp"
