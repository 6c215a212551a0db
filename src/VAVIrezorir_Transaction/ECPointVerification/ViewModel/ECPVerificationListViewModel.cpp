/*
 * Fetches one status tab page by page into dataList and reloads single orders on request. A list
 * answer passes a staleness check, a refusal check and a shape check before dataList is touched,
 * so a failed refresh leaves the rows on screen. The table helpers treat the index in dataList as
 * the section number. Reloading a single order works apart from this: it takes no ticket and
 * leaves dataList alone, so putting the new record in place is up to the caller.
 */
#include "ECPVerificationListViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QVariantList>

namespace {
const QString kPVListPath = QStringLiteral("ec/selfPickup/queryOrderList");
const QString kPVListSinglePath = QStringLiteral("ec/selfPickup/getOrderInfo");
constexpr qint64 kPVListSelfPickupDelivery = 3;
constexpr qint64 kPVListBizSceneType = 2;

// Only a number counts; the server's count is a 32-bit value.
qint64 pvListTotalCount(const QJsonValue &value)
{
    // A fraction is cut off, so 12.7 counts as 12.
    if (value.isDouble())
        return qint64(qint32(value.toDouble()));
    if (value.isString()) {
        bool ok = false;
        // The whole text must be an integer within 32 bits: " 35 " gives 35, while "35.5", "abc"
        // and "3000000000" give 0.
        const qint32 parsed = value.toString().trimmed().toInt(&ok);
        return ok ? parsed : 0;
    }
    // A missing or null count ends up here too, and 0 makes loadDatas report that there are no
    // more pages.
    return 0;
}
} // namespace

ECPVerificationListViewModel::ECPVerificationListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECPVerificationListViewModel::listParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    // The filters go inside queryParameter as one-element lists, while the scene type sits beside
    // the paging values at the top level.
    params.insert(QStringLiteral("queryParameter"),
                  QVariantMap{{QStringLiteral("orderStatuses"), QVariantList{QVariant::fromValue(pVerificationType)}},
                              {QStringLiteral("deliveryTypes"), QVariantList{kPVListSelfPickupDelivery}}});
    params.insert(QStringLiteral("bizSceneType"), kPVListBizSceneType);
    return params;
}

void ECPVerificationListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // A pull while a page is loading (or a tab flipped back and forth) must not let an older
    // answer land after a newer one.
    const QNLatestRequest::Ticket generation = m_listRequests.next();
    QPointer<ECPVerificationListViewModel> self(this);
    // Shared by the refusal, the unreadable answer and the network failure. It repeats the
    // staleness check because the network handler calls it without having returned early, so a
    // superseded load never reaches its error block.
    auto fail = [self, generation, errorBlock]() {
        if (!self || !generation.isLatest())
            return;
        if (errorBlock)
            errorBlock();
    };
    ECService::postWithUrl(
        kPVListPath, requestVCName(), listParams(isHeader),
        [self, generation, isHeader, completeBlock, fail](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            if (ECOrderOpReply::refused(response)) {
                PZToastPresenter::makeToastWithMessage(ECOrderOpReply::failureText(response, QStringLiteral("加载失败")));
                fail();
                return;
            }
            // A page is its orders, each by its number and state (without a count no further page
            // is offered).
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList"), QStringLiteral("pageList.orderNo"), QStringLiteral("pageList.orderStatus")},
                {QStringLiteral("totalCount"), QStringLiteral("pageList.orderStatus"), QStringLiteral("pageList.paymentAmount")},
                {QStringLiteral("pageList.orderNo"), QStringLiteral("pageList.orderStatusName"),
                 QStringLiteral("pageList.itemList.goodsTitle"), QStringLiteral("pageList.itemList.skuName")}};
            if (!QNModelShape::readableRows<ECPVerificationListModel>(response.data, QStringLiteral("pageList"), needs)) {
                // The orders shown stay; the list shows the message only.
                PZToastPresenter::makeToastWithMessage(QStringLiteral("自提订单数据有误，请稍后重试"));
                // Recorded before fail() so that the state is already up to date when the error
                // block runs.
                self->noteUnreadableAnswer();
                fail();
                return;
            }
            const QJsonObject data = response.data.toObject();
            // Clearing waits until the answer has passed the checks; done when the request is
            // sent, a failed pull would leave an empty list. Later pages skip it and append to the
            // rows already held.
            if (isHeader)
                self->dataList().clear();
            // Entries that are not objects are skipped, so a page may add fewer rows than the
            // server listed.
            for (const QJsonValue &entry : data.value(QStringLiteral("pageList")).toArray())
                if (entry.isObject())
                    self->dataList().append(std::make_shared<ECPVerificationListModel>(
                        QNModelMapper::map<ECPVerificationListModel>(entry.toObject())));
            self->totalCount = pvListTotalCount(data.value(QStringLiteral("totalCount")));
            // With 20 rows held and a total of 45 there is more to load; with 45 of 45 there is
            // not. The test for a positive total must stay in front, because a negative one cast
            // to unsigned would become huge and offer further pages without end.
            const bool more = self->totalCount > 0 && quint64(self->dataList().size()) < quint64(self->totalCount);
            if (completeBlock)
                completeBlock(more);
        },
        [self, generation, fail](const QNResponse &, const PZNetworkError &error) {
            if (self && generation.isLatest())
                self->noteUnreadableAnswer(error);
            fail();
        });
}

