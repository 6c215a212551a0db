#include "ECGoodsListViewModel.h"

#include "ECGoodsRowList.h"
#include "ECService.h"
#include "QNLog.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
void goodsListToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}

QVariantList goodsListIds(const QList<ECGoodsListModelPtr> &rows)
{
    QVariantList ids;
    for (const ECGoodsListModelPtr &row : rows)
        ids << row->goodsId;
    return ids;
}

const QString kGoodsListMalformed = QStringLiteral("商品列表数据格式错误");
const QString kGoodsInfoFailed = QStringLiteral("查询失败，请稍后重试");
} // namespace

ECGoodsListViewModel::ECGoodsListViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECGoodsListViewModel::~ECGoodsListViewModel() = default;

QList<ECGoodsListModelPtr> ECGoodsListViewModel::goodsList() const
{
    QList<ECGoodsListModelPtr> rows = ECGoodsRowList::rows<ECGoodsListModel>(dataList());
    for (const ECGoodsListModelPtr &row : std::as_const(rows))
        row->isSelected = isGoodsSelected(row->goodsId);
    return rows;
}

ECGoodsListModelPtr ECGoodsListViewModel::goodsAt(qsizetype row) const
{
    ECGoodsListModelPtr model = ECGoodsRowList::rowAt<ECGoodsListModel>(dataList(), row);
    if (model)
        model->isSelected = isGoodsSelected(model->goodsId);
    return model;
}

void ECGoodsListViewModel::setGoodsSelected(qint64 goodsId, bool selected)
{
    if (selected == m_selectionBase)
        m_selectionFlipped.remove(goodsId);
    else
        m_selectionFlipped.insert(goodsId);
}

void ECGoodsListViewModel::forgetSelection(qint64 goodsId)
{
    // A goods that left the list comes back unselected-as-the-rest if a later page brings it.
    m_selectionFlipped.remove(goodsId);
}

std::optional<QNIndexPath> ECGoodsListViewModel::indexPathOf(const ECGoodsListModelPtr &model) const
{
    return ECGoodsRowList::indexPathOf(dataList(), model);
}

std::optional<QNIndexPath> ECGoodsListViewModel::indexPathOfGoodsId(qint64 goodsId) const
{
    for (qsizetype row = 0; row < dataList().size(); ++row) {
        if (goodsAt(row)->goodsId == goodsId)
            return QNIndexPath::indexPathForRow(int(row), 0);
    }
    return std::nullopt;
}

void ECGoodsListViewModel::setIsBatch(bool batch)
{
    if (m_isBatch == batch)
        return;
    m_isBatch = batch;
    for (const ECGoodsListModelPtr &row : goodsList())
        row->isBatch = batch;
}

void ECGoodsListViewModel::setIsShowAnimation(bool animate)
{
    m_isShowAnimation = animate;
    for (const ECGoodsListModelPtr &row : goodsList())
        row->isShowAnimation = animate;
}

void ECGoodsListViewModel::setSelectedGoodsCount(qint64 count)
{
    m_selectedGoodsCount = count;
    // Told on every write: the management page redraws its bar from it.
    emit selectedGoodsCountChanged(count);
}

void ECGoodsListViewModel::setAllGoodsCount(qint64 count)
{
    m_allGoodsCount = count;
    emit allGoodsCountChanged(count);
}

QVariantMap ECGoodsListViewModel::listParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    if (source >= ECGoodsListModel::SourceAll && source <= ECGoodsListModel::SourceDistribution)
        params.insert(QStringLiteral("source"), source);
    params.insert(QStringLiteral("queryDrawGoods"), true);
    params.insert(QStringLiteral("queryProfit"), true);
    if (listType >= ListOnShelf && listType <= ListSoldOut)
        params.insert(QStringLiteral("goodsStatus"), qint64(listType) - 1);
    if (listType == ListAll && !searchKey.isEmpty())
        params.insert(QStringLiteral("search"), searchKey);
    if (filiterCondtionList && !filiterCondtionList->isEmpty())
        params.insert(QStringLiteral("filterConditionList"), *filiterCondtionList);
    params.insert(QStringLiteral("start"), isHeader ? qint64(0) : qint64(dataList().size()));
    return params;
}

void ECGoodsListViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QVariantMap params = listParams(isHeader);
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECGoodsListViewModel> self(this);
    // The rows are replaced when the answer comes, not before: the table keeps drawing the
    // old rows meanwhile.
    ECService::postWithUrl(
        QString::fromLatin1(GoodsListPath), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            const QJsonValue list = data.value(QStringLiteral("pageList"));
            if ((!response.data.isObject() && response.hasData())
                || (!list.isArray() && !list.isUndefined() && !list.isNull())) {
                goodsListToast(kGoodsListMalformed);
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (isHeader) {
                self->dataList().clear();
                self->m_selectionFlipped.clear();
            }
            QList<ECGoodsListModelPtr> rows;
            for (const QJsonValue &element : list.toArray()) {
                if (element.isObject())
                    rows << std::make_shared<ECGoodsListModel>(ECGoodsListModel::fromJson(element.toObject(), self->currencySign));
            }
            self->allTotalCount = data.value(QStringLiteral("totalCount")).toVariant().toLongLong();
            if (self->m_allGoodsCount != self->allTotalCount)
                self->setAllGoodsCount(self->allTotalCount);
            for (const ECGoodsListModelPtr &row : std::as_const(rows)) {
                row->isBatch = self->m_isBatch;
                row->isSelected = self->m_isBatch;
                self->dataList().append(row);
            }
            self->selectedAll(self->m_isBatch);
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), self->allTotalCount));
        },
        [self, generation, isHeader, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (isHeader) {
                self->dataList().clear();
                self->m_selectionFlipped.clear();
            }
            if (errorBlock)
                errorBlock();
        });
}

