/*
 * Loads the hot-selling ranking page by page, along with the sort choices it can be ordered by.
 * queryGoodsSortListSuccess() fills the choices, sortIndex and sortType pick one, and loadDatas()
 * sends that pick with the page wanted. Both answers are checked in full before any state changes,
 * so a malformed one leaves the earlier choices and rows in place. The rows live in the base
 * class's dataList(), whose size also decides the next page to ask for.
 */
#include "ECGoodsGoodsHotSellViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECGoodsGoodsHotSellViewModel::ECGoodsGoodsHotSellViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECGoodsGoodsHotSellViewModel::~ECGoodsGoodsHotSellViewModel() = default;

QList<ECGoodsGoodsHotModelPtr> ECGoodsGoodsHotSellViewModel::goodsList() const
{
    QList<ECGoodsGoodsHotModelPtr> rows;
    // The new list shares its records with dataList(), so a change to a returned row shows there
    // too. The unchecked cast relies on takePage(), which appends ECGoodsGoodsHotModel records.
    for (const QNBaseModelPtr &row : dataList())
        rows.append(std::static_pointer_cast<ECGoodsGoodsHotModel>(row));
    return rows;
}

ECGoodsGoodsHotModelPtr ECGoodsGoodsHotSellViewModel::goodsAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECGoodsGoodsHotModel>(dataList().at(row));
}

// Gives nothing when sortIndex points at no choice, as it must before a sort list has arrived.
std::optional<ECGoodsGoodsHotSortModel> ECGoodsGoodsHotSellViewModel::chosenSort() const
{
    if (sortIndex < 0 || sortIndex >= sortsArray.size())
        return std::nullopt;
    return sortsArray.at(sortIndex);
}

void ECGoodsGoodsHotSellViewModel::queryGoodsSortListSuccess(std::function<void()> success,
                                                              std::function<void(const QString &)> error)
{
    // The answer may come after the view model is destroyed; the guarded pointer is then null and
    // neither callback runs.
    QPointer<ECGoodsGoodsHotSellViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(SortListApi), requestVCName(), {},
        [self, success, error](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // A malformed answer shows its toast here and also goes to the error callback. A
            // failed request shows none here and only passes the response's message on.
            if (!self->takeSortList(response.data)) {
                QNSVP::showSVPWithType(2, sortListMalformedText(), 2, true, nullptr);
                if (error)
                    error(sortListMalformedText());
                return;
            }
            if (success)
                success();
        },
        [self, error](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && error)
                error(response.message);
        });
}

// Takes the choices, their titles and the fiscal year cycle from the answer, or returns false and
// changes none of them.
bool ECGoodsGoodsHotSellViewModel::takeSortList(const QJsonValue &answer)
{
    // A choice is asked for by its code; one without it could not be sent. No list is no choice,
    // a choice without its name an empty title.
    static const QNModelShape::Needs needs{{QStringLiteral("rankList.value")},
                                           {QStringLiteral("rankList.value")},
                                           {QStringLiteral("rankList.name"), QStringLiteral("fiscalYearCycle")}};
    if (!QNModelShape::readable<ECGoodsGoodsHotSortListModel>(answer, needs))
        return false;
    const QJsonObject data = answer.toObject();
    sortsArray = QNModelMapper::mapList<ECGoodsGoodsHotSortModel>(data.value(QStringLiteral("rankList")).toArray());
    // The titles are rebuilt in the order of sortsArray, so a title's position can serve as
    // sortIndex.
    sortsTitles.clear();
    for (const ECGoodsGoodsHotSortModel &sort : sortsArray)
        sortsTitles.append(sort.name);
    fiscalYearCycle = QNModelMapper::textOf(data.value(QStringLiteral("fiscalYearCycle")));
    return true;
}

QVariantMap ECGoodsGoodsHotSellViewModel::getPageBeanParamIsHeader(bool isHeader) const
{
    // The page number comes from the rows already held. A failed load adds none, so the next
    // request asks for the same page again.
    return {{QStringLiteral("pageIndex"), pageIndexAfter(isHeader, dataList().size(), kRankPageSize)},
            {QStringLiteral("pageSize"), kRankPageSize}};
}

