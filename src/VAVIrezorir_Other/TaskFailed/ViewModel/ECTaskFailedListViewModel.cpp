/*
 * Loads the pages of failed sends into the base class's dataList() and sends batch resends. A list
 * answer passes through a ticket check, then a shape check, and only then replaces or extends the
 * rows and reports whether more remain. The resend path is separate: it takes no ticket, leaves
 * the rows alone and hands the repeated failures to its caller. Callbacks hold a QPointer, so an
 * answer arriving after this object is gone does nothing.
 */
#include "ECTaskFailedListViewModel.h"

#include "ECService.h"
#include "ECTaskReplyShape.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QPointer>

namespace {
const QString kTaskFailedListApi = QStringLiteral("VAVIrezorir.commonTask.queryCouponTaskFailDetaiList");
const QString kTaskRetrySendApi = QStringLiteral("VAVIrezorir.commonTask.batchRetrySendCoupon");

const QString kTaskFailedMalformed = QStringLiteral("发送失败明细数据异常，请稍后重试");

void taskFailedMalformed()
{
    QNSVP::showSVPWithType(1, kTaskFailedMalformed, 2, true, nullptr);
}
} // namespace

ECTaskFailedListViewModel::ECTaskFailedListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

// The task id is sent every time; the customer and the filters only when set. With issueWid 0 and
// no filters, the map holds the paging values and mainTaskId alone.
QVariantMap ECTaskFailedListViewModel::listParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("mainTaskId"), mainTaskId);
    if (issueWid != 0)
        params.insert(QStringLiteral("issueWid"), issueWid);
    if (!filterList.isEmpty())
        params.insert(QStringLiteral("filterList"), filterList);
    return params;
}

void ECTaskFailedListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Taking a ticket makes earlier ones stale. If a refresh starts while a further page is
    // loading, that page's rows are dropped instead of being appended to the refreshed list. A
    // stale answer calls neither block.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECTaskFailedListViewModel> self(this);
    ECService::postWithLumexorUrl(
        kTaskFailedListApi, requestVCName(), listParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // A row is a customer's failed send, its ids and figures numbers; the texts (the
            // customer, the coupon, the reason) are shown as written. The total drives the paging.
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList"), QStringLiteral("totalCount"), QStringLiteral("pageList.wid")},
                {QStringLiteral("totalCount"), QStringLiteral("pageList.mainId"), QStringLiteral("pageList.wid"),
                 QStringLiteral("pageList.status"), QStringLiteral("pageList.supportResend"),
                 QStringLiteral("pageList.createTime")},
                {}};
            // Checked before anything is changed, so an unreadable answer leaves the rows and the
            // total as they were, and the user sees the message.
            if (!QNModelShape::readable<ECTaskFailedInfoModel>(response.data, needs)) {
                taskFailedMalformed();
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto page = QNModelMapper::map<ECTaskFailedInfoModel>(response.data.toObject());
            self->m_totalCount = page.totalCount;
            // Cleared only now, not when the request starts, so a failed refresh keeps the old
            // rows on show.
            if (isHeader)
                self->dataList().clear();
            // Each row gets its own shared object, so a change made through itemAt() is seen by
            // the other holders of that row. The casts in itemAt() rely on dataList() holding only
            // this type.
            for (const ECTaskFailedItemInfoModel &row : page.pageList)
                self->dataList().append(std::make_shared<ECTaskFailedItemInfoModel>(row));
            // Compared unsigned, as the count is never negative; an empty further page ends
            // the paging so the footer does not ask for it again and again.
            const bool more = quint64(self->dataList().size()) < quint64(page.totalCount)
                              && (isHeader || !page.pageList.isEmpty());
            // With 23 in total and pages of ten, the list reaches 10, 20 and 23, giving true, true
            // and false. If the third page came back empty at 20, the answer would also be false.
            if (completeBlock)
                completeBlock(more);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

std::shared_ptr<ECTaskFailedItemInfoModel> ECTaskFailedListViewModel::itemAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECTaskFailedItemInfoModel>(dataList().at(row));
}

// Scans from the front, so the first match wins if an id occurs twice. An id still finds its row
// after a reload, where a remembered index may point to another one.
std::shared_ptr<ECTaskFailedItemInfoModel> ECTaskFailedListViewModel::itemWithId(qint64 subTaskId,
                                                                                 qsizetype *row) const
{
    for (qsizetype i = 0; i < dataList().size(); ++i) {
        auto item = itemAt(i);
        if (item && item->subTaskId == subTaskId) {
            if (row)
                *row = i;
            return item;
        }
    }
    if (row)
        *row = -1;
    return nullptr;
}

void ECTaskFailedListViewModel::requestRetrySendCouponWithCouponIdList(const QList<qint64> &couponIdList,
                                                                       RetrySuccessBlock successBlock,
                                                                       RetryErrorBlock errorBlock)
{
    QVariantList ids;
    for (qint64 id : couponIdList)
        ids.append(id);
    QPointer<ECTaskFailedListViewModel> self(this);
    // Sent even for an empty id list; callers that want no request then must check first. The
    // rows' isRepeat flags are not updated here.
    ECService::postWithLumexorUrl(
        kTaskRetrySendApi, requestVCName(), {{QStringLiteral("ids"), ids}},
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // No data at all means nothing failed again; data of another kind cannot be read,
            // and reading it as "all sent" would report a failure as a success.
            const bool noData = response.data.isNull() || response.data.isUndefined();
            if (!noData && (!ECTaskReplyShape::isObjectWithLists(response.data, {QStringLiteral("failureCouponList")})
                            || !QNModelShape::fits<ECTaskResendFiltedTaskModel>(response.data))) {
                QNSVP::showSVPWithType(1, ECTaskReplyShape::malformedMessage(), 2, true, nullptr);
                if (errorBlock)
                    errorBlock();
                return;
            }
            // With no data, toObject() gives an empty object, so the success block receives an
            // empty list, the sign that nothing failed again.
            const auto model = QNModelMapper::map<ECTaskResendFiltedTaskModel>(response.data.toObject());
            if (successBlock)
                successBlock(model.failureCouponList);
        },
        [self, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            // No message is shown here; the caller's block only learns that the request failed,
            // not why.
            if (self && errorBlock)
                errorBlock();
        });
}

#include "moc_ECTaskFailedListViewModel.cpp"
