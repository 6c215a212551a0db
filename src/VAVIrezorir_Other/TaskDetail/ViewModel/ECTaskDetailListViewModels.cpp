/*
 * Loads the two drill-down lists of a coupon-sending task, coupons whole and customers page by
 * page. Each load takes a ticket, posts the main task id, checks the shape of the answer, maps it
 * into models and puts them in the inherited dataList, from which couponAt and customerAt serve
 * the rows. An answer whose view model is gone or whose ticket has been overtaken is dropped
 * without calling either block. mainTaskId has to be set before loadDatas, which reads it while
 * building the request.
 */
#include "ECTaskDetailCouponsListViewModel.h"
#include "ECTaskDetailCustomerListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QPointer>

namespace {
const QString kTaskCouponsApi = QStringLiteral("VAVIrezorir.commonTask.queryCouponTaskCouponInfoList");
const QString kTaskCustomersApi = QStringLiteral("VAVIrezorir.commonTask.queryCouponTaskCustomerInfoList");

const QString kTaskCouponsMalformed = QStringLiteral("优惠券信息数据异常，请稍后重试");
const QString kTaskCustomersMalformed = QStringLiteral("客户信息数据异常，请稍后重试");

// Ends a load whose answer cannot be read: shows the message, then runs errorBlock if there is
// one. The list itself is not touched.
void taskListMalformed(const QString &message, const QNBaseViewModel::ErrorBlock &errorBlock)
{
    QNSVP::showSVPWithType(1, message, 2, true, nullptr);
    if (errorBlock)
        errorBlock();
}
} // namespace

ECTaskDetailCouponsListViewModel::ECTaskDetailCouponsListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECTaskDetailCouponsListViewModel::loadDatas(bool, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // A new ticket makes the earlier ones stale, so of two overlapping loads just the later one
    // can change the list.
    const QNLatestRequest::Ticket generation = m_requests.next();
    // Guards the callbacks against the view model being destroyed while the request is under way.
    QPointer<ECTaskDetailCouponsListViewModel> self(this);
    ECService::postWithLumexorUrl(
        kTaskCouponsApi, requestVCName(), {{QStringLiteral("mainTaskId"), mainTaskId}},
        [self, generation, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // All coupons come as one array, each with its template, name and count.
            static const QNModelShape::Needs needs{
                {QStringLiteral("cardTemplateId"), QStringLiteral("name"), QStringLiteral("number")},
                {QStringLiteral("cardTemplateId"), QStringLiteral("number"), QStringLiteral("type")},
                {}};
            // Checked before mapping, so an unreadable answer leaves the present coupons in place
            // and ends in errorBlock.
            if (!QNModelShape::readableList<ECTaskDetailCouponsModel>(response.data, needs))
                return taskListMalformed(kTaskCouponsMalformed, errorBlock);
            QList<QNBaseModelPtr> rows;
            for (const ECTaskDetailCouponsModel &coupon :
                 QNModelMapper::mapList<ECTaskDetailCouponsModel>(response.data.toArray()))
                rows.append(std::make_shared<ECTaskDetailCouponsModel>(coupon));
            self->setDataList(rows);
            if (completeBlock)
                completeBlock(false);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

std::shared_ptr<ECTaskDetailCouponsModel> ECTaskDetailCouponsListViewModel::couponAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // The cast is unchecked and relies on loadDatas storing nothing but coupons in this list.
    return std::static_pointer_cast<ECTaskDetailCouponsModel>(dataList().at(row));
}

ECTaskDetailCustomerListViewModel::ECTaskDetailCustomerListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECTaskDetailCustomerListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("mainTaskId"), mainTaskId);
    QPointer<ECTaskDetailCustomerListViewModel> self(this);
    ECService::postWithLumexorUrl(
        kTaskCustomersApi, requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // A customer is a name and an id; the total says whether more pages follow. The name
            // is the customer's own and is shown as written.
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList"), QStringLiteral("totalCount"), QStringLiteral("pageList.nickname"),
                 QStringLiteral("pageList.wid")},
                {QStringLiteral("totalCount"), QStringLiteral("pageList.wid")},
                {}};
            if (!QNModelShape::readable<ECTaskDetailCustomerModel>(response.data, needs))
                return taskListMalformed(kTaskCustomersMalformed, errorBlock);
            const auto page = QNModelMapper::map<ECTaskDetailCustomerModel>(response.data.toObject());
            // Old rows go only now, with a readable answer in hand, so a refresh that fails keeps
            // them. Without the clear, a refresh would append the first page below the rows
            // already loaded.
            if (isHeader)
                self->dataList().clear();
            for (const ECTaskDetailCustomerInfoModel &customer : page.pageList)
                self->dataList().append(std::make_shared<ECTaskDetailCustomerInfoModel>(customer));
            // A further page that brings nothing ends the paging whatever the count says, or
            // the footer would ask for the same empty page for ever.
            const bool more = self->dataList().size() < page.totalCount && (isHeader || !page.pageList.isEmpty());
            // With a totalCount of 25, the answer that brings the rows to 20 reports more and the
            // one that reaches 25 does not. On a refresh the count alone decides.
            if (completeBlock)
                completeBlock(more);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            // The rows stay as they were, so a further page that fails loses nothing already
            // loaded.
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

std::shared_ptr<ECTaskDetailCustomerInfoModel> ECTaskDetailCustomerListViewModel::customerAt(qsizetype row) const
{
    // A row outside the list gives null, so callers must test the result; a refresh can leave
    // fewer rows than before.
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECTaskDetailCustomerInfoModel>(dataList().at(row));
}
