/*
 * Loads suits page by page into the shared row list and fetches the detail of one suit on request.
 * A page request takes its number from the rows already held and a ticket from m_requests; its
 * answer is checked for age, then for shape, and only then changes the rows and the total. Detail
 * requests carry no ticket and touch neither, so several may be under way and each one answers its
 * own caller. Answers arriving after this object is gone are dropped.
 */
#include "ECPromotionListViewModel.h"

#include "ECPromotionActivityModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <cmath>

ECPromotionListViewModel::ECPromotionListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

// The rows held decide the page, so there is no separate page counter to keep in step with the
// list.
qint64 ECPromotionListViewModel::pageNumForRefresh(bool isHeader) const
{
    return pageIndexAfter(isHeader, dataList().size(), pageSize);
}

void ECPromotionListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QVariantMap params{{QStringLiteral("pageNum"), pageNumForRefresh(isHeader)},
                             {QStringLiteral("pageSize"), pageSize}};
    // Taken before sending: a newer request makes this ticket old, so a slow next page cannot be
    // appended to a list refreshed meanwhile.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECPromotionListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), params,
        [self, isHeader, completeBlock, errorBlock, generation](const QNResponse &response) {
            // An outdated answer calls neither block; only the newest request's caller hears back.
            if (!self || !generation.isLatest())
                return;
            // A suit is opened by its id and counted by its goods; a page without its list is not
            // taken (an empty list would say there are no suits). A missing or null total counts
            // no running suits: the bar hides and no further page is asked for.
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList"), QStringLiteral("pageList.activityId"), QStringLiteral("pageList.goodsCount")},
                {QStringLiteral("totalCount"), QStringLiteral("pageList.activityId"), QStringLiteral("pageList.subActivityType"),
                 QStringLiteral("pageList.endTime"), QStringLiteral("pageList.goodsCount")},
                {QStringLiteral("pageList.name"), QStringLiteral("pageList.goodsList.title")}};
            // The check comes before any change, so on an unreadable page the code here leaves the
            // rows and the total as they were.
            if (!QNModelShape::readableRows<ECPromotionActivityModel>(response.data, QStringLiteral("pageList"), needs)) {
                QNSVP::showSVPWithType(2, QString::fromUtf8(UnreadableMessage), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const QJsonObject data = response.data.toObject();
            QList<QNBaseModelPtr> rows;
            // An entry that is not an object is skipped rather than mapped to an empty suit.
            for (const QJsonValue &row : data.value(QStringLiteral("pageList")).toArray()) {
                if (row.isObject())
                    rows.append(std::make_shared<ECPromotionActivityModel>(
                        QNModelMapper::map<ECPromotionActivityModel>(row.toObject())));
            }
            // The old rows go only once a readable page is in hand, so they stay during a refresh
            // and after a failed one.
            if (isHeader)
                self->dataList().clear();
            self->dataList().append(rows);
            // Reset first, so a missing or null total does not keep the previous answer's number.
            self->totalCount = 0;
            const QJsonValue total = data.value(QStringLiteral("totalCount"));
            // The total may come as a number or as text: 45 and "45" both give 45, and text that
            // is not a whole number gives 0.
            if (!total.isNull() && !total.isUndefined())
                self->totalCount = total.isString() ? total.toString().toLongLong() : qint64(total.toDouble());
            // Runs after the append and the new total, so the caller gets an answer that counts
            // this page.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), self->totalCount));
        },
        [self, errorBlock, generation](const QNResponse &, const PZNetworkError &error) {
            // An outdated failure is dropped too, or it would report an error for a list that a
            // newer request is still filling.
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

// A caller that asks twice may be answered twice, in either order, as nothing here drops the
// earlier answer.
void ECPromotionListViewModel::queryActivityDetailInfoWithId(
    qint64 activityId, qint64 customerWid, std::function<void(const ECPromotionSuitDetailModel &)> successBlock,
    ErrorBlock errorBlock)
{
    QVariantMap params{{QStringLiteral("activityId"), activityId}};
    if (customerWid > 0)
        params.insert(QStringLiteral("ecBizWid"), customerWid);
    QPointer<ECPromotionListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(DetailApi), requestVCName(), params,
        [self, successBlock, errorBlock](const QNResponse &response) {
            if (!self)
                return;
            // No detail, one of another kind, or groups without their ids: nothing may open with
            // a suit that cannot be bought as shown.
            static const QNModelShape::Needs needs{
                {QStringLiteral("groupInfoList.groupId")},
                {QStringLiteral("errorCode"), QStringLiteral("lowPrice"), QStringLiteral("lowSalePrice"),
                 QStringLiteral("mostSave"), QStringLiteral("groupInfoList.mustBuyNum")},
                {QStringLiteral("name"), QStringLiteral("ruleName"), QStringLiteral("discountDesc"),
                 QStringLiteral("groupInfoList.groupName")}};
            if (!QNModelShape::readable<ECPromotionSuitDetailModel>(response.data, needs)) {
                // Only an object that fails the check brings up this message; a null answer, for
                // example, goes to the error block without it.
                if (response.data.isObject())
                    QNSVP::showSVPWithType(2, QStringLiteral("套餐数据有误，请稍后重试"), 2, true, nullptr);
                if (errorBlock)
                    errorBlock();
                return;
            }
            // The detail is a temporary that lives only for this call, so a caller that needs it
            // later must copy it.
            if (successBlock)
                successBlock(QNModelMapper::map<ECPromotionSuitDetailModel>(response.data.toObject()));
        },
        [self, errorBlock](const QNResponse &, const PZNetworkError &) {
            // Shows no message itself; telling the user is left to the error block.
            if (self && errorBlock)
                errorBlock();
        });
}

#include "moc_ECPromotionListViewModel.cpp"
