/*
 * Serves the address list page by page: a load hands over the rows waiting in startAddressList if
 * there are any, and otherwise posts a request and turns the answer into rows. Both ways take
 * their ticket from the same m_requests, so a later load makes an earlier one end without touching
 * the rows or calling its block. The reading and paging rules are the static functions of
 * ECSelectExpressViewModel, so these pages are judged exactly as that class judges its own first
 * page. hasNext and nextStartCursorId have to be set along with startAddressList, because the
 * handed-over page reports them as they stand.
 */
#include "ECExpressAddressListViewModel.h"

#include "ECSelectExpressViewModel.h"
#include "ECService.h"
#include "QNDispatch.h"
#include "QNSVP.h"

#include <QPointer>

ECExpressAddressListViewModel::ECExpressAddressListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECExpressAddressListViewModel::requestParams(bool isHeader)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("ecBizWid"), ecBizWid);
    params.insert(QStringLiteral("size"), ECSelectExpressViewModel::ListSize);
    // The stored cursor itself is cleared, not just left out, so building the parameters of a
    // refresh already changes the paging state.
    if (isHeader)
        nextStartCursorId.clear();
    if (!nextStartCursorId.isEmpty())
        params.insert(QStringLiteral("nextStartCursorId"), nextStartCursorId);
    return params;
}

void ECExpressAddressListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECExpressAddressListViewModel> self(this);
    // isHeader plays no part here: whichever load comes first takes the waiting page. The list is
    // emptied inside the queued step, so a load that overtakes this one before that step still
    // finds the rows.
    if (!startAddressList.isEmpty()) {
        // The sheet's page, taken on a later turn, after the refresh has begun.
        QNDispatch::async(this, [self, completeBlock, generation] {
            if (!self || !generation.isLatest())
                return;
            QList<QNBaseModelPtr> rows;
            for (const ECSelectExpressModel &address : std::as_const(self->startAddressList))
                rows.append(std::make_shared<ECSelectExpressModel>(address));
            self->dataList() = rows;
            self->startAddressList.clear();
            if (completeBlock)
                completeBlock(self->hasNext);
        });
        return;
    }
    ECService::postWithUrl(
        QString::fromLatin1(ECSelectExpressViewModel::ListPath), requestVCName(), requestParams(isHeader),
        [self, isHeader, completeBlock, generation](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            if (!ECSelectExpressViewModel::readable(response.data)) {
                QNSVP::showSVPWithType(2, QString::fromUtf8(ECSelectExpressViewModel::UnreadableMessage), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            const QJsonObject data = response.data.toObject();
            // Old rows go only once a readable answer is in hand, so a refresh that fails keeps
            // them.
            if (isHeader)
                self->dataList().clear();
            for (const ECSelectExpressModel &address : ECSelectExpressViewModel::addressesOf(data))
                self->dataList().append(std::make_shared<ECSelectExpressModel>(address));
            self->hasNext = ECSelectExpressViewModel::hasNextOf(data);
            self->nextStartCursorId = ECSelectExpressViewModel::cursorAfter(data, self->nextStartCursorId);
            if (completeBlock)
                completeBlock(self->hasNext);
        },
        [self, completeBlock, generation](const QNResponse &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            // A failed page ends the loading and offers no more.
            if (completeBlock)
                completeBlock(false);
        });
}

QList<ECSelectExpressModel> ECExpressAddressListViewModel::addresses() const
{
    QList<ECSelectExpressModel> list;
    for (const QNBaseModelPtr &row : dataList()) {
        // The cast is unchecked and relies on loadDatas() appending nothing but
        // ECSelectExpressModel rows.
        if (row)
            list.append(*std::static_pointer_cast<ECSelectExpressModel>(row));
    }
    return list;
}

#include "moc_ECExpressAddressListViewModel.cpp"
