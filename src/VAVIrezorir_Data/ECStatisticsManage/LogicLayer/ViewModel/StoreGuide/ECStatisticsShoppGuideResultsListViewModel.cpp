/*
 * Loads the guides' performance ranking page by page and takes the store setting from the same
 * answer. loadDatas sends the period keys with the paging, and applyPage checks the page, updates
 * the setting and its two flags, then appends the rows in the order received. The flags therefore
 * follow the last page applied, and a page that fails the check changes neither the rows nor the
 * flags.
 */
#include "ECStatisticsShoppGuideResultsListViewModel.h"

#include "ECService.h"
#include "ECStatisticsGuidePeriodParams.h"
#include "ECPerformancePageAnswer.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
const QString kSrlBroken = QStringLiteral("导购业绩排行数据有误，请稍后重试");

// A page with its rows, each of the model's kinds and named, the texts a row shows plain.
bool ecSrlReadable(const QJsonValue &data)
{
    if (!data.isObject())
        return false;
    // The rows sit one level down, under paginationData, while the store setting is read from the
    // top level of the same answer.
    const QJsonValue pagination = data.toObject().value(QStringLiteral("paginationData"));
    static const QNModelShape::Needs rowNeeds{
        {QStringLiteral("name")},
        {},
        {QStringLiteral("name"), QStringLiteral("salesPerformanceAmount"), QStringLiteral("sellingProgramAmount"),
         QStringLiteral("deductAmount")}};
    return QNModelShape::readableRows<ECStatisticsShoppGuideResultsListModel>(pagination, QStringLiteral("pageList"))
           && QNModelShape::rowsMeet(pagination.toObject().value(QStringLiteral("pageList")), rowNeeds);
}
} // namespace

ECStatisticsShoppGuideResultsListViewModel::ECStatisticsShoppGuideResultsListViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECStatisticsShoppGuideResultsListViewModel::setShoppGuideType(quint64 type)
{
    // The flags are worked out only here, so the type has to change through this setter or they
    // would no longer match it.
    m_shoppGuideType = type;
    m_hasSalesTarget = type == 0 || type == 2;
    m_hasUnit = type == 0 || type == 1;
}

int ECStatisticsShoppGuideResultsListViewModel::numberOfRowsInSection(int, bool isShopper) const
{
    // With 20 guides this gives 21 rows for a shopper and 22 otherwise. The summary row is counted
    // whatever m_hasUnit says.
    return int(dataList().size()) + 1 + (isShopper ? 0 : 1);
}

ECStatisticsShoppGuideResultsListModelPtr ECStatisticsShoppGuideResultsListViewModel::guideAt(qsizetype index) const
{
    // Takes a guide's position in the list, not a table row; the header and summary rows have to
    // be subtracted first.
    if (index < 0 || index >= dataList().size())
        return nullptr;
    // Unchecked cast: the list must hold nothing but the model type that applyPage appends.
    return std::static_pointer_cast<ECStatisticsShoppGuideResultsListModel>(dataList().at(index));
}

void ECStatisticsShoppGuideResultsListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Here the period keys sit at the top level beside the paging keys, with the default beginDate
    // and endDate names.
    QVariantMap params = ECStatisticsGuidePeriodParams::performanceParams(guideFiltrateModel);
    params.insert(QStringLiteral("pageSize"), kPageSize);
    // The page follows from the rows held now, so it has to be worked out before the answer
    // changes the list.
    params.insert(QStringLiteral("pageIndex"), pageIndexAfter(isHeader, dataList().size()));
    // A refresh started while a further page is still loading makes that page stale, so its rows
    // cannot land in the refreshed list.
    const QNLatestRequest::Ticket ticket = m_requests.next();
    QPointer<ECStatisticsShoppGuideResultsListViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(PerformListPath), requestVCName(), params,
        ECPerformancePageAnswer::success(
            self.data(), ticket, kSrlBroken,
            [self, isHeader](const QJsonValue &data, bool *more) { return self->applyPage(data, isHeader, more); },
            completeBlock, errorBlock),
        ECPerformancePageAnswer::failure(self.data(), ticket, errorBlock));
}

bool ECStatisticsShoppGuideResultsListViewModel::applyPage(const QJsonValue &data, bool isHeader, bool *haveMore)
{
    // The ranking shown before stays for a page that does not read.
    if (!ecSrlReadable(data))
        return false;
    const QJsonObject object = data.toObject();
    // Only a header load drops the old rows; a further page keeps them and adds its own after
    // them.
    if (isHeader)
        dataList().clear();
    // No setting in the answer reads 0: target and commission; a negative one, read
    // unsigned, is none of the known settings: neither target nor commission.
    setShoppGuideType(quint64(QNModelMapper::textOf(object.value(QStringLiteral("shopGuideSetting"))).toLongLong()));
    const QJsonObject pagination = object.value(QStringLiteral("paginationData")).toObject();
    for (const QJsonValue &row : pagination.value(QStringLiteral("pageList")).toArray()) {
        if (row.isObject())
            dataList().append(std::make_shared<ECStatisticsShoppGuideResultsListModel>(
                QNModelMapper::map<ECStatisticsShoppGuideResultsListModel>(row.toObject())));
    }
    // The total counts the whole ranking, not this page, so it is compared with all rows held
    // after appending.
    const qint64 total = QNModelMapper::textOf(pagination.value(QStringLiteral("totalCount"))).toLongLong();
    if (haveMore)
        *haveMore = hasMorePages(dataList().size(), total);
    return true;
}

#include "moc_ECStatisticsShoppGuideResultsListViewModel.cpp"
