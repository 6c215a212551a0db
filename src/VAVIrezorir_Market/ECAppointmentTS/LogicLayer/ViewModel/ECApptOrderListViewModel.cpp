/*
 * Turns list answers into day groups and keeps those groups in step with later answers. A page
 * load takes its parameters from listParams, has the answer checked by aolvmPageReadable and
 * merges it in applyPage, which counts the orders and joins a day split across two pages. Reading
 * a single order again uses the same path and the same check, but ends in applyRefetch, which
 * finds the row afresh before changing it. loadTotalCount picks the next page, so it has to be
 * reset together with dataList.
 */
#include "ECApptOrderListViewModel.h"
#include "QNPermissionCodes.h"

#include "ECApptOrderListModel.h"
#include "ECApptOrderListDataInfo.h"
#include "ECApptOrderListSubDataInfo.h"
#include "ECService.h"
#include "QNJsonRead.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <cmath>

namespace {
const QString kAolvmStoreRight = QStringLiteral("zoDud#work.reservations");
const QString kAolvmGuideRight = QStringLiteral("zoDud#work.appointmentguider");
const QString kAolvmUnreadable = QStringLiteral("预约单数据有误，请稍后重试");

// A page is its days, each day its date (the section it heads, and the one a next page goes on
// with) and its orders, each order the one it is (its id, which its detail and handling act on);
// the counts numbers. A date in markup is no day (it would head its orders as 1970-01-01). A page
// without days is no orders.
bool aolvmPageReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList.date"), QStringLiteral("pageList.reserveOrderList.reserveOrderId")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.count"),
         QStringLiteral("pageList.reserveOrderList.reserveOrderId"), QStringLiteral("pageList.reserveOrderList.status"),
         QStringLiteral("pageList.reserveOrderList.consumeAmount")},
        {QStringLiteral("pageList.date")}};
    // The object test matters because toObject() on any other value gives an empty object, whose
    // absent pageList would look like a readable page without orders.
    if (!data.isObject() || !QNModelShape::fits<ECApptOrderListModel>(data) || !QNModelShape::meets(data.toObject(), needs))
        return false;
    const QJsonValue days = data.toObject().value(QStringLiteral("pageList"));
    if (QNJsonRead::absent(days))
        return true;
    if (!QNModelShape::rowsFit(days, ECApptOrderListDataInfo::staticMetaObject))
        return false;
    for (const QJsonValue &day : days.toArray()) {
        const QJsonValue orders = day.toObject().value(QStringLiteral("reserveOrderList"));
        // A day may come without an order list, but one misshapen order in one day rejects the
        // whole page, so a page is applied entirely or not at all.
        if (!QNJsonRead::absent(orders) && !QNModelShape::rowsFit(orders, ECApptOrderListSubDataInfo::staticMetaObject))
            return false;
    }
    return true;
}
} // namespace

ECApptOrderListViewModel::ECApptOrderListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QString ECApptOrderListViewModel::permiss()
{
    // When decryptStrForKey yields no value, an empty string is parsed in its place. The store
    // right is tested first, so a user holding both rights gets "store".
    const QNPermissionCodes::Granted rights(QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString()));
    if (rights.holds(kAolvmStoreRight))
        return QStringLiteral("store");
    if (rights.holds(kAolvmGuideRight))
        return QStringLiteral("guide");
    return QString(QLatin1String(""));
}

qint64 ECApptOrderListViewModel::getPageIndexWithIsHeader(bool isHeader) const
{
    // The count handed over is of orders: 20 orders loaded under 3 days count as 20 here, not as
    // 3.
    return pageIndexAfter(isHeader, loadTotalCount, kPageSize);
}

