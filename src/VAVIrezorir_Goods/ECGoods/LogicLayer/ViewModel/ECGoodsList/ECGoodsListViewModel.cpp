/*
 * Turns the tab's settings into page requests, checks each answer before it touches the rows, and
 * carries out deletion, single-row re-reads and batch selection on the loaded list. A page goes
 * from shape check to row building to totals, and ends in selectedAll, which resets the selection
 * for the whole list. Selection is one base value plus a set of exceptions, so the rows' own flags
 * are refreshed copies. Server callbacks hold a guarded pointer and look their row up again on
 * arrival, because the list may have changed or the object may be gone by then.
 */
#include "ECGoodsListViewModel.h"

#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNLog.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <utility>

namespace {
const QString kGoodsInfoFailed = QStringLiteral("查询失败，请稍后重试");

ECGoodsListKind microMallGoodsListKind()
{
    ECGoodsListKind kind;
    // Rows on these two list types stay after a shelf change and have their state updated in
    // place; on the others the base class removes them from the list.
    kind.keepsRowsOnShelfChange = {ECGoodsListViewModel::ListAll, ECGoodsListViewModel::ListSoldOut};
    return kind;
}

// A goods read alone, as a row of the list: its id and title, the title plain, the figures
// numbers.
const QNModelShape::Needs &goodsRowNeeds()
{
    static const QNModelShape::Needs needs{{QStringLiteral("goodsId"), QStringLiteral("title")},
                                           {QStringLiteral("goodsId"), QStringLiteral("salesNum"), QStringLiteral("isPutAway")},
                                           {QStringLiteral("title")}};
    return needs;
}
} // namespace

ECGoodsListViewModel::ECGoodsListViewModel(QObject *parent) : ECGoodsListRowsViewModel(microMallGoodsListKind(), parent) {}

ECGoodsListViewModel::~ECGoodsListViewModel() = default;

void ECGoodsListViewModel::setGoodsSelected(qint64 goodsId, bool selected)
{
    // The set holds just the ids that differ from the base. With the base true, unselecting goods
    // 7 inserts 7 and selecting it again removes it; with the base false the two are reversed. The
    // selected count is not touched here, so callers keep it in step.
    if (selected == m_selectionBase)
        m_selectionFlipped.remove(goodsId);
    else
        m_selectionFlipped.insert(goodsId);
}

void ECGoodsListViewModel::setAllGoodsCount(qint64 count)
{
    // Emits even when the count is unchanged; takePage relies on this to announce a first total of
    // 0.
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
    // The status sent is one less than the list type, so the sold-out list, type 3, asks for
    // status 2. A type outside this range sends no status.
    if (listType >= ListOnShelf && listType <= ListSoldOut)
        params.insert(QStringLiteral("goodsStatus"), qint64(listType) - 1);
    if (listType == ListAll && !searchKey.isEmpty())
        params.insert(QStringLiteral("search"), searchKey);
    if (filiterCondtionList && !filiterCondtionList->isEmpty())
        params.insert(QStringLiteral("filterConditionList"), *filiterCondtionList);
    // The offset is the number of rows held now: with 40 loaded, the next page starts at 40.
    // Removing rows therefore moves the next request back by as many.
    params.insert(QStringLiteral("start"), isHeader ? qint64(0) : qint64(dataList().size()));
    return params;
}

void ECGoodsListViewModel::clearRows()
{
    dataList().clear();
    // The exceptions name goods of the rows just dropped, so they go too. The base value stays;
    // takePage sets it again once the new rows are in.
    m_selectionFlipped.clear();
}

std::optional<bool> ECGoodsListViewModel::takePage(const QJsonValue &answer, bool isHeader)
{
    // A page is its rows and its total, each row a goods (its id and title, the title plain,
    // the figures numbers); anything less is not taken.
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList"), QStringLiteral("totalCount"), QStringLiteral("pageList.goodsId"),
         QStringLiteral("pageList.title")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.goodsId"), QStringLiteral("pageList.salesNum"),
         QStringLiteral("pageList.isPutAway")},
        {QStringLiteral("pageList.title")}};
    if (!QNModelShape::readableRows<ECGoodsListModel>(answer, QStringLiteral("pageList"), needs))
        return std::nullopt;
    const std::optional<QJsonArray> elements = pageRows(answer);
    if (!elements)
        return std::nullopt;
    // Old rows are dropped only after both checks have passed, so a refresh with an unreadable
    // answer leaves the list and its selection as they were.
    if (isHeader)
        clearRows();
    QList<ECGoodsListModelPtr> rows;
    for (const QJsonValue &element : *elements) {
        if (element.isObject())
            rows << std::make_shared<ECGoodsListModel>(ECGoodsListModel::fromJson(element.toObject(), currencySign));
    }
    allTotalCount = answer.toObject().value(QStringLiteral("totalCount")).toVariant().toLongLong();
    // The exchange marks the list as read and tells whether this was the first time. Without it an
    // empty first page would compare 0 with the initial 0 and the count signal would never be
    // sent.
    const bool firstRead = !std::exchange(m_allGoodsCountRead, true);
    if (m_allGoodsCount != allTotalCount || firstRead)
        setAllGoodsCount(allTotalCount);
    for (const ECGoodsListModelPtr &row : std::as_const(rows)) {
        row->isBatch = isBatch();
        row->isSelected = isBatch();
        dataList().append(row);
    }
    // In batch mode a new page comes selected with every row before it; outside it nothing is.
    selectedAll(isBatch());
    // Compared after the append, so the new rows count: 40 rows held against a total of 45 are
    // judged with this page included.
    return QNBaseViewModel::hasMorePages(dataList().size(), allTotalCount);
}