QVariantMap ECGoodsGoodsHotSellViewModel::rankParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    // Before any choice exists "orderBy" is 0, never a choice that does not exist.
    const std::optional<ECGoodsGoodsHotSortModel> sort = chosenSort();
    // A sortType of 1 asks for ascending order; any other value sends 0.
    QVariantMap query{{QStringLiteral("asc"), sortType == 1 ? 1 : 0},
                      {QStringLiteral("orderBy"), sort ? sort->value : qint64(0)}};
    params.insert(QStringLiteral("queryParameter"), query);
    return params;
}

void ECGoodsGoodsHotSellViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Each load takes a new ticket, which makes the earlier ones stale. If the sort changes while
    // a page is still loading, the older answer is dropped and can't mix its rows into the new
    // ranking.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECGoodsGoodsHotSellViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(RankListApi), requestVCName(), rankParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A load that was overtaken calls neither completeBlock nor errorBlock, so a caller
            // can't count on one callback per request.
            if (!self || !generation.isLatest())
                return;
            const std::optional<bool> more = self->takePage(response.data, isHeader);
            // This tests whether there is a result, not its value: an empty optional means an
            // unreadable answer, while a contained false means the last page was reached.
            if (!more) {
                QNSVP::showSVPWithType(2, QStringLiteral("商品数据格式有误"), 2, true, nullptr);
                // Noted before errorBlock runs, so the block already finds the failure recorded.
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (completeBlock)
                completeBlock(*more);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

// Returns whether more pages follow, or nothing when the answer is unreadable.
std::optional<bool> ECGoodsGoodsHotSellViewModel::takePage(const QJsonValue &answer, bool isHeader)
{
    // A row shows its promotions, its sales and its price as figures: a row without them would
    // show "已售0件" and a price the server never sent. No list is no row; a row without its name
    // has an empty title.
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList.promotionTimes"), QStringLiteral("pageList.saleNum"),
         QStringLiteral("pageList.minSalePrice"), QStringLiteral("pageList.maxSalePrice")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.promotionTimes"), QStringLiteral("pageList.saleNum"),
         QStringLiteral("pageList.minSalePrice"), QStringLiteral("pageList.maxSalePrice")},
        {QStringLiteral("pageList.goodsName"), QStringLiteral("pageList.commissionDesc"),
         QStringLiteral("pageList.canShareDesc")}};
    if (!answer.isObject())
        return std::nullopt;
    const QJsonObject data = answer.toObject();
    const QJsonValue list = data.value(QStringLiteral("pageList"));
    // A missing or null pageList skips the row check and counts as no rows; on a header load that
    // empties the list. A list that is present has to pass.
    if (!list.isUndefined() && !list.isNull()
        && !QNModelShape::readableRows<ECGoodsGoodsHotModel>(answer, QStringLiteral("pageList"), needs))
        return std::nullopt;
    if (!QNModelShape::meets(data, needs))
        return std::nullopt;
    // Cleared only after both checks passed, so a bad refresh keeps the rows on screen.
    if (isHeader)
        dataList().clear();
    for (const QJsonValue &element : list.toArray()) {
        // The price text is made here with the current currencySign; rows already loaded keep the
        // sign they were built with.
        if (element.isObject())
            dataList().append(std::make_shared<ECGoodsGoodsHotModel>(
                ECGoodsGoodsHotModel::fromJson(element.toObject(), currencySign)));
    }
    // Going through QVariant reads a number and numeric text alike: 120 and "120" both give 120. A
    // missing count gives 0.
    const qint64 total = data.value(QStringLiteral("totalCount")).toVariant().toLongLong();
    // Counted after the append, so this page's rows are included in the comparison with the total.
    return hasMorePages(dataList().size(), total);
}

#include "moc_ECGoodsGoodsHotSellViewModel.cpp"
