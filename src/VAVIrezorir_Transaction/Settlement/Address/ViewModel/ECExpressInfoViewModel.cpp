/*
 * Runs the address form's requests and keeps their results in public fields for the form to read
 * after its block is called. The detail and zone requests are numbered by tickets, so an older
 * answer cannot overwrite a newer one. The save goes through m_saveAction, which stays open after
 * a lost answer so that a resend counts as the same action. In that case rereadSaved() looks for
 * the address on the server and reports Made, NotMade or Unknown, and the recovery steps in
 * addAddress() turn that into the block's result. A detail has to be loaded before an edit is
 * saved, since its id is what makes the save an edit.
 */
#include "ECExpressInfoViewModel.h"

#include "ECOpenBillSettlementViewModel.h"
#include "ECOrderOpReply.h"
#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <memory>

ECExpressInfoViewModel::ECExpressInfoViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECExpressInfoViewModel::queryAddressDetailInfo(CompleteBlock completeBlock)
{
    const QVariantMap params{{QStringLiteral("addressId"), expressModel.ID}, {QStringLiteral("ecBizWid"), customerId}};
    const QNLatestRequest::Ticket generation = m_detailRequests.next();
    QPointer<ECExpressInfoViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(DetailPath), requestVCName(), params,
        [self, completeBlock, generation](const QNResponse &response) {
            // An overtaken request ends silently: its block is not called, so a caller must not
            // count on one call for each query.
            if (!self || !generation.isLatest())
                return;
            // An answer without an address, or one that does not read as one (its texts of their
            // kinds and as written: the form saves them back as they are), is no detail to edit.
            static const QNModelShape::Needs needs{
                {},
                {},
                {QStringLiteral("name"), QStringLiteral("phone"), QStringLiteral("address"),
                 QStringLiteral("provinceName"), QStringLiteral("cityName"), QStringLiteral("countyName"),
                 QStringLiteral("areaName")}};
            if (!QNModelShape::readable<ECExpressDetailInfoModel>(response.data, needs)) {
                // detailModel and detailLoaded keep what they held, so a failed reload does not
                // discard a detail loaded earlier.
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

// Unlike the detail query, an overtaken zone request still calls its block, with its own success.
// Only the writing of areaZoneList is reserved for the latest one.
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
            // Three separate conditions: the transport succeeded, the server accepted the request,
            // and the data has the shape of a zone list. On any failure the zones loaded before
            // stay in place.
            const bool ok = succeeded && response.succeed() && ECOpenBillSettlementViewModel::zonesReadable(response.data);
            if (ok && generation.isLatest())
                self->areaZoneList = response.data.toArray().toVariantList();
            if (completeBlock)
                completeBlock(ok);
        });
}

