/*
 * Requests pages of trades or goods and turns the answers into rows held in the shared dataList.
 * performanceType selects the endpoint, the expected row shape and the record type, so it has to
 * agree with the rows held. loadDatas builds the request from the current filters and row count,
 * and applyPage checks the answer before changing anything. tradeAt and goodAt then hand the rows
 * back in their concrete type.
 */
#include "ECPerformanceOrderListViewModel.h"

#include "AMUserInfoModel.h"
#include "ECPerformancePageAnswer.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
const QString kPolBroken = QStringLiteral("业绩明细数据异常，请稍后重试");
} // namespace

// Without a signed-in user the id becomes null, and requestParams then omits "guiderWid". The user
// is looked up at this call only, so a later change of user needs another call.
void ECPerformanceOrderListViewModel::setGuiderWid(const QString &wid)
{
    // Only an absent guide means the signed-in user; an empty id goes out as it is.
    if (!wid.isNull()) {
        m_guiderWid = wid;
        return;
    }
    const std::optional<AMUserInfoModel> user = AMUserInfoModel::userInfo();
    m_guiderWid = user ? user->wid : QString();
}

QVariantMap ECPerformanceOrderListViewModel::requestParams(bool isHeader) const
{
    QVariantMap query;
    if (!searchValue.isNull())
        query.insert(QStringLiteral("searchValue"), searchValue);
    // "tradeType" is sent for trades only, with the fixed value 0.
    if (performanceType == 0)
        query.insert(QStringLiteral("tradeType"), 0);
    if (!m_guiderWid.isNull())
        query.insert(QStringLiteral("guiderWid"), m_guiderWid);
    // The key "performanceType" carries the chosen category, not the member performanceType, which
    // is the list mode. It is sent even when no category is chosen, as 0.
    query.insert(QStringLiteral("performanceType"), categoryCode);
    if (orderSourceCode != -1)
        query.insert(QStringLiteral("orderSource"), orderSourceCode);
    // The page index is derived from the rows already held, so rows added or removed elsewhere
    // would shift the next page requested.
    return {{QStringLiteral("pageSize"), kPageSize},
            {QStringLiteral("pageIndex"), pageIndexAfter(isHeader, dataList().size())},
            {QStringLiteral("queryParameter"), query}};
}

void ECPerformanceOrderListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Each call draws a new ticket, which goes to both the success and the failure handler to tell
    // this request from later ones.
    const QNLatestRequest::Ticket ticket = m_requests.next();
    // Becomes null if the view model is destroyed before the answer arrives, where a raw pointer
    // would dangle.
    QPointer<ECPerformanceOrderListViewModel> self(this);
    const QString api = QString::fromLatin1(performanceType == 0 ? TradeListApi : CommissionGoodsApi);
    ECService::postWithLumexorUrl(
        api, requestVCName(), requestParams(isHeader),
        ECPerformancePageAnswer::success(
            self.data(), ticket, kPolBroken,
            [self, isHeader](const QJsonValue &data, bool *more) { return self->applyPage(data, isHeader, more); },
            completeBlock, errorBlock),
        ECPerformancePageAnswer::failure(self.data(), ticket, errorBlock));
}

// All checks come before the first change, so a rejected answer leaves the rows, the filter
// options and *haveMore as they were.
bool ECPerformanceOrderListViewModel::applyPage(const QJsonValue &data, bool isHeader, bool *haveMore)
{
    if (!data.isObject())
        return false;
    const QJsonObject object = data.toObject();
    const QJsonValue pagination = object.value(QStringLiteral("paginationData"));
    if (!pagination.isObject())
        return false;
    // Rows of another kind are no page of orders or goods; no rows is an empty page.
    static const QNModelShape::Needs pageNeeds{{}, {QStringLiteral("totalCount")}, {}};
    const QJsonValue rows = pagination.toObject().value(QStringLiteral("pageList"));
    const QMetaObject &row =
        performanceType == 0 ? ECPerformanceOrderListModel::staticMetaObject : ECPerformanceGoodModel::staticMetaObject;
    if (!QNModelShape::meets(pagination.toObject(), pageNeeds)
        || (!rows.isUndefined() && !rows.isNull() && !QNModelShape::rowsFit(rows, row)))
        return false;
    // Only a refresh empties the list; a next page is appended to what is there.
    if (isHeader)
        dataList().clear();
    // Options once held stay: the user's marks must survive reloads.
    if (!filterModel.hasOptions())
        filterModel = ECPerformanceOrderFilterModel::modelWithJson(object);
    const QJsonObject page = pagination.toObject();
    // Going through text lets the count be parsed the same way whatever form it is sent in; text
    // that is no integer gives 0.
    const qint64 total = QNModelMapper::textOf(page.value(QStringLiteral("totalCount"))).toLongLong();
    // A missing or null "pageList" converts to an empty array, so the loop adds nothing.
    for (const QJsonValue &record : page.value(QStringLiteral("pageList")).toArray()) {
        if (!record.isObject())
            continue;
        if (performanceType == 0)
            dataList().append(ECPerformanceOrderListModel::modelWithJson(record));
        else
            dataList().append(ECPerformanceGoodModel::modelWithJson(record));
    }
    // Compares all rows held after appending, not just this page: with a total of 25, a first page
    // of 10 passes 10 and 25, the next one 20 and 25.
    if (haveMore)
        *haveMore = hasMorePages(dataList().size(), total);
    return true;
}

// The cast is unchecked and relies on the mode test before it, so the rows must be cleared
// whenever performanceType changes.
ECPerformanceOrderListModelPtr ECPerformanceOrderListViewModel::tradeAt(int section) const
{
    if (performanceType != 0 || section < 0 || section >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECPerformanceOrderListModel>(dataList().at(section));
}

// Any mode other than 0 counts as goods, matching the choice made in loadDatas and applyPage.
ECPerformanceGoodModelPtr ECPerformanceOrderListViewModel::goodAt(int section) const
{
    if (performanceType == 0 || section < 0 || section >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECPerformanceGoodModel>(dataList().at(section));
}

#include "moc_ECPerformanceOrderListViewModel.cpp"
