/*
 * Runs one page request from post to stored rows. loadPage takes a ticket, hands the subclass's
 * post two completions, and on success checks the answer's shape before touching the list.
 * Accepted rows go through append into dataList, and the running count against totalCount decides
 * haveMore. An answer whose ticket is outdated, or that comes after the object is gone, ends
 * without calling either block.
 */
#include "ECOrderLogisticsPagedViewModel.h"

#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

namespace ECOrderLogisticsInternal {

ECOrderLogisticsPagedViewModel::ECOrderLogisticsPagedViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECOrderLogisticsPagedViewModel::~ECOrderLogisticsPagedViewModel() = default;

void ECOrderLogisticsPagedViewModel::loadPage(bool isHeader, const PagePost &post, const QString &listKey,
                                              const QString &formatError, const QMetaObject &row, AppendList append,
                                              CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECOrderLogisticsPagedViewModel> self(this);
    post(
        [self, generation, isHeader, listKey, formatError, &row, append, completeBlock,
         errorBlock](const PZNetworkResponseModel &response) {
            // append holds a bare this, so it may only run behind this check.
            if (!self || !generation.isLatest())
                return;
            static const QNModelShape::Needs pageNeeds{{}, {QStringLiteral("totalCount")}, {}};
            const QJsonObject page = response.data.toObject();
            const QJsonValue list = page.value(listKey);
            // A list that is absent or null counts as an empty page, but the page must still carry
            // totalCount.
            const bool noList = list.isNull() || list.isUndefined();
            if ((!noList && !QNModelShape::rowsFit(list, row)) || !QNModelShape::meets(page, pageNeeds)) {
                QNSVP::showSVPWithType(2, formatError, 2, true, nullptr);
                if (errorBlock)
                    errorBlock();
                return;
            }
            // The old list is cleared only once the new page has passed the checks, so a failed
            // refresh leaves the earlier rows and count in place.
            if (isHeader) {
                self->loadTotalCount = 0;
                self->dataList().clear();
            }
            self->loadTotalCount += qint32(append(list.toArray()));
            self->hasLoaded = true;
            // With a total of 23, pages of 10, 10 and 3 bring the count to 10, 20 and 23, and only
            // the last reports no more.
            const qint64 total = page.value(QStringLiteral("totalCount")).toVariant().toLongLong();
            self->haveMore = QNBaseViewModel::hasMorePages(self->loadTotalCount, total);
            if (completeBlock)
                completeBlock(self->haveMore);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock();
        });
}

} // namespace ECOrderLogisticsInternal

#include "moc_ECOrderLogisticsPagedViewModel.cpp"
