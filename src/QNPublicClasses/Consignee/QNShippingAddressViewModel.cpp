/*
 * Loads a customer's addresses page by page, following the position token the server returns, and
 * keeps the selected one. Each request takes a ticket, and an answer that is no longer the latest
 * changes nothing and calls neither block. An accepted answer is checked first, then clears the
 * list on a refresh, stores the token, appends its rows and updates selectedMode, before
 * completeBlock hears whether more may follow.
 */
#include "QNShippingAddressViewModel.h"

#include "QNModelShape.h"

#include "PZToastPresenter.h"

#include "PZNetworkServiceManager.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
const QString kAddressListBusiness = QStringLiteral("lumexor");
const QString kAddressListApi = QStringLiteral("OSUserInfo.address.queryDeliveryAddressListForB");
constexpr int kAddressListPageSize = 10;
} // namespace

QNShippingAddressViewModel::QNShippingAddressViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QNShippingAddressModelPtr QNShippingAddressViewModel::addressAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    // Every row of this list is an address row (the loader puts nothing else in it).
    const auto row = std::static_pointer_cast<QNShippingAddressRowModel>(dataList().at(index));
    // The pointer aims at the address inside the row but shares ownership of the whole row. A
    // record held in selectedMode therefore stays valid after dataList() is cleared, and it is the
    // same object the list shows, not a copy.
    return QNShippingAddressModelPtr(row, &row->address);
}

QVariantMap QNShippingAddressViewModel::basicInfo() const
{
    QVariantMap info;
    // Tests for null, so an id that is set but empty is still sent.
    if (!productId.isNull())
        info.insert(QStringLiteral("productId"), productId);
    if (!productInstanceId.isNull())
        info.insert(QStringLiteral("productInstanceId"), productInstanceId);
    if (!productVersionId.isNull())
        info.insert(QStringLiteral("productVersionId"), productVersionId);
    return info;
}

void QNShippingAddressViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap scrollPage{{QStringLiteral("pageSize"), kAddressListPageSize}};
    if (!isHeader) {
        // Without a cursor the server would answer the first page again, which would repeat rows.
        if (!m_nextScrollIndex || m_nextScrollIndex->isNull()) {
            // Completes before the call returns and takes no ticket, so a request already under
            // way remains the latest and its answer is still accepted.
            if (completeBlock)
                completeBlock(false);
            return;
        }
        // The token goes back as the JSON value it came as, so a number stays a number and a text
        // stays a text.
        scrollPage.insert(QStringLiteral("scrollIndex"), QVariant::fromValue(*m_nextScrollIndex));
    }
    const QVariantMap params{
        {QStringLiteral("scrollPage"), scrollPage},
        {QStringLiteral("customerWid"), customerWid.isNull() ? QString(QLatin1String("")) : customerWid},
        {QStringLiteral("basicInfo"), basicInfo()}};
    // Taking a ticket outdates the earlier ones: if a refresh starts while page 2 is loading, the
    // late page 2 is dropped instead of being appended to the new first page.
    const QNLatestRequest::Ticket generation = m_listRequests.next();
    QPointer<QNShippingAddressViewModel> self(this);
    PZNetworkServiceManager::POST(
        kAddressListBusiness, QString(), requestVCName(), params,
        {{QStringLiteral("appApiName"), kAddressListApi}}, true, false, 0,
        [self, generation, isHeader, completeBlock, errorBlock](bool succeed, const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return; // overtaken by a later load
            const QJsonObject data = response.data.toObject();
            // An empty addressList is a valid page without rows; a missing one is an error.
            if (!succeed || !response.succeed() || !response.data.isObject()
                || !data.contains(QStringLiteral("addressList"))) {
                if (errorBlock)
                    errorBlock();
                return;
            }
            // An address is chosen for an order as it reads: records of other kinds are told and
            // the list shown stays.
            if (!QNModelShape::readableRows<QNShippingAddressModel>(response.data, QStringLiteral("addressList"))) {
                PZToastPresenter::makeToastWithMessage(QStringLiteral("地址数据有误，请稍后重试"));
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            // Cleared only after the checks above, so a failed or unreadable refresh leaves the
            // old rows in place.
            if (isHeader)
                self->dataList().clear();
            const QJsonObject pageResp = data.value(QStringLiteral("pageRespDTO")).toObject();
            if (pageResp.contains(QStringLiteral("nextScrollIndex")))
                self->m_nextScrollIndex = pageResp.value(QStringLiteral("nextScrollIndex"));
            for (const QNShippingAddressModel &address :
                 QNShippingAddressModel::listFromJson(data.value(QStringLiteral("addressList")).toArray())) {
                auto row = std::make_shared<QNShippingAddressRowModel>();
                row->address = address;
                self->dataList().append(row);
            }
            // Goes over all rows held, not just the new page. When none matches, selectedMode
            // stays as it was, even if a refresh has removed its row from the list.
            for (qsizetype i = 0; i < self->dataList().size(); ++i) {
                const QNShippingAddressModelPtr address = self->addressAt(i);
                if (address->isDefaultAddress())
                    self->selectedMode = address;
                // An absent id on either side matches nothing (QString() == "" would).
                if (!self->addressId.isNull() && !address->addressId.isNull() && self->addressId == address->addressId)
                    self->selectedMode = address;
            }
            // Only a stored JSON null marks the end. If no token has ever arrived this still
            // reports more, and the next non-header call then completes with false without a
            // request.
            const bool more = !(self->m_nextScrollIndex && self->m_nextScrollIndex->isNull());
            if (completeBlock)
                completeBlock(more);
        });
}

#include "moc_QNShippingAddressViewModel.cpp"