void ECPVerificationListViewModel::orderSingleInfoSuccessBlock(SingleSuccess successBlock, SingleError errorBlock)
{
    // The callbacks capture only the blocks, not the view model, so they run even if it has been
    // destroyed meanwhile, and two reloads in a row both report. orderNo is read now; changing it
    // afterwards does not affect a request already sent.
    ECService::postWithUrl(
        kPVListSinglePath, QString(),
        {{QStringLiteral("orderNo"), orderNo}, {QStringLiteral("bizSceneType"), kPVListBizSceneType}},
        [successBlock, errorBlock](const QNResponse &response) {
            // Read as the row it replaces: by its number and state, its texts as written.
            static const QNModelShape::Needs needs{
                {QStringLiteral("orderNo"), QStringLiteral("orderStatus")},
                {QStringLiteral("orderStatus"), QStringLiteral("paymentAmount")},
                {QStringLiteral("orderNo"), QStringLiteral("orderStatusName"), QStringLiteral("itemList.goodsTitle"),
                 QStringLiteral("itemList.skuName")}};
            // A refusal and an unreadable record share one exit here, so both end in a toast and
            // the error block with the same text.
            if (ECOrderOpReply::refused(response) || !QNModelShape::readable<ECPVerificationListModel>(response.data, needs)) {
                const QString message = ECOrderOpReply::failureText(response, QStringLiteral("订单信息加载失败"));
                PZToastPresenter::makeToastWithMessage(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            if (successBlock)
                successBlock(std::make_shared<ECPVerificationListModel>(
                    QNModelMapper::map<ECPVerificationListModel>(response.data.toObject())));
        },
        [errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (errorBlock)
                errorBlock(response.message);
        });
}

double ECPVerificationListViewModel::heightForRowAtIndexPath(const QNIndexPath &indexPath) const
{
    const ECPVerificationListModelPtr order = orderAt(indexPath.section);
    const qsizetype lines = order ? order->itemList.size() : 0;
    // An order with three goods lines gets 82, 82 and 80; a single line gets 80, as does a section
    // that has no order.
    return lines > 1 && indexPath.row + 1 != lines ? 82 : 80;
}

ECPVerificationListModelPtr ECPVerificationListViewModel::orderAt(qsizetype section) const
{
    if (section < 0 || section >= dataList().size())
        return nullptr;
    // The cast is unchecked. It holds because loadDatas appends nothing but
    // ECPVerificationListModel records; adding another type to dataList would break each user of
    // this method.
    return std::static_pointer_cast<ECPVerificationListModel>(dataList().at(section));
}

qsizetype ECPVerificationListViewModel::sectionOfOrder(const QString &number) const
{
    // Without this an empty number would match a row whose own number is empty.
    if (number.isEmpty())
        return -1;
    // The first match wins should a number appear twice, as can happen when orders shift between
    // two page loads.
    for (qsizetype section = 0; section < dataList().size(); ++section)
        if (orderAt(section)->orderNo == number)
            return section;
    return -1;
}

#include "moc_ECPVerificationListViewModel.cpp"
