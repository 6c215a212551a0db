#include "ECNRGoodsListViewModel.h"

#include "ECGoodsRowList.h"
#include "ECService.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QSet>

namespace {
void nrListToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}

// A shelf change counts as made only when the answer's `result` says so; a missing or false
// `result` is a refusal.
bool nrListShelfChanged(const PZNetworkResponseModel &response)
{
    return response.data.toObject().value(QStringLiteral("result")).toVariant().toBool();
}

// The refusal's text as shown: the server's message, or a plain one when it gave none.
QString nrListRefusalMessage(const PZNetworkResponseModel &response)
{
    const QString message = response.message.trimmed();
    return message.isEmpty() ? QStringLiteral("操作失败") : response.message;
}

QVariantList nrListIdsBody(const QList<qint64> &ids)
{
    QVariantList body;
    body.reserve(ids.size());
    for (qint64 id : ids)
        body << id;
    return body;
}

const QString kNrListMalformed = QStringLiteral("商品列表数据格式错误");
} // namespace

ECNRGoodsListViewModel::ECNRGoodsListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECNRGoodsListViewModel::~ECNRGoodsListViewModel() = default;

void ECNRGoodsListViewModel::setSearchKey(const QString &key)
{
    m_searchKey = key;
    m_highlightKey = key;
}

void ECNRGoodsListViewModel::setScanKey(const QString &key)
{
    m_scanKey = key;
    m_highlightKey = key;
}

QList<ECNRGoodsListModelPtr> ECNRGoodsListViewModel::goodsList() const
{
    return ECGoodsRowList::rows<ECNRGoodsListModel>(dataList());
}

ECNRGoodsListModelPtr ECNRGoodsListViewModel::goodsAt(qsizetype row) const
{
    return ECGoodsRowList::rowAt<ECNRGoodsListModel>(dataList(), row);
}

std::optional<QNIndexPath> ECNRGoodsListViewModel::indexPathOf(const ECNRGoodsListModelPtr &model) const
{
    return ECGoodsRowList::indexPathOf(dataList(), model);
}

void ECNRGoodsListViewModel::setIsBatch(bool batch)
{
    if (m_isBatch == batch)
        return;
    m_isBatch = batch;
    for (const QNBaseModelPtr &row : std::as_const(dataList()))
        static_cast<ECNRGoodsListModel &>(*row).isBatch = batch;
}

void ECNRGoodsListViewModel::setIsShowAnimation(bool animate)
{
    m_isShowAnimation = animate;
    for (const QNBaseModelPtr &row : std::as_const(dataList()))
        static_cast<ECNRGoodsListModel &>(*row).isShowAnimation = animate;
}

void ECNRGoodsListViewModel::setSelectedGoodsCount(qint64 count)
{
    m_selectedGoodsCount = count;
    // Told on every write: the manager redraws its counter and bar from it.
    emit selectedGoodsCountChanged(count);
}

QVariantMap ECNRGoodsListViewModel::listParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("queryDrawGoods"), true);
    if (listType == ListOnShelf)
        params.insert(QStringLiteral("goodsStatus"), qint64(0));
    else if (listType == ListOffShelf)
        params.insert(QStringLiteral("goodsStatus"), qint64(1));
    if (listType == ListAll) {
        const QString key = isScan ? m_scanKey : m_searchKey;
        if (!key.isEmpty()) {
            params.insert(QStringLiteral("search"), key);
            params.insert(QStringLiteral("searchType"), isScan ? qint64(4) : qint64(6));
        }
    }
    if (filiterCondtionList && !filiterCondtionList->isEmpty())
        params.insert(QStringLiteral("filterConditionList"), ecnrFiliterConditionsBody(*filiterCondtionList));
    params.insert(QStringLiteral("start"), isHeader ? qint64(0) : qint64(dataList().size()));
    return params;
}

void ECNRGoodsListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QVariantMap params = listParams(isHeader);
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECNRGoodsListViewModel> self(this);
    // A refresh replaces the rows when its answer comes, not before: the table keeps drawing
    // the rows it has until the page reloads it.
    ECService::postWithUrl(
        QString::fromLatin1(GoodsListPath), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const std::optional<bool> more = self->takePage(response.data, isHeader);
            if (!more) {
                nrListToast(kNrListMalformed);
                if (isHeader)
                    self->dataList().clear();
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (completeBlock)
                completeBlock(*more);
        },
        [self, generation, isHeader, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (isHeader)
                self->dataList().clear();
            if (errorBlock)
                errorBlock();
        });
}