// Builds the object from the mapped record, with the id taken from the loaded detail and not from
// the record. A record with name "A", an empty region and id "7", saved while no detail is loaded,
// gives the name but neither region nor id, so it goes out as a new address.
QVariantMap ECExpressInfoViewModel::addressInfoFor(const ECExpressDetailInfoModel &record) const
{
    QVariantMap info = QNModelMapper::toJson(record).toVariantMap();
    info.remove(QStringLiteral("id"));
    // Only the fields that were set: an address added without a region sends none.
    for (auto it = info.begin(); it != info.end();) {
        // Only empty strings are dropped; a number 0 or a false is kept. erase() already returns
        // the following entry, so the iterator is advanced only in the other branch, or an entry
        // would be skipped.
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
    // A resend of the same address (a second tap after a lost answer) is the same action.
    m_saveAction.sendsBody(params);
    QPointer<ECExpressInfoViewModel> self(this);
    // Reset before sending, so a flag left by an earlier save is not taken for this one's. It
    // stays false on the failure path, even when the reread finds the address.
    saveAnswered = false;
    ECChangeRequest::postWithUrl(
        SavePath, requestVCName(), m_saveAction.requestId(), params,
        [self, comleteBlock](const QNResponse &response) {
            if (!self)
                return;
            // An answer of whatever content ends the action, so the next save is a new one even if
            // this answer turns out unreadable below.
            self->m_saveAction.settle();
            self->saveAnswered = true;
            // infoModel is left as it was here, so after a false the caller should not read it as
            // this save's result.
            if (!response.data.isObject()) {
                if (comleteBlock)
                    comleteBlock(false);
                return;
            }
            self->infoModel = QNModelMapper::map<ECExpressInfoModel>(response.data.toObject());
            if (comleteBlock)
                comleteBlock(self->infoModel.status);
        },
        [self, params, comleteBlock](const QNResponse &response, const PZNetworkError &) {
            if (!self)
                return;
            // A failure the server did answer is final and closes the action. After a lost answer
            // it stays open, because the save may have been carried out and a resend must be
            // recognised as the same one.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_saveAction.settle();
            // A lost answer is judged by the customer's addresses read again: the address as it
            // was sent found, the form ends as after a save; not, the engine's failure is told.
            auto savedId = std::make_shared<QString>();
            // savedId is shared between two of the blocks: the reread writes the id it found, and
            // the success step reads it afterwards.
            ECChangeRequest::recover(
                self, response,
                [self, params, savedId](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadSaved(params.value(QStringLiteral("addressInfo")).toMap(), savedId,
                                          std::move(found));
                },
                [self, savedId, comleteBlock] {
                    self->m_saveAction.settle();
                    // The server's own reply is gone, so a result is put together from what is
                    // known: the id found and a true status. The other fields keep their defaults.
                    ECExpressInfoModel saved;
                    saved.addressId = *savedId;
                    saved.status = true;
                    self->infoModel = saved;
                    if (comleteBlock)
                        comleteBlock(true);
                },
                [comleteBlock](const QString &lostText) {
                    // An empty text means there is nothing to show, but the block still hears
                    // false, so the form does not wait for ever.
                    if (!lostText.isEmpty())
                        PZToastPresenter::makeToastWithMessage(lostText);
                    if (comleteBlock)
                        comleteBlock(false);
                });
        });
}

namespace {

// Limits of the search for a new address: 20 pages of 50 cover at most 1000 addresses. When the
// limit ends the search, the outcome is Unknown and not NotMade, since the rest of the list was
// not looked at.
constexpr qint64 kExInfoRereadPageSize = 50;
constexpr int kExInfoRereadPages = 20;

} // namespace

// Finds out whether the lost save took effect, comparing by name, phone and street only. The
// outcome goes to `found`, and *savedId is written before a Made is reported because the success
// step reads it at once. If the view model is destroyed meanwhile, `found` is not called at all.
void ECExpressInfoViewModel::rereadSaved(const QVariantMap &sent, std::shared_ptr<QString> savedId,
                                         ECChangeRequest::FoundBlock found)
{
    // addressInfoFor() puts in an id only for a loaded address that has one, so its presence tells
    // an edit from a new address.
    const QString id = sent.value(QStringLiteral("id")).toString();
    // Both sides are trimmed before comparing: "Li " as sent equals "Li" as stored. A field
    // dropped from the save because it was empty reads as an empty string here.
    const QString name = sent.value(QStringLiteral("name")).toString().trimmed();
    const QString phone = sent.value(QStringLiteral("phone")).toString().trimmed();
    const QString street = sent.value(QStringLiteral("address")).toString().trimmed();
    QPointer<ECExpressInfoViewModel> self(this);
    if (!id.isEmpty()) {
        // An edit: the address itself read again holds what was sent, or still what it held.
        ECService::postWithUrl(
            QString::fromLatin1(DetailPath), requestVCName(), true, false,
            {{QStringLiteral("addressId"), id}, {QStringLiteral("ecBizWid"), customerId}},
            [self, id, name, phone, street, savedId, found](const QNResponse &response) {
                if (!self)
                    return;
                // What the edit is compared by, there and as written; anything less tells nothing.
                static const QNModelShape::Needs needs{
                    {QStringLiteral("name"), QStringLiteral("phone"), QStringLiteral("address")},
                    {},
                    {QStringLiteral("name"), QStringLiteral("phone"), QStringLiteral("address")}};
                const QJsonObject address = response.data.toObject();
                // toObject() gives an empty object for null or for data of another kind, so such
                // answers also end as Unknown. Calling them NotMade would claim that the edit
                // failed without proof.
                if (address.isEmpty() || !QNModelShape::meets(address, needs)) {
                    found(ECChangeRequest::Found::Unknown);
                    return;
                }
                // All three fields have to equal what was sent. If one differs, the address still
                // holds other content and the edit counts as NotMade.
                const bool made = QNModelMapper::textOf(address.value(QStringLiteral("name"))).trimmed() == name
                                  && QNModelMapper::textOf(address.value(QStringLiteral("phone"))).trimmed() == phone
                                  && QNModelMapper::textOf(address.value(QStringLiteral("address"))).trimmed() == street;
                *savedId = id;
                found(made ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
            },
            [self, found](const QNResponse &, const PZNetworkError &) {
                if (self)
                    found(ECChangeRequest::Found::Unknown);
            });
        return;
    }
    // A new address: the customer's list, page after page, holds one with this receiver, phone
    // and street.
    auto page = std::make_shared<std::function<void(const QString &cursor, int left)>>();
    *page = [self, page, name, phone, street, savedId, found](const QString &cursor, int left) {
        // The function captures the pointer that holds it, a cycle that keeps both alive.
        // Resetting *page breaks it, so each branch that ends the search has to do so; a new early
        // return without it would leak the function and its captures.
        if (!self) {
            *page = nullptr;
            return;
        }
        QVariantMap params{{QStringLiteral("ecBizWid"), self->customerId}, {QStringLiteral("size"), kExInfoRereadPageSize}};
        // The first call passes an empty cursor, and the key is then left out, which asks for the
        // list from its start.
        if (!cursor.isEmpty())
            params.insert(QStringLiteral("nextStartCursorId"), cursor);
        ECService::postWithUrl(
            QStringLiteral("ec/guideCommon/queryAddressList"), self->requestVCName(), true, false, params,
            [self, page, name, phone, street, savedId, found, left](const QNResponse &response) {
                if (!self) {
                    *page = nullptr;
                    return;
                }
                // Each address by its receiver, phone and street as written, and its id; a page
                // of anything less, or whose cursor is no text, tells nothing.
                static const QNModelShape::Needs needs{
                    {QStringLiteral("addressList.id"), QStringLiteral("addressList.name"),
                     QStringLiteral("addressList.phone"), QStringLiteral("addressList.address")},
                    {},
                    {QStringLiteral("addressList.name"), QStringLiteral("addressList.phone"),
                     QStringLiteral("addressList.address"), QStringLiteral("nextStartCursorId")}};
                const QJsonObject data = response.data.toObject();
                if (data.isEmpty() || !QNModelShape::meets(data, needs)) {
                    found(ECChangeRequest::Found::Unknown);
                    *page = nullptr;
                    return;
                }
                // The first match in list order wins, so of two equal addresses the earlier one's
                // id is reported.
                for (const QJsonValue &entry : data.value(QStringLiteral("addressList")).toArray()) {
                    const QJsonObject address = entry.toObject();
                    // Name and phone have to be equal, but the street only has to end the listed
                    // address, since that text may have more in front. A sent "Road 5" matches
                    // both "Road 5" and "North District Road 5", but not "Road 5, Flat 2".
                    if (QNModelMapper::textOf(address.value(QStringLiteral("name"))).trimmed() == name
                        && QNModelMapper::textOf(address.value(QStringLiteral("phone"))).trimmed() == phone
                        && QNModelMapper::textOf(address.value(QStringLiteral("address"))).trimmed().endsWith(street)) {
                        *savedId = QNModelMapper::textOf(address.value(QStringLiteral("id"))).trimmed();
                        found(ECChangeRequest::Found::Made);
                        *page = nullptr;
                        return;
                    }
                }
                const QString next = QNModelMapper::textOf(data.value(QStringLiteral("nextStartCursorId"))).trimmed();
                // Only here, at the end of the list, is a missing address proof that nothing was
                // saved. A page that promises more but gives no cursor counts as the end too, as
                // there is nothing to go on from.
                if (!ECOrderOpReply::isTrue(data.value(QStringLiteral("hasNext"))) || next.isEmpty()) {
                    found(ECChangeRequest::Found::NotMade);
                    *page = nullptr;
                    return;
                }
                // `left` counts the page just read. Starting at 20, the twentieth page arrives
                // with 1 and stops here, so no twenty-first request is sent.
                if (left <= 1) {
                    found(ECChangeRequest::Found::Unknown);
                    *page = nullptr;
                    return;
                }
                // A copy is run, not *page itself: the function may reset *page while it is
                // running, which would destroy its own captures under it.
                const auto again = *page;
                again(next, left - 1);
            },
            [self, page, found](const QNResponse &, const PZNetworkError &) {
                if (self)
                    found(ECChangeRequest::Found::Unknown);
                *page = nullptr;
            });
    };
    // Called through a copy for the same reason as the later pages.
    const auto first = *page;
    first(QString(), kExInfoRereadPages);
}

// Searches the zones loaded so far, so before getAllZonesWithCompleteBlock() has succeeded the
// result is nullopt. An entry that is no map turns into an empty one and can match only an empty
// displayName.
std::optional<QVariantMap> ECExpressInfoViewModel::zoneEntry(const QString &displayName) const
{
    for (const QVariant &entry : areaZoneList) {
        const QVariantMap zone = entry.toMap();
        if (zone.value(QStringLiteral("displayName")).toString() == displayName)
            return zone;
    }
    return std::nullopt;
}

// Handed on to the settlement's rule, so that a phone saved with an address is composed just as
// one typed on the settlement page.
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
