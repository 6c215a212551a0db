/*
 * Loads a customer's visits page by page into the shared row list and, on request, the steps of
 * one visit, which are handed to the caller and not stored. The helpers at the top decide whether
 * an answer can be used, since the JSON conversions after them would quietly turn wrong kinds into
 * empty values. Visits and steps each have their own ticket counter, so opening a visit does not
 * cancel a page being loaded. A reply that is outdated, or that outlives this object, is dropped
 * without calling a block.
 */
#include "ECCustomerDetailBehaviorRecordViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
// What the user reads when an answer holds no readable visits or steps.
QString behaviorRecordUnreadable()
{
    return QStringLiteral("行为记录数据异常，请稍后重试");
}

// A page of visits holds its visits or at least their count (an answer with neither is no page),
// each visit its start, its stamps numbers. A count of another kind only ends the paging.
bool behaviorPageReadable(const QJsonValue &data)
{
    // Built once and shared by all calls; the start stamp is the only field a visit cannot lack.
    static const QNModelShape::Needs visit{
        {QStringLiteral("startTime")},
        {QStringLiteral("startTime"), QStringLiteral("endTime"), QStringLiteral("keepingTime")},
        {}};
    if (!data.isObject())
        return false;
    const QJsonObject object = data.toObject();
    const QJsonValue rows = object.value(QStringLiteral("pageList"));
    // An object with just a "totalCount" of 0 passes as an empty page, while an empty object is
    // refused.
    if (rows.isUndefined() || rows.isNull())
        return object.contains(QStringLiteral("totalCount"));
    // Both tests must hold: the rows have to suit the visit model and also meet the needs listed
    // above.
    return QNModelShape::readableRows<ECCustomerDetailBehaviorRecordModel>(data, QStringLiteral("pageList"))
           && QNModelShape::rowsMeet(rows, visit);
}

// A visit's steps: a record (no "data" is no answer), its steps, where there, each with its stamp.
bool behaviorStepsReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs step{{QStringLiteral("timestamp")}, {QStringLiteral("timestamp")}, {}};
    if (!data.isObject())
        return false;
    const QJsonValue rows = data.toObject().value(QStringLiteral("records"));
    // Unlike a page of visits, a record without steps needs no count beside it: an empty object is
    // readable and leads to an empty list.
    if (rows.isUndefined() || rows.isNull())
        return true;
    return QNModelShape::rowsFit(rows, ECCustomerDetailBehaviorRecordItemDetailModel::staticMetaObject)
           && QNModelShape::rowsMeet(rows, step);
}
} // namespace

ECCustomerDetailBehaviorRecordViewModel::ECCustomerDetailBehaviorRecordViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECCustomerDetailBehaviorRecordViewModel::~ECCustomerDetailBehaviorRecordViewModel() = default;

ECCustomerDetailBehaviorRecordRow ECCustomerDetailBehaviorRecordViewModel::rowAt(qsizetype index) const
{
    // Covers a view asking for a row after a refresh has shortened the list; the answer is then
    // null.
    if (index < 0 || index >= dataList().size())
        return nullptr;
    // Unchecked cast, valid because loadDatas fills dataList with this row type alone.
    return std::static_pointer_cast<ECCustomerDetailBehaviorRecordModel>(dataList().at(index));
}

void ECCustomerDetailBehaviorRecordViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock,
                                                       ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    // An id of 0 means no customer is set, and the parameter is then left out instead of being
    // sent as 0.
    if (customerWid != 0)
        params.insert(QStringLiteral("customerWid"), customerWid);
    const QNLatestRequest::Ticket generation = m_listRequests.next();
    QPointer<ECCustomerDetailBehaviorRecordViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            // A refresh overtaken by a later request must not replace newer rows.
            if (!self || !generation.isLatest())
                return;
            const QJsonValue dataValue = response.data;
            // Harmless before the check: a value that is not an object just gives an empty one
            // here, and the check below looks at the raw value.
            const QJsonObject data = dataValue.toObject();
            if (!behaviorPageReadable(dataValue)) {
                QNSVP::showSVPWithType(1, behaviorRecordUnreadable(), 2, true, nullptr);
                self->noteUnreadableAnswer();
                // The rows loaded earlier are still in place at this point, because nothing has
                // been cleared yet.
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto visits = QNModelMapper::mapList<ECCustomerDetailBehaviorRecordModel>(
                data.value(QStringLiteral("pageList")).toArray());
            // Only a first page empties the list, and only once its own visits have been read.
            if (isHeader)
                self->dataList().clear();
            for (const ECCustomerDetailBehaviorRecordModel &visit : visits)
                self->dataList().append(std::make_shared<ECCustomerDetailBehaviorRecordModel>(visit));
            // Without a count there is nothing to page on to; a count sent as text still counts.
            QVariant count = qint64(0);
            QNModelMapper::convert(data.value(QStringLiteral("totalCount")), QMetaType::fromType<qint64>(), count);
            const qint64 totalCount = count.toLongLong();
            // Passes the total held after this page: with 20 rows loaded before and 15 new ones,
            // 35 is set against the count.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), totalCount));
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            // The failure is recorded before the error block runs, in the same order as for an
            // unreadable answer.
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

void ECCustomerDetailBehaviorRecordViewModel::queryBehaviorRecordDetailWithSessionid(const QString &sessionid,
                                                                                   DetailBlock completeBlock)
{
    // Here the customer id is sent even when it is 0, unlike in the list request.
    QVariantMap params{{QStringLiteral("customerWid"), customerWid}};
    if (!sessionid.isEmpty())
        params.insert(QStringLiteral("sessionId"), sessionid);
    // Tapping a second visit before the first has answered outdates the first ticket, so the steps
    // of the wrong visit are not delivered.
    const QNLatestRequest::Ticket generation = m_detailRequests.next();
    QPointer<ECCustomerDetailBehaviorRecordViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(DetailApi), requestVCName(), params,
        [self, generation, completeBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            if (!behaviorStepsReadable(response.data)) {
                QNSVP::showSVPWithType(1, behaviorRecordUnreadable(), 2, true, nullptr);
                // No value means the steps could not be had; an empty list means the visit has
                // none. Callers have to tell the two apart.
                if (completeBlock)
                    completeBlock(std::nullopt);
                return;
            }
            const auto lines = QNModelMapper::mapList<ECCustomerDetailBehaviorRecordItemDetailModel>(
                data.value(QStringLiteral("records")).toArray());
            // An empty record is still a success: the user gets a notice and the block below still
            // receives the empty list.
            if (lines.isEmpty())
                QNSVP::showSVPWithType(1, QStringLiteral("无详情信息"), 2, true, nullptr);
            if (completeBlock)
                completeBlock(lines);
        },
        [self, generation, completeBlock](const QNResponse &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            // A network failure reaches the caller just as an unreadable answer does, but no
            // message is shown from here.
            if (completeBlock)
                completeBlock(std::nullopt);
        });
}

#include "moc_ECCustomerDetailBehaviorRecordViewModel.cpp"