std::optional<bool> ECNRGoodsListViewModel::takePage(const QJsonValue &answer, bool isHeader)
{
    const QJsonObject data = answer.toObject();
    const QJsonValue list = data.value(QStringLiteral("pageList"));
    const bool hasData = !answer.isUndefined() && !answer.isNull();
    if ((!answer.isObject() && hasData) || (!list.isArray() && !list.isUndefined() && !list.isNull()))
        return std::nullopt;
    if (isHeader) {
        dataList().clear();
        currentLoadCount = 0;
    }
    const QJsonArray elements = list.toArray();
    dataList().reserve(dataList().size() + elements.size());
    for (const QJsonValue &element : elements) {
        if (!element.isObject())
            continue;
        auto row = std::make_shared<ECNRGoodsListModel>(ECNRGoodsListModel::fromJson(element.toObject(), currencySign));
        if (m_isBatch) {
            row->isBatch = true;
            row->isSelected = isSelectedAll;
        }
        dataList().append(std::move(row));
    }
    currentLoadCount = dataList().size();
    if (isSelectedAll && m_isBatch)
        setSelectedGoodsCount(dataList().size());
    // A missing total counts as 0: no more.
    const qint64 totalCount = data.value(QStringLiteral("totalCount")).toVariant().toLongLong();
    return hasMorePages(dataList().size(), totalCount);
}