QVariantMap ECApptOrderListViewModel::listParams(bool isHeader) const
{
    QVariantMap params;
    // A search sends the phone in place of the status, so its result is not tied to one tab.
    if (type == kSearchType)
        params.insert(QStringLiteral("userPhone"), searchStr);
    else
        params.insert(QStringLiteral("status"), status);
    params.insert(QStringLiteral("reserveId"), reserveId);
    params.insert(QStringLiteral("rangeReserveTimeId"), rangeReserveTimeId);
    params.insert(QStringLiteral("pageSize"), kPageSize);
    params.insert(QStringLiteral("pageIndex"), getPageIndexWithIsHeader(isHeader));
    // The test is for null, not for empty: a sort that was set to an empty string is still sent,
    // and one that was not picked leaves the key out.
    if (!appReserveSort.isNull())
        params.insert(QStringLiteral("appReserveSort"), appReserveSort);
    params.insert(QStringLiteral("permiss"), permiss());
    return params;
}

void ECApptOrderListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Returns before a ticket is taken, so this call does not outdate a list request still under
    // way.
    if (type == kSearchType && searchStr.isEmpty()) {
        if (errorBlock)
            errorBlock();
        return;
    }
    // Taking a ticket outdates the earlier ones. If a refresh starts while the next page is still
    // loading, that page's answer is dropped when it comes and neither of its blocks is called;
    // otherwise its rows would land in the refreshed list.
    const QNLatestRequest::Ticket generation = m_listRequests.next();
    QPointer<ECApptOrderListViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(ListPath), requestVCName(), listParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const QNResponse &response) {
            if (!self || !generation.isLatest())
                return;
            // An unreadable answer stops before applyPage, so the groups and both counts stay as
            // they were.
            if (!aolvmPageReadable(response.data)) {
                QNSVP::showSVPWithType(2, kAolvmUnreadable, 2, true, {});
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            self->applyPage(isHeader, response.data, completeBlock);
        },
        [self, generation, errorBlock](const QNResponse &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

void ECApptOrderListViewModel::applyPage(bool isHeader, const QJsonValue &data, const CompleteBlock &completeBlock)
{
    const ECApptOrderListModelPtr page = ECApptOrderListModel::modelWithJson(data);
    allTotalCount = page->totalCount;
    // Clearing waits until here, when a readable answer is at hand, so a refresh that fails leaves
    // the old groups in place. The count and the groups go together, since the next page number
    // comes from the count.
    if (isHeader) {
        loadTotalCount = 0;
        dataList().clear();
    }
    // Counted before the merge below takes the first group out of the local list. Example: the
    // last held day has 4 loaded orders, and the page brings 3 more of that day and 7 of the next.
    // The held group grows to 7, one group is appended, and the count rises by all 10.
    loadTotalCount += page->rowCount();
    // A page that starts on the last day held continues that day: its rows join the held group,
    // whose count stays the server's count for the day.
    QList<ECApptOrderListDataInfoPtr> groups = page->pageList;
    // After a refresh dataList is empty, so nothing is joined. Only the first group can continue a
    // held day, and only if its date equals that of the last group held.
    if (!groups.isEmpty() && !dataList().isEmpty()) {
        const ECApptOrderListDataInfoPtr last = groupAt(groupCount() - 1);
        if (last && last->date == groups.first()->date) {
            last->reserveOrderList.append(groups.first()->reserveOrderList);
            groups.removeFirst();
        }
    }
    for (const ECApptOrderListDataInfoPtr &group : groups)
        dataList().append(group);
    // True asks for more pages: 20 loaded of 35 gives true, 35 of 35 gives false.
    if (completeBlock)
        completeBlock(loadTotalCount < allTotalCount);
}

void ECApptOrderListViewModel::operateFinishDisposeListModelWithReserveOrderId(qint64 reserveOrderId,
                                                                             const QNIndexPath &indexPath,
                                                                             DisposeBlock disposeBlock,
                                                                             MessageBlock errorBlock)
{
    // The query names the order and carries no status, as the order may have changed its status by
    // being handled; applyRefetch compares the two.
    QVariantMap params{{QStringLiteral("reserveOrderId"), reserveOrderId},
                       {QStringLiteral("pageIndex"), 1},
                       {QStringLiteral("pageSize"), kPageSize},
                       {QStringLiteral("permiss"), permiss()}};
    if (!appReserveSort.isNull())
        params.insert(QStringLiteral("appReserveSort"), appReserveSort);
    QPointer<ECApptOrderListViewModel> self(this);
    // No ticket is taken, so a list load started meanwhile does not drop this answer.
    ECService::postWithUrl(
        QString::fromLatin1(ListPath), requestVCName(), params,
        [self, reserveOrderId, indexPath, disposeBlock, errorBlock](const QNResponse &response) {
            if (!self)
                return;
            // An order the answer does not hold readably is not one that left the tab: the row stays.
            if (!aolvmPageReadable(response.data)) {
                QNSVP::showSVPWithType(2, kAolvmUnreadable, 2, true, {});
                if (errorBlock)
                    errorBlock(kAolvmUnreadable);
                return;
            }
            self->applyRefetch(reserveOrderId, indexPath, response.data, disposeBlock);
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

void ECApptOrderListViewModel::applyRefetch(qint64 reserveOrderId, const QNIndexPath &hint, const QJsonValue &data,
                                            const DisposeBlock &disposeBlock)
{
    // The list may have been reloaded or paged since the page asked: the row is the one holding
    // this order now, wherever it is.
    std::optional<QNIndexPath> where;
    // The hinted position saves a search through all groups, but it counts only if it still holds
    // this order. rowAt gives null for a position that no longer exists.
    if (const ECApptOrderListSubDataInfoPtr atHint = rowAt(hint); atHint && atHint->reserveOrderId == reserveOrderId)
        where = hint;
    else
        where = indexPathOfReserveOrderId(reserveOrderId);
    if (!where)
        return;
    const ECApptOrderListDataInfoPtr group = groupAt(where->section);
    const ECApptOrderListSubDataInfoPtr held = rowAt(*where);
    const ECApptOrderListSubDataInfoPtr fresh = ECApptOrderListModel::modelWithJson(data)->firstRow();
    // An answer without a first row, with another order first, or with a changed status falls
    // through to the removal below.
    if (fresh && fresh->reserveOrderId == reserveOrderId && fresh->status == held->status) {
        group->reserveOrderList[where->row] = fresh;
        if (disposeBlock)
            disposeBlock(RowReplaced);
        return;
    }
    // The only row takes its group along, so no day heading stays without orders. The sections
    // after it move up by one, which makes index paths taken earlier point elsewhere.
    if (group->reserveOrderList.size() == 1) {
        dataList().removeAt(where->section);
        if (disposeBlock)
            disposeBlock(GroupRemoved);
        return;
    }
    QList<ECApptOrderListSubDataInfoPtr> rows = group->reserveOrderList;
    rows.removeAt(where->row);
    group->reserveOrderList = rows;
    // Lowered by one rather than set to the number of rows, since count is the server's figure for
    // the day and may exceed what is loaded: 12 with 10 rows held becomes 11, not 9.
    group->count -= 1;
    if (disposeBlock)
        disposeBlock(RowRemoved);
}

ECApptOrderListDataInfoPtr ECApptOrderListViewModel::groupAt(int section) const
{
    if (section < 0 || section >= dataList().size())
        return nullptr;
    // dataList holds only day groups.
    return std::static_pointer_cast<ECApptOrderListDataInfo>(dataList().at(section));
}

// Null for a section or a row out of range, so callers can pass a stale position and test the
// result.
ECApptOrderListSubDataInfoPtr ECApptOrderListViewModel::rowAt(const QNIndexPath &indexPath) const
{
    const ECApptOrderListDataInfoPtr group = groupAt(indexPath.section);
    if (!group || indexPath.row < 0 || indexPath.row >= group->reserveOrderList.size())
        return nullptr;
    return group->reserveOrderList.at(indexPath.row);
}

std::optional<QNIndexPath> ECApptOrderListViewModel::indexPathOfReserveOrderId(qint64 reserveOrderId) const
{
    // Walks the groups in display order and returns the first match. Groups and rows are used
    // without a null test, so dataList must hold no null entries.
    for (int section = 0; section < groupCount(); ++section) {
        const ECApptOrderListDataInfoPtr group = groupAt(section);
        for (int row = 0; row < group->reserveOrderList.size(); ++row) {
            if (group->reserveOrderList.at(row)->reserveOrderId == reserveOrderId)
                return QNIndexPath{section, row};
        }
    }
    return std::nullopt;
}

#include "moc_ECApptOrderListViewModel.cpp"
