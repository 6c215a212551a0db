/*
 * Fetches a customer's bookings page by page into the shared row list, and separately their
 * summary, which goes straight to the caller's block and is not stored. Both requests follow the
 * same path: take a ticket, post, drop the reply if the object is gone or the ticket is outdated,
 * check the shape of the data, and only then map it. Rows change only after the check has passed,
 * so a failed refresh leaves the old ones in place. A dropped reply calls no block at all.
 */
#include "ECMyCustomerDetailBookingInfoViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
QString bookingInfoUnreadable()
{
    return QStringLiteral("预约信息数据异常，请稍后重试");
}
} // namespace

ECMyCustomerDetailBookingInfoViewModel::ECMyCustomerDetailBookingInfoViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECMyCustomerDetailBookingInfoViewModel::~ECMyCustomerDetailBookingInfoViewModel() = default;

ECMyCustomerDetailBookingRow ECMyCustomerDetailBookingInfoViewModel::rowAt(qsizetype index) const
{
    // An index outside the loaded rows gives a null row, so callers must test the result.
    if (index < 0 || index >= dataList().size())
        return nullptr;
    // The cast is unchecked: it relies on loadDatas appending rows of this one type to dataList.
    return std::static_pointer_cast<ECMyCustomerDetailBookingInfoPageListModel>(dataList().at(index));
}

void ECMyCustomerDetailBookingInfoViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryWid"), queryWid);
    // The ticket is taken per call, so a refresh started while a further page is loading makes
    // that page's reply stale.
    const QNLatestRequest::Ticket generation = m_listRequests.next();
    // The reply can arrive after the tab has closed; the weak pointer turns null then, where a
    // captured this would dangle.
    QPointer<ECMyCustomerDetailBookingInfoViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(ListPath), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            // Kept as a raw value because toArray() would turn a wrong kind into an empty list. A
            // missing or null list passes as a page without bookings; a text or an object is
            // refused.
            const QJsonValue list = data.value(QStringLiteral("pageList"));
            // A booking is the order it opens (its id); a page without bookings is none.
            static const QNModelShape::Needs needs{{QStringLiteral("pageList.reserveOrderId")},
                                                   {QStringLiteral("totalCount"), QStringLiteral("pageList.reserveOrderId")},
                                                   {}};
            if (!response.data.isObject() || !(list.isUndefined() || list.isNull() || list.isArray())
                || !QNModelShape::readable<ECMyCustomerDetailBookingInfoDataModel>(response.data, needs)) {
                QNSVP::showSVPWithType(1, bookingInfoUnreadable(), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto page = QNModelMapper::map<ECMyCustomerDetailBookingInfoDataModel>(data);
            // The first page replaces the rows, later pages add to them. Clearing waits until here
            // so that a refused answer does not empty the list.
            if (isHeader)
                self->dataList().clear();
            for (const ECMyCustomerDetailBookingInfoPageListModel &booking : page.pageList)
                self->dataList().append(std::make_shared<ECMyCustomerDetailBookingInfoPageListModel>(booking));
            // The count passed is of all rows held, this page included: after two pages of 20 it
            // is 40, not 20.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), page.totalCount));
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            // Network failures are recorded here too, before the error block runs.
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

void ECMyCustomerDetailBookingInfoViewModel::queryCustomerBookGeneralInfoSuccessBlock(
    std::function<void(const ECMyCustomerDetailBookingInfoHeaderDataModel &)> successBlock,
    std::function<void(const QString &)> errorBlock)
{
    // The summary has its own ticket counter, so loading it does not outdate a list request in
    // flight, nor the reverse.
    const QNLatestRequest::Ticket generation = m_summaryRequests.next();
    QPointer<ECMyCustomerDetailBookingInfoViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(SummaryPath), requestVCName(), {{QStringLiteral("queryWid"), queryWid}},
        [self, generation, successBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // The three figures are numbers or nothing (nothing is 0).
            static const QNModelShape::Needs needs{
                {}, {QStringLiteral("totalOrderNum"), QStringLiteral("inStoreOrderNum"), QStringLiteral("consumeAmount")}, {}};
            // The check comes before mapping, so figures of the wrong kind end in the error block
            // instead of reaching the success block as a summary.
            if (!QNModelShape::readable<ECMyCustomerDetailBookingInfoHeaderDataModel>(response.data, needs)) {
                QNSVP::showSVPWithType(1, bookingInfoUnreadable(), 2, true, nullptr);
                // The message is already on screen, so the block gets an empty text and has
                // nothing more to show.
                if (errorBlock)
                    errorBlock(QString());
                return;
            }
            if (successBlock)
                successBlock(QNModelMapper::map<ECMyCustomerDetailBookingInfoHeaderDataModel>(response.data.toObject()));
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(QString());
        });
}

#include "moc_ECMyCustomerDetailBookingInfoViewModel.cpp"
