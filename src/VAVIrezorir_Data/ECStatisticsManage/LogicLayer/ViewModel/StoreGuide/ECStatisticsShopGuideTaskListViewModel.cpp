/*
 * Loads a store's guides page by page into the dataList of the base class. requestParams works out
 * the page to ask for from the number of rows already held, and applyPage checks the answer before
 * it clears or appends anything. A header load starts the list over, while any other load adds to
 * its end. Both outcomes go through ECPerformancePageAnswer with the ticket of the request.
 */
#include "ECStatisticsShopGuideTaskListViewModel.h"

#include "ECPerformancePageAnswer.h"
#include "ECService.h"
#include "ECShopGuideTaskStatistisViewModel.h"
#include "ECStatisticsGuidePeriodParams.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QVariantList>

namespace {
const QString kStlBroken = QStringLiteral("导购任务数据有误，请稍后重试");
} // namespace

ECStatisticsShopGuideTaskListViewModel::ECStatisticsShopGuideTaskListViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

int ECStatisticsShopGuideTaskListViewModel::numberOfRowsInSection(int) const
{
    // The heading row is counted even with no guides, so an empty list gives 1.
    return int(dataList().size()) + 1;
}

ECShoppGuideTaskListModelPtr ECStatisticsShopGuideTaskListViewModel::guideAt(qsizetype index) const
{
    // The heading row makes the row count one larger than the guide count, so an index taken from
    // the last row can fall outside; that gives null.
    if (index < 0 || index >= dataList().size())
        return nullptr;
    // The cast is not checked at run time. It holds as long as applyPage, which appends this one
    // model type, is what fills the list.
    return std::static_pointer_cast<ECShoppGuideTaskListModel>(dataList().at(index));
}

QVariantMap ECStatisticsShopGuideTaskListViewModel::requestParams(bool isHeader) const
{
    // Only an empty sort is replaced; other text goes to the server as it stands.
    const auto direction = [](const QString &sort) { return sort.isEmpty() ? QStringLiteral("ASC") : sort; };
    QVariantMap query;
    // The period goes into the nested queryParameter object, while the store, the paging and the
    // pid stay at the top level.
    ECStatisticsGuidePeriodParams::addPeriod(query, guideFiltrateModel, "startTime", "endTime");
    QVariantMap params{{QStringLiteral("pageSize"), kPageSize},
                       {QStringLiteral("pageIndex"), pageIndexAfter(isHeader, dataList().size())},
                       {QStringLiteral("storeId"), storeId},
                       {QStringLiteral("orderBy"),
                        QVariantList{QVariantMap{{QStringLiteral("field"), QStringLiteral("taskFinishNum")},
                                                 {QStringLiteral("sort"), direction(sortFinishNum)}},
                                     QVariantMap{{QStringLiteral("field"), QStringLiteral("finishRate")},
                                                 {QStringLiteral("sort"), direction(sortFinishRate)}}}},
                       {QStringLiteral("queryParameter"), query}};
    ECShopGuideTaskStatistisViewModel::insertPid(params);
    return params;
}

void ECStatisticsShopGuideTaskListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Two loads started before an answer comes ask for the same page, since the list has not grown
    // yet; the ticket keeps that page from being appended twice.
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECStatisticsShopGuideTaskListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(AssessGuideListApi), requestVCName(), requestParams(isHeader),
        ECPerformancePageAnswer::success(
            self.data(), ticket, kStlBroken,
            [self, isHeader](const QJsonValue &data, bool *more) { return self->applyPage(data, isHeader, more); },
            completeBlock, errorBlock),
        ECPerformancePageAnswer::failure(self.data(), ticket, errorBlock));
}

bool ECStatisticsShopGuideTaskListViewModel::applyPage(const QJsonValue &data, bool isHeader, bool *haveMore)
{
    // A page with its rows, each of the model's kinds and named, the texts a row shows plain; the guides
    // shown before stay for one that does not read.
    static const QNModelShape::Needs rowNeeds{
        {QStringLiteral("guideName")}, {}, {QStringLiteral("sort"), QStringLiteral("guideName")}};
    // Both checks cover the whole page before the list is touched, so one bad row cannot leave
    // half a page behind.
    if (!QNModelShape::readableRows<ECShoppGuideTaskListModel>(data, QStringLiteral("pageList"))
        || !QNModelShape::rowsMeet(data.toObject().value(QStringLiteral("pageList")), rowNeeds))
        return false;
    const QJsonObject object = data.toObject();
    // Clearing waits until the new page has passed, so a failed refresh does not empty the screen.
    if (isHeader)
        dataList().clear();
    for (const QJsonValue &row : object.value(QStringLiteral("pageList")).toArray()) {
        if (row.isObject())
            dataList().append(std::make_shared<ECShoppGuideTaskListModel>(
                QNModelMapper::map<ECShoppGuideTaskListModel>(row.toObject())));
    }
    // Text that is not a number counts as 0.
    const qint64 total = qint32(QNModelMapper::textOf(object.value(QStringLiteral("totalCount"))).toLongLong());
    // Compared after appending, so the size already includes this page.
    if (haveMore)
        *haveMore = hasMorePages(dataList().size(), total);
    return true;
}

#include "moc_ECStatisticsShopGuideTaskListViewModel.cpp"
