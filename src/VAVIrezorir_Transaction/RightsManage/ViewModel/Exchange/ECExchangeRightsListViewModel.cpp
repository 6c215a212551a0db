/*
 * Keeps the loaded rows of one exchange list and fetches them page by page. loadDatas builds its
 * request with listParams, which derives the page from loadTotalCount, and an accepted answer
 * updates that count together with dataList(), so the two have to change together for paging to
 * stay right. Refreshes and later pages share one ticket sequence, so the newest request of either
 * kind wins. rowAt is the checked access to the rows on which the height, the search by id and the
 * operation base's lookup are built.
 */
#include "ECExchangeRightsListViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <cmath>

ECExchangeRightsListViewModel::ECExchangeRightsListViewModel(QObject *parent)
    : ECRightsOperationViewModel(parent)
{
}

ECExchangeRightsListViewModel::~ECExchangeRightsListViewModel() = default;

std::unique_ptr<ECExchangeRightsListViewModel> ECExchangeRightsListViewModel::initWithVC(const void *page,
                                                                                       const QVariant &status)
{
    auto model = viewModelWithVC<ECExchangeRightsListViewModel>(page);
    model->status = status;
    return model;
}

QVariantMap ECExchangeRightsListViewModel::listParams(bool isHeader)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("pageIndex"), getPageIndexWithIsHeader(isHeader));
    params.insert(QStringLiteral("statuses"), status);
    // A search key that is set but empty is still sent; what matters is whether the optional holds
    // a value. Replacing kind 0 writes to the member, so later loads send 99 as well.
    if (searchKey) {
        params.insert(QStringLiteral("keyWord"), *searchKey);
        if (searchType == 0)
            searchType = kAnySearchType;
        params.insert(QStringLiteral("searchType"), searchType);
    }
    // For scene types 1 and 6 the store id is sent as "0" whatever store is held; for other scenes
    // it is the store's workbenchId.
    const qint64 scene = store.sceneType;
    params.insert(QStringLiteral("ecBizStoreId"), scene == 1 || scene == 6 ? QStringLiteral("0") : store.workbenchId);
    return params;
}

void ECExchangeRightsListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // If a refresh starts while page 3 is still loading, the answer for page 3 is dropped and
    // neither of its callbacks runs. Without this its rows would be appended behind those of the
    // refreshed first page.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECExchangeRightsListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), listParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A refresh overtaken by a later load must not replace newer rows.
            if (!self || !generation.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            const QJsonValue list = data.value(QStringLiteral("pageList"));
            // A row is at least an exchange's id and the status it shows, its figures numbers and its texts
            // plain; a page without them, or without its total, is not taken (an empty list would
            // say there are no exchanges, and every operation sends the id back).
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList"), QStringLiteral("totalCount"), QStringLiteral("pageList.id"),
                 QStringLiteral("pageList.exchangeStatusName")},
                {QStringLiteral("totalCount"), QStringLiteral("pageList.id"), QStringLiteral("pageList.exchangeStatus")},
                {QStringLiteral("pageList.exchangeStatusName"), QStringLiteral("pageList.items.goodsTitle"),
                 QStringLiteral("pageList.items.skuName")}};
            // The check comes before any change to the counts or rows, so after an unreadable
            // answer the next request for more asks for the same page again.
            if (!QNModelShape::readableRows<ECExchangeRightsModel>(response.data, QStringLiteral("pageList"), needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("换货单数据格式错误"), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const QList<ECExchangeRightsModel> rows = QNModelMapper::mapList<ECExchangeRightsModel>(list.toArray());
            // Going through text lets the total be read whether it came as a number or as a
            // numeric string; text that is not a number gives 0. The total is renewed by each
            // accepted page, not just by a refresh.
            self->allTotalCount = QNModelMapper::textOf(data.value(QStringLiteral("totalCount"))).toLongLong();
            // The old rows go only now that a readable answer is at hand, so a refresh that fails
            // leaves the list as it was. The count is reset along with them, since the next page
            // is computed from it.
            if (isHeader) {
                self->loadTotalCount = 0;
                self->dataList().clear();
            }
            self->loadTotalCount += rows.size();
            for (const ECExchangeRightsModel &row : rows)
                self->dataList().append(std::make_shared<ECExchangeRightsModel>(row));
            // The flag tells whether more rows remain. With a total of 23, it is true after 10 and
            // 20 rows and false once the third page brings the count to 23.
            if (completeBlock)
                completeBlock(self->loadTotalCount < self->allTotalCount);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

double ECExchangeRightsListViewModel::calculatorRowHeightWithIndexPath(const QNIndexPath &indexPath) const
{
    const std::shared_ptr<ECExchangeRightsModel> row = rowAt(indexPath.row);
    return row ? row->cellHeight : 0;
}

qint64 ECExchangeRightsListViewModel::getPageIndexWithIsHeader(bool isHeader) const
{
    // The page follows from the rows counted so far: with 20 loaded the next one is page 3, and a
    // refresh asks for page 1 whatever the count.
    return pageIndexAfter(isHeader, loadTotalCount, kPageSize);
}

std::shared_ptr<ECExchangeRightsModel> ECExchangeRightsListViewModel::rowAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // The cast relies on loadDatas, which appends ECExchangeRightsModel rows. The caller gets the
    // list's own object, so a change made through the pointer shows in the list.
    return std::static_pointer_cast<ECExchangeRightsModel>(dataList().at(row));
}

qsizetype ECExchangeRightsListViewModel::rowOfExchange(qint64 exchangeRightsId) const
{
    for (qsizetype i = 0; i < dataList().size(); ++i) {
        // The index stays within the list, so rowAt cannot return null here. The scan runs from
        // the front, and with duplicate ids the first row wins.
        if (rowAt(i)->exchangeRightsId == exchangeRightsId)
            return i;
    }
    return -1;
}

std::optional<ECExchangeRightsModel> ECExchangeRightsListViewModel::exchangeRightsRowAt(qint64 locationType,
                                                                                      const QNIndexPath &path)
{
    if (locationType != ListLocation)
        return std::nullopt;
    const std::shared_ptr<ECExchangeRightsModel> row = rowAt(path.row);
    if (!row)
        return std::nullopt;
    // The path is remembered only once a row has been found, so a lookup for another location or a
    // row out of range keeps the earlier path. The row itself is handed out as a copy.
    indexPath = path;
    return *row;
}

#include "moc_ECExchangeRightsListViewModel.cpp"