void ECGoodsListViewModel::updateGoodsShelfStatusGoodsId(const ECGoodsListModelPtr &model, qint64 isPutAway,
                                                         ShelfSuccess successBlock, MessageError errorBlock)
{
    QList<ECGoodsListModelPtr> rows;
    if (m_isBatch) {
        for (const ECGoodsListModelPtr &row : goodsList()) {
            if (isGoodsSelected(row->goodsId))
                rows << row;
        }
    } else if (model) {
        rows << model;
    }
    if (rows.isEmpty()) {
        // Nothing chosen: nothing to send (the server would refuse an empty list).
        if (errorBlock)
            errorBlock(QStringLiteral("请选择商品"));
        return;
    }
    const QVariantMap params{{QStringLiteral("isPutAway"), isPutAway}, {QStringLiteral("goodsIdList"), goodsListIds(rows)}};
    const bool batch = m_isBatch;
    QPointer<ECGoodsListViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(ShelfStatusPath), requestVCName(), params,
        [self, batch, model, isPutAway, successBlock](const PZNetworkResponseModel &) {
            if (!self)
                return;
            const QString message = isPutAway != 0 ? (batch ? QStringLiteral("下架完成") : QStringLiteral("已下架该商品"))
                                                   : (batch ? QStringLiteral("上架完成") : QStringLiteral("已上架该商品"));
            IndexPaths indexPaths;
            if (batch) {
                indexPaths = self->handleDataListWithIsPutAway(isPutAway);
            } else if (self->listType == ListAll || self->listType == ListSoldOut) {
                model->isPutAway = model->isPutAway == ECGoodsListModel::OnShelf ? ECGoodsListModel::OffShelf
                                                                                 : ECGoodsListModel::OnShelf;
                model->isShowOperationView = false;
                if (const std::optional<QNIndexPath> at = self->indexPathOf(model))
                    indexPaths << *at;
            } else if (const std::optional<QNIndexPath> at = self->handleDataList(model)) {
                indexPaths << *at;
            }
            goodsListToast(message);
            if (successBlock)
                successBlock(indexPaths);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

void ECGoodsListViewModel::deleteGoods(const ECGoodsListModelPtr &model, DeleteSuccess successBlock, MessageError errorBlock)
{
    if (!model)
        return;
    const QVariantMap params{{QStringLiteral("goodsIdList"), QVariantList{model->goodsId}}};
    QPointer<ECGoodsListViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(DeleteGoodsPath), requestVCName(), params,
        [self, model, successBlock](const PZNetworkResponseModel &) {
            if (!self)
                return;
            const std::optional<QNIndexPath> at = self->handleDataList(model);
            goodsListToast(QStringLiteral("已删除该商品"));
            if (successBlock)
                successBlock(at);
            if (self)
                self->setAllGoodsCount(self->m_allGoodsCount - 1);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

void ECGoodsListViewModel::queryGoodsInfo(const ECGoodsListModelPtr &model, RowSuccess successBlock, MessageError errorBlock)
{
    if (!model)
        return;
    const std::optional<QNIndexPath> at = indexPathOf(model);
    queryGoodsInfoWithSource(model->source, QString::number(model->goodsId), at ? at->row : -1, std::move(successBlock),
                             std::move(errorBlock));
}

void ECGoodsListViewModel::queryGoodsInfoWithSource(qint64 source, const QString &goodsId, qint64 indexPath,
                                                    RowSuccess successBlock, MessageError errorBlock)
{
    QVariantMap params{{QStringLiteral("goodsId"), goodsId}, {QStringLiteral("source"), source}};
    if (source == ECGoodsListModel::SourceOwn)
        params.insert(QStringLiteral("queryProfit"), false);
    else if (source == ECGoodsListModel::SourceDistribution)
        params.insert(QStringLiteral("queryProfit"), true);
    bool idOk = false;
    const qint64 id = goodsId.toLongLong(&idOk);
    QPointer<ECGoodsListViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(GoodsInfoPath), requestVCName(), params,
        [self, source, id, idOk, indexPath, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!response.data.isObject()) {
                goodsListToast(QStringLiteral("商品数据格式错误"));
                if (errorBlock)
                    errorBlock(kGoodsInfoFailed);
                return;
            }
            auto row = std::make_shared<ECGoodsListModel>(ECGoodsListModel::fromJson(response.data.toObject(), self->currencySign));
            row->source = source;
            // The row is found by its id now: the list may have been refreshed or shortened
            // since the edit started.
            const std::optional<QNIndexPath> at = idOk ? self->indexPathOfGoodsId(id) : std::nullopt;
            if (!at) {
                QNLog(QStringLiteral("无效的索引，indexPath不在数组中：%1").arg(indexPath));
                if (errorBlock)
                    errorBlock(kGoodsInfoFailed);
                return;
            }
            if (self->lastSelectedModel && self->lastSelectedModel == self->goodsAt(at->row))
                self->lastSelectedModel.reset();
            row->isBatch = self->m_isBatch;
            // The new row starts afresh, unselected; the count is left as it was.
            self->setGoodsSelected(row->goodsId, false);
            self->dataList()[at->row] = row;
            if (successBlock)
                successBlock(*at);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

std::optional<QNIndexPath> ECGoodsListViewModel::handleDataList(const ECGoodsListModelPtr &model)
{
    const std::optional<QNIndexPath> at = indexPathOf(model);
    if (at) {
        dataList().removeAt(at->row);
        forgetSelection(model->goodsId);
        if (lastSelectedModel == model)
            lastSelectedModel.reset();
    }
    return at;
}

ECGoodsListViewModel::IndexPaths ECGoodsListViewModel::handleDataListWithIsPutAway(qint64 isPutAway)
{
    IndexPaths indexPaths;
    const bool leaves = listType == ListOnShelf || listType == ListOffShelf;
    QList<QNBaseModelPtr> kept;
    const QList<ECGoodsListModelPtr> rows = goodsList();
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const ECGoodsListModelPtr &model = rows.at(row);
        if (!model->isSelected) {
            kept << model;
            continue;
        }
        indexPaths << QNIndexPath::indexPathForRow(int(row), 0);
        if (leaves) {
            forgetSelection(model->goodsId);
            continue;
        }
        model->isPutAway = isPutAway != 0 ? ECGoodsListModel::OffShelf : ECGoodsListModel::OnShelf;
        kept << model;
    }
    if (leaves)
        setDataList(kept);
    return indexPaths;
}

void ECGoodsListViewModel::listBatchAction(bool isBatch, IndexPathBlock refreshCellBlock, std::function<void()> tableViewReloadBlock)
{
    if (!isBatch)
        resetSelectedStatus();
    if (isBatch && lastSelectedModel) {
        if (const std::optional<QNIndexPath> at = lastSelectedModelIndex(); at && refreshCellBlock)
            refreshCellBlock(*at);
    }
    setIsBatch(isBatch);
    setIsShowAnimation(false);
    if (tableViewReloadBlock)
        tableViewReloadBlock();
    setIsShowAnimation(false);
}

void ECGoodsListViewModel::selectedAll(bool selected)
{
    setSelectedGoodsCount(selected ? qint64(dataList().size()) : 0);
    isSelectedAll = selected;
    // Every row follows the base; rows read it when handed out (goodsAt, goodsList).
    m_selectionBase = selected;
    m_selectionFlipped.clear();
}

void ECGoodsListViewModel::resetSelectedStatus()
{
    m_selectionBase = false;
    m_selectionFlipped.clear();
    setSelectedGoodsCount(0);
}

void ECGoodsListViewModel::didSelectRowAtIndexPath(QNIndexPath indexPath, IndexPathBlock batchReloadBlock,
                                                   IndexPathBlock normalReloadBlock)
{
    if (m_isBatch) {
        const ECGoodsListModelPtr row = goodsAt(indexPath.row);
        if (!row)
            return;
        setGoodsSelected(row->goodsId, !isGoodsSelected(row->goodsId));
        row->isSelected = isGoodsSelected(row->goodsId);
        setSelectedGoodsCount(m_selectedGoodsCount + (row->isSelected ? 1 : -1));
        if (batchReloadBlock)
            batchReloadBlock(indexPath);
        return;
    }
    if (!lastSelectedModel)
        return;
    if (const std::optional<QNIndexPath> at = lastSelectedModelIndex(); at && normalReloadBlock)
        normalReloadBlock(*at);
}

std::optional<QNIndexPath> ECGoodsListViewModel::lastSelectedModelIndex()
{
    if (!lastSelectedModel)
        return std::nullopt;
    const std::optional<QNIndexPath> at = indexPathOf(lastSelectedModel);
    lastSelectedModel->isShowOperationView = false;
    lastSelectedModel.reset();
    return at;
}
