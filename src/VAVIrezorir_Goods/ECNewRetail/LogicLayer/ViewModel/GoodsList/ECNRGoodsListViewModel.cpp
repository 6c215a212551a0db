#include "ECNRGoodsListViewModel.h"

#include "ECService.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

namespace {
ECGoodsListKind newRetailGoodsListKind()
{
    ECGoodsListKind kind;
    kind.keepsRowsOnShelfChange = {ECNRGoodsListViewModel::ListAll};
    kind.batchLimit = ECNRGoodsListViewModel::kBatchLimit;
    kind.shelfNeedsResult = true;
    kind.toastsEmptyChoice = true;
    kind.silentShelfRefusal = true;
    kind.leavingBatchDropsSelectAll = true;
    return kind;
}
} // namespace

ECNRGoodsListViewModel::ECNRGoodsListViewModel(QObject *parent) : ECGoodsListRowsViewModel(newRetailGoodsListKind(), parent) {}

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

std::optional<bool> ECNRGoodsListViewModel::takePage(const QJsonValue &answer, bool isHeader)
{
    // A page is its rows, each row a goods (its id; the title plain, the figures numbers, the
    // total a number where there); anything less is not taken.
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList"), QStringLiteral("pageList.goodsId")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.goodsId"), QStringLiteral("pageList.salesNum"),
         QStringLiteral("pageList.isPutAway")},
        {QStringLiteral("pageList.title")}};
    if (!QNModelShape::readableRows<ECNRGoodsListModel>(answer, QStringLiteral("pageList"), needs))
        return std::nullopt;
    const std::optional<QJsonArray> elements = pageRows(answer);
    if (!elements)
        return std::nullopt;
    if (isHeader) {
        dataList().clear();
        currentLoadCount = 0;
    }
    for (ECNRGoodsListModelPtr &row : ECNRGoodsListModel::rowsFromJson(*elements, currencySign)) {
        if (isBatch()) {
            row->isBatch = true;
            row->isSelected = isSelectedAll;
        }
        dataList().append(std::move(row));
    }
    currentLoadCount = dataList().size();
    if (isSelectedAll && isBatch())
        setSelectedGoodsCount(dataList().size());
    // A missing total counts as 0: no more.
    const qint64 totalCount = answer.toObject().value(QStringLiteral("totalCount")).toVariant().toLongLong();
    return hasMorePages(dataList().size(), totalCount);
}

void ECNRGoodsListViewModel::updateGoodsShelfStatusGoodsId(qint64 goodsId, qint64 isPutAway,
                                                           std::function<void()> successBlock, MessageError errorBlock)
{
    postShelfChange({goodsId}, isPutAway, false, std::move(successBlock), std::move(errorBlock));
}

void ECNRGoodsListViewModel::updateGoodsShelfStatusGoodsModel(const ECNRGoodsListModelPtr &model, qint64 isPutAway,
                                                              std::function<void(const IndexPaths &)> successBlock,
                                                              MessageError errorBlock)
{
    changeShelfOfRows(model, isPutAway, std::move(successBlock), std::move(errorBlock));
}

void ECNRGoodsListViewModel::readShelfOf(qint64 goodsId, std::function<void(std::optional<qint64>)> done)
{
    // The goods' detail, as its detail page reads it: "isPutAway" true off the shelf.
    QPointer<ECNRGoodsListViewModel> self(this);
    ECService::postWithLumexorUrl(
        QStringLiteral("VAVIrezorir.goods.queryGoodsDetail"), requestVCName(), {{QStringLiteral("goodsId"), goodsId}},
        false,
        [self, done](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // The shelf state only from a detail that carries it.
            static const QNModelShape::Needs needs{{QStringLiteral("isPutAway")}, {}, {}};
            const QJsonValue shelf = response.data.toObject().value(QStringLiteral("isPutAway"));
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs))
                done(std::nullopt);
            else if (shelf.isBool())
                done(shelf.toBool() ? ECNRGoodsListModel::OffShelf : ECNRGoodsListModel::OnShelf);
            else if (shelf.isDouble() || shelf.isString())
                done(shelf.toVariant().toLongLong() != 0 ? ECNRGoodsListModel::OffShelf : ECNRGoodsListModel::OnShelf);
            else
                done(std::nullopt);
        },
        [self, done](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                done(std::nullopt);
        });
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
    if (isBatch()) {
        const ECNRGoodsListModelPtr row = goodsAt(indexPath.row);
        if (!row)
            return;
        row->isSelected = !row->isSelected;
        // The flag is set before the count is told, so the manager's observer reads it.
        const qint64 count = selectedGoodsCount() + (row->isSelected ? 1 : -1);
        isSelectedAll = count >= currentLoadCount;
        setSelectedGoodsCount(count);
        if (batchReloadBlock)
            batchReloadBlock(indexPath);
        return;
    }
    if (lastSelectedModel) {
        // A panel whose row has left the list closes with it: the tap then opens the detail.
        if (const std::optional<QNIndexPath> at = lastSelectedModelIndex()) {
            if (normalReloadBlock)
                normalReloadBlock(*at, true);
            return;
        }
    }
    if (normalReloadBlock)
        normalReloadBlock(std::nullopt, false);
}

#include "moc_ECNRGoodsListViewModel.cpp"