void ECGoodsListViewModel::updateGoodsShelfStatusGoodsId(const ECGoodsListModelPtr &model, qint64 isPutAway,
                                                         ShelfSuccess successBlock, MessageError errorBlock)
{
    changeShelfOfRows(model, isPutAway, std::move(successBlock), std::move(errorBlock));
}

void ECGoodsListViewModel::deleteGoods(const ECGoodsListModelPtr &model, DeleteSuccess successBlock, MessageError errorBlock)
{
    if (!model)
        return;
    const QVariantMap params{{QStringLiteral("goodsIdList"), QVariantList{model->goodsId}}};
    const QString vcName = requestVCName();
    QPointer<ECGoodsListViewModel> self(this);
    // Shared by the plain success and by the recovery that finds the deletion was made after all,
    // so both end in the same list and count.
    const auto deleted = [self, model, successBlock] {
        if (!self)
            return;
        // Taken before the callback runs, so the path is the row's position before removal. It is
        // empty if a refresh has already dropped this row object.
        const std::optional<QNIndexPath> at = self->handleDataList(model);
        toast(QStringLiteral("已删除该商品"));
        if (successBlock)
            successBlock(at);
        // Checked again because the callback may have destroyed this object. The total drops by
        // one even when the row was no longer in the list, since the goods itself is gone.
        if (self)
            self->setAllGoodsCount(self->m_allGoodsCount - 1);
    };
    // The same deletion sent again (a second tap after a lost answer) is the same action.
    ECChangeRequest::postWithUrl(
        DeleteGoodsPath, vcName, ECChangeRequest::pendingId(vcName, DeleteGoodsPath, params), params,
        [vcName, deleted](const PZNetworkResponseModel &) {
            // Settled before the callback runs, so a deletion started from inside it does not have
            // its own pending entry settled by this one.
            ECChangeRequest::settlePending(DeleteGoodsPath, vcName);
            deleted();
        },
        [self, vcName, model, source = model->source, deleted, errorBlock](const PZNetworkResponseModel &response,
                                                                            const PZNetworkError &) {
            // A lost answer leaves the entry pending, which lets a repeated tap reuse the same id;
            // a failure that did arrive closes it.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                ECChangeRequest::settlePending(DeleteGoodsPath, vcName);
            if (!self)
                return;
            const qint64 goodsId = model->goodsId;
            ECChangeRequest::recover(
                self, response,
                [self, source, goodsId](ECChangeRequest::FoundBlock found) {
                    if (!self)
                        return;
                    // The goods read again: still answered, it was not deleted; refused by the
                    // server (it no longer has it), it was.
                    self->readGoodsRow(source, goodsId, [found](const PZNetworkResponseModel &read, bool answered) {
                        // A failed read proves nothing about the deletion, and neither does a
                        // successful one whose row is unreadable: both report Unknown, and the row
                        // is not removed on that evidence.
                        if (!answered)
                            found(ECChangeRequest::Found::Unknown);
                        else if (read.succeed())
                            found(QNModelShape::readable<ECGoodsListModel>(read.data, goodsRowNeeds())
                                      ? ECChangeRequest::Found::NotMade
                                      : ECChangeRequest::Found::Unknown);
                        else
                            found(ECChangeRequest::Found::Made);
                    });
                },
                [vcName, deleted] {
                    ECChangeRequest::settlePending(DeleteGoodsPath, vcName);
                    deleted();
                },
                [self, errorBlock, response](const QString &lostText) {
                    if (!self)
                        return;
                    if (!lostText.isEmpty())
                        toast(lostText);
                    // An empty recovery text means the server's own message is passed on, and no
                    // toast is shown here in that case.
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

void ECGoodsListViewModel::readGoodsRow(qint64 source, qint64 goodsId,
                                        std::function<void(const PZNetworkResponseModel &, bool answered)> done)
{
    // The one-row read, quiet: what it finds is the caller's to tell.
    QVariantMap params{{QStringLiteral("goodsId"), QString::number(goodsId)}, {QStringLiteral("source"), source}};
    // The profit flag is false for own goods and true for distribution goods; for another source
    // it is left out of the request.
    if (source == ECGoodsListModel::SourceOwn)
        params.insert(QStringLiteral("queryProfit"), false);
    else if (source == ECGoodsListModel::SourceDistribution)
        params.insert(QStringLiteral("queryProfit"), true);
    QPointer<ECGoodsListViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(GoodsInfoPath), requestVCName(), true, false, params,
        [self, done](const PZNetworkResponseModel &response) {
            if (self)
                done(response, true);
        },
        [self, done](const PZNetworkResponseModel &response, const PZNetworkError &) {
            // A failure counts as an answer only if it arrived, carries a non-blank error code and
            // is not a success. The deletion check reads an answered refusal as "deleted", so a
            // failure without a code must not pass as one.
            if (self)
                done(response, !PZNetworkServiceManager::isAnswerLost(response) && !response.errcode.trimmed().isEmpty()
                                   && !response.succeed());
        });
}

void ECGoodsListViewModel::readShelfOf(qint64 goodsId, std::function<void(std::optional<qint64>)> done)
{
    const std::optional<QNIndexPath> at = indexPathOfGoodsId(goodsId);
    const ECGoodsListModelPtr row = at ? goodsAt(at->row) : ECGoodsListModelPtr();
    // The row's own source is used when the goods is in the list, because the list's source may be
    // the one for all goods; the latter is the fallback.
    readGoodsRow(row ? row->source : source, goodsId, [done](const PZNetworkResponseModel &read, bool answered) {
        // The shelf state is read only from a goods that can be read.
        static const QNModelShape::Needs needs{{QStringLiteral("isPutAway")}, {QStringLiteral("isPutAway")}, {}};
        // Reading it before the checks does no harm: a value that is not an object converts to an
        // empty one, and the result is used only once the checks pass.
        const QJsonValue shelf = read.data.toObject().value(QStringLiteral("isPutAway"));
        if (!answered || !read.succeed() || !QNModelShape::readable<ECGoodsListModel>(read.data, needs))
            done(std::nullopt);
        else
            done(shelf.toVariant().toLongLong());
    });
}

void ECGoodsListViewModel::queryGoodsInfo(const ECGoodsListModelPtr &model, RowSuccess successBlock, MessageError errorBlock)
{
    if (!model)
        return;
    const std::optional<QNIndexPath> at = indexPathOf(model);
    // The position, or -1 when the row is not in the list, serves the log message alone; the
    // answer finds its row by id.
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
    // Text that is not a number converts to 0, so the flag is kept to stop the answer from being
    // matched to a row with id 0.
    const qint64 id = goodsId.toLongLong(&idOk);
    QPointer<ECGoodsListViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(GoodsInfoPath), requestVCName(), params,
        [self, source, id, idOk, indexPath, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            if (!QNModelShape::readable<ECGoodsListModel>(response.data, goodsRowNeeds())) {
                toast(QStringLiteral("商品数据格式错误"));
                if (errorBlock)
                    errorBlock(kGoodsInfoFailed);
                return;
            }
            auto row = std::make_shared<ECGoodsListModel>(ECGoodsListModel::fromJson(response.data.toObject(), self->currencySign));
            // The requested source overrides whatever the answer carried, so later reads and
            // deletions of this row use the same one.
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
            // Must run before the row is replaced: it compares objects, and afterwards goodsAt
            // would return the new row, leaving the panel pointer on one that is out of the list.
            if (self->lastSelectedModel && self->lastSelectedModel == self->goodsAt(at->row))
                self->lastSelectedModel.reset();
            row->isBatch = self->isBatch();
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

void ECGoodsListViewModel::selectedAll(bool selected)
{
    // Counts the rows present at this moment, which is why takePage appends its page before
    // calling this.
    setSelectedGoodsCount(selected ? qint64(dataList().size()) : 0);
    isSelectedAll = selected;
    // Every row follows the base; rows read it when handed out (goodsAt, goodsList).
    m_selectionBase = selected;
    m_selectionFlipped.clear();
}

void ECGoodsListViewModel::resetSelectedStatus()
{
    // Leaves isSelectedAll alone; listBatchAction clears that flag itself, depending on the kind.
    m_selectionBase = false;
    m_selectionFlipped.clear();
    setSelectedGoodsCount(0);
}

void ECGoodsListViewModel::didSelectRowAtIndexPath(QNIndexPath indexPath, IndexPathBlock batchReloadBlock,
                                                   IndexPathBlock normalReloadBlock)
{
    if (isBatch()) {
        const ECGoodsListModelPtr row = goodsAt(indexPath.row);
        if (!row)
            return;
        // The id's state is flipped first and the row then reads it back, so flag and count agree.
        // With everything selected and a count of 5, tapping goods 7 records it as an exception,
        // clears its flag and gives 4.
        setGoodsSelected(row->goodsId, !isGoodsSelected(row->goodsId));
        row->isSelected = isGoodsSelected(row->goodsId);
        setSelectedGoodsCount(selectedGoodsCount() + (row->isSelected ? 1 : -1));
        if (batchReloadBlock)
            batchReloadBlock(indexPath);
        return;
    }
    if (!lastSelectedModel)
        return;
    // Outside batch mode the tapped path is not used: the open panel closes, and the row reloaded
    // is the one that had it. If that row has left the list, nothing is reloaded.
    if (const std::optional<QNIndexPath> at = lastSelectedModelIndex(); at && normalReloadBlock)
        normalReloadBlock(*at);
}

#include "moc_ECGoodsListViewModel.cpp"