void ECNRGoodsListViewModel::updateGoodsShelfStatusGoodsId(qint64 goodsId, qint64 isPutAway,
                                                           std::function<void()> successBlock, MessageError errorBlock)
{
    const QVariantMap params{{QStringLiteral("isPutAway"), isPutAway},
                             {QStringLiteral("goodsIdList"), QVariantList{goodsId}}};
    QPointer<ECNRGoodsListViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(ShelfStatusPath), requestVCName(), params,
        [self, isPutAway, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!nrListShelfChanged(response)) {
                const QString message = nrListRefusalMessage(response);
                nrListToast(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            nrListToast(isPutAway != 0 ? QStringLiteral("已下架该商品") : QStringLiteral("已上架该商品"));
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

QList<ECNRGoodsListModelPtr> ECNRGoodsListViewModel::selectedForBatch() const
{
    QList<ECNRGoodsListModelPtr> rows;
    for (const QNBaseModelPtr &row : dataList()) {
        if (static_cast<const ECNRGoodsListModel &>(*row).isSelected) {
            rows << std::static_pointer_cast<ECNRGoodsListModel>(row);
            if (rows.size() == kBatchLimit)
                break;
        }
    }
    return rows;
}

QList<qint64> ECNRGoodsListViewModel::batchGoodsIds() const
{
    QList<qint64> ids;
    for (const ECNRGoodsListModelPtr &row : selectedForBatch())
        ids << row->goodsId;
    return ids;
}

void ECNRGoodsListViewModel::updateGoodsShelfStatusGoodsModel(const ECNRGoodsListModelPtr &model, qint64 isPutAway,
                                                              std::function<void(const IndexPaths &)> successBlock,
                                                              MessageError errorBlock)
{
    const bool batch = m_isBatch;
    // The rows the request names; on success exactly these are handled, found again by
    // identity (the selection or the list may have changed while the request was out).
    QList<ECNRGoodsListModelPtr> rows = batch ? selectedForBatch() : QList<ECNRGoodsListModelPtr>{};
    if (!batch && model)
        rows << model;
    if (rows.isEmpty()) {
        // Nothing chosen: nothing to send (the server would refuse an empty list).
        const QString message = QStringLiteral("请选择商品");
        nrListToast(message);
        if (errorBlock)
            errorBlock(message);
        return;
    }
    QList<qint64> ids;
    ids.reserve(rows.size());
    for (const ECNRGoodsListModelPtr &row : std::as_const(rows))
        ids << row->goodsId;
    const QVariantMap params{{QStringLiteral("isPutAway"), isPutAway}, {QStringLiteral("goodsIdList"), nrListIdsBody(ids)}};
    QPointer<ECNRGoodsListViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(ShelfStatusPath), requestVCName(), params,
        [self, batch, rows, isPutAway, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!nrListShelfChanged(response)) {
                const QString message = nrListRefusalMessage(response);
                nrListToast(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            const QString toast = isPutAway != 0 ? (batch ? QStringLiteral("下架完成") : QStringLiteral("已下架该商品"))
                                                 : (batch ? QStringLiteral("上架完成") : QStringLiteral("已上架该商品"));
            nrListToast(toast);
            IndexPaths indexPaths;
            const bool stays = self->listType == ListAll;
            if (batch) {
                indexPaths = self->handleRows(rows, isPutAway);
            } else {
                const ECNRGoodsListModelPtr &row = rows.constFirst();
                if (stays) {
                    row->isPutAway = row->isPutAway == ECNRGoodsListModel::OnShelf ? ECNRGoodsListModel::OffShelf
                                                                                   : ECNRGoodsListModel::OnShelf;
                    row->isShowOperationView = false;
                    if (const std::optional<QNIndexPath> at = self->indexPathOf(row))
                        indexPaths << *at;
                } else if (const std::optional<QNIndexPath> at = self->handleDataList(row)) {
                    indexPaths << *at;
                }
                self->lastSelectedModel.reset();
            }
            if (successBlock)
                successBlock(indexPaths);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

std::optional<QNIndexPath> ECNRGoodsListViewModel::handleDataList(const ECNRGoodsListModelPtr &model)
{
    const std::optional<QNIndexPath> at = indexPathOf(model);
    if (at)
        dataList().removeAt(at->row);
    return at;
}

ECNRGoodsListViewModel::IndexPaths ECNRGoodsListViewModel::handleDataListWithIsPutAway(qint64 isPutAway)
{
    return handleRows(selectedForBatch(), isPutAway);
}

ECNRGoodsListViewModel::IndexPaths ECNRGoodsListViewModel::handleRows(const QList<ECNRGoodsListModelPtr> &rows,
                                                                      qint64 isPutAway)
{
    IndexPaths indexPaths;
    if (rows.isEmpty())
        return indexPaths;
    const bool stays = listType == ListAll;
    QSet<const QNBaseModel *> handled;
    handled.reserve(rows.size());
    for (const ECNRGoodsListModelPtr &row : rows)
        handled.insert(row.get());
    QList<QNBaseModelPtr> kept;
    if (!stays)
        kept.reserve(dataList().size());
    // One pass in list order: index paths are the positions before any removal.
    const QList<QNBaseModelPtr> &all = dataList();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QNBaseModelPtr &row = all.at(i);
        if (!handled.contains(row.get())) {
            if (!stays)
                kept << row;
            continue;
        }
        indexPaths << QNIndexPath::indexPathForRow(int(i), 0);
        if (stays)
            static_cast<ECNRGoodsListModel &>(*row).isPutAway =
                isPutAway != 0 ? ECNRGoodsListModel::OffShelf : ECNRGoodsListModel::OnShelf;
    }
    if (!stays)
        setDataList(kept);
    return indexPaths;
}

void ECNRGoodsListViewModel::listBatchAction(bool isBatch, IndexPathBlock refreshCellBlock,
                                             std::function<void()> tableViewReloadBlock)
{
    if (!isBatch) {
        resetSelectedStatus();
        isSelectedAll = false;
    }
    if (isBatch && lastSelectedModel) {
        const ECNRGoodsListModelPtr open = lastSelectedModel;
        open->isShowOperationView = false;
        lastSelectedModel.reset();
        if (const std::optional<QNIndexPath> at = indexPathOf(open); at && refreshCellBlock)
            refreshCellBlock(*at);
    }
    setIsBatch(isBatch);
    setIsShowAnimation(false);
    if (tableViewReloadBlock)
        tableViewReloadBlock();
    setIsShowAnimation(false);
}

void ECNRGoodsListViewModel::resetSelectedStatus()
{
    for (const QNBaseModelPtr &row : std::as_const(dataList()))
        static_cast<ECNRGoodsListModel &>(*row).isSelected = false;
    setSelectedGoodsCount(0);
}

void ECNRGoodsListViewModel::selectedAll(bool selected)
{
    setSelectedGoodsCount(selected ? qint64(dataList().size()) : 0);
    for (const QNBaseModelPtr &row : std::as_const(dataList()))
        static_cast<ECNRGoodsListModel &>(*row).isSelected = selected;
    isSelectedAll = selected;
}

void ECNRGoodsListViewModel::didSelectRowAtIndexPath(QNIndexPath indexPath, IndexPathBlock batchReloadBlock,
                                                     NormalReloadBlock normalReloadBlock)
{
    if (m_isBatch) {
        const ECNRGoodsListModelPtr row = goodsAt(indexPath.row);
        if (!row)
            return;
        row->isSelected = !row->isSelected;
        // The flag is set before the count is told, so the manager's observer reads it.
        const qint64 count = m_selectedGoodsCount + (row->isSelected ? 1 : -1);
        isSelectedAll = count >= currentLoadCount;
        setSelectedGoodsCount(count);
        if (batchReloadBlock)
            batchReloadBlock(indexPath);
        return;
    }
    if (lastSelectedModel) {
        const ECNRGoodsListModelPtr open = lastSelectedModel;
        open->isShowOperationView = false;
        lastSelectedModel.reset();
        // A panel whose row has left the list closes with it: the tap then opens the detail.
        if (const std::optional<QNIndexPath> at = indexPathOf(open)) {
            if (normalReloadBlock)
                normalReloadBlock(*at, true);
            return;
        }
    }
    if (normalReloadBlock)
        normalReloadBlock(std::nullopt, false);
}
