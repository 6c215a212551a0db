#pragma once
// The typed half of a goods list service, for the row class `Row` of its kind (which has
// `goodsId`, `isPutAway`, `OnShelf`/`OffShelf` and the four display flags `isBatch`,
// `isSelected`, `isShowOperationView`, `isShowAnimation`): the rows handed out as `Row`s, the
// row whose operation panel is open, removing rows, the shelf change of one row or of the
// selected rows (the rows sent are the rows handled, found again by identity when the answer
// comes), and entering and leaving batch mode.
//
// A kind whose selection lives outside the rows brings each row's `isSelected` up to date in
// refreshSelection(), which every row handed out passes through. Main thread.

#include "ECGoodsListBaseViewModel.h"
#include "ECGoodsRowList.h"

#include <QPointer>
#include <QSet>

#include <memory>

template<class Row>
class ECGoodsListRowsViewModel : public ECGoodsListBaseViewModel
{
public:
    using RowPtr = std::shared_ptr<Row>;

    // The row whose operation panel is open (set by the list page), or none.
    RowPtr lastSelectedModel;

    // The rows, as goods rows (the base's dataList holds the same objects).
    QList<RowPtr> goodsList() const
    {
        QList<RowPtr> rows = ECGoodsRowList::rows<Row>(dataList());
        for (const RowPtr &row : std::as_const(rows))
            refreshSelection(*row);
        return rows;
    }
    RowPtr goodsAt(qsizetype row) const
    {
        RowPtr model = ECGoodsRowList::rowAt<Row>(dataList(), row);
        if (model)
            refreshSelection(*model);
        return model;
    }
    std::optional<QNIndexPath> indexPathOf(const RowPtr &model) const
    {
        return ECGoodsRowList::indexPathOf(dataList(), model);
    }
    std::optional<QNIndexPath> indexPathOfGoodsId(qint64 goodsId) const
    {
        const QList<QNBaseModelPtr> &all = dataList();
        for (qsizetype row = 0; row < all.size(); ++row) {
            if (static_cast<const Row &>(*all.at(row)).goodsId == goodsId)
                return QNIndexPath::indexPathForRow(int(row), 0);
        }
        return std::nullopt;
    }

    // Closes the open panel: the index path of its row (none when it left the list or none was
    // open); `lastSelectedModel` is cleared.
    std::optional<QNIndexPath> lastSelectedModelIndex()
    {
        if (!lastSelectedModel)
            return std::nullopt;
        const RowPtr open = lastSelectedModel;
        open->isShowOperationView = false;
        lastSelectedModel.reset();
        return indexPathOf(open);
    }

    // Removes the row object; its index path before the removal, or none when not in the list.
    std::optional<QNIndexPath> handleDataList(const RowPtr &model)
    {
        const std::optional<QNIndexPath> at = indexPathOf(model);
        if (at) {
            dataList().removeAt(at->row);
            rowLeft(*model);
            if (lastSelectedModel == model)
                lastSelectedModel.reset();
        }
        return at;
    }

    // Applies a batch shelf change to the selected rows now (the ones a batch change sends).
    IndexPaths handleDataListWithIsPutAway(qint64 isPutAway) { return handleRows(selectedForBatch(), isPutAway); }

    // The ids a batch change sends now: the selected rows in list order, within the kind's limit.
    QList<qint64> batchGoodsIds() const
    {
        QList<qint64> ids;
        for (const RowPtr &row : selectedForBatch())
            ids << row->goodsId;
        return ids;
    }

    void listBatchAction(bool isBatch, IndexPathBlock refreshCellBlock, std::function<void()> tableViewReloadBlock)
    {
        if (!isBatch) {
            resetSelectedStatus();
            if (kind().leavingBatchDropsSelectAll)
                isSelectedAll = false;
        }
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

    // One row outside batch mode; in batch mode the selected rows and `model` is not read.
    // Success gets the index paths of the rows handled (none for a single row no longer in the
    // list): on the tabs that keep their rows a single row's shelf state flips and its panel
    // closes, elsewhere it leaves.
    void changeShelfOfRows(const RowPtr &model, qint64 isPutAway, std::function<void(const IndexPaths &)> successBlock,
                           MessageError errorBlock)
    {
        const bool batch = isBatch();
        const QList<RowPtr> rows = batch ? selectedForBatch() : (model ? QList<RowPtr>{model} : QList<RowPtr>{});
        QList<qint64> ids;
        ids.reserve(rows.size());
        for (const RowPtr &row : rows)
            ids << row->goodsId;
        if (refuseEmptyChoice(ids, errorBlock))
            return;
        QPointer<ECGoodsListRowsViewModel> self(this);
        postShelfChange(
            ids, isPutAway, batch,
            [self, batch, rows, isPutAway, successBlock] {
                if (!self)
                    return;
                IndexPaths indexPaths;
                if (batch) {
                    indexPaths = self->handleRows(rows, isPutAway);
                } else {
                    const RowPtr &row = rows.constFirst();
                    if (self->keepsRowsOnShelfChange()) {
                        row->isPutAway = row->isPutAway == Row::OnShelf ? Row::OffShelf : Row::OnShelf;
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
            std::move(errorBlock));
    }

protected:
    using ECGoodsListBaseViewModel::ECGoodsListBaseViewModel;

    // Brings `row.isSelected` up to date from a selection kept elsewhere.
    virtual void refreshSelection(Row &) const {}
    // `row` left the list.
    virtual void rowLeft(const Row &) {}

    void setRowsBatch(bool batch) override
    {
        for (const QNBaseModelPtr &row : std::as_const(dataList()))
            static_cast<Row &>(*row).isBatch = batch;
    }
    void setRowsAnimation(bool animate) override
    {
        for (const QNBaseModelPtr &row : std::as_const(dataList()))
            static_cast<Row &>(*row).isShowAnimation = animate;
    }

    // The selected rows in list order, within the kind's batch limit.
    QList<RowPtr> selectedForBatch() const
    {
        QList<RowPtr> rows;
        const qsizetype limit = kind().batchLimit;
        for (const QNBaseModelPtr &row : dataList()) {
            Row &model = static_cast<Row &>(*row);
            refreshSelection(model);
            if (!model.isSelected)
                continue;
            rows << std::static_pointer_cast<Row>(row);
            if (limit > 0 && rows.size() == limit)
                break;
        }
        return rows;
    }

    // Marks (the tabs that keep their rows) or removes exactly `rows` that are still in the
    // list, in one pass in list order; the index paths are the positions before any removal.
    IndexPaths handleRows(const QList<RowPtr> &rows, qint64 isPutAway)
    {
        IndexPaths indexPaths;
        if (rows.isEmpty())
            return indexPaths;
        const bool stays = keepsRowsOnShelfChange();
        QSet<const QNBaseModel *> handled;
        handled.reserve(rows.size());
        for (const RowPtr &row : rows)
            handled.insert(row.get());
        QList<QNBaseModelPtr> kept;
        if (!stays)
            kept.reserve(dataList().size());
        const QList<QNBaseModelPtr> &all = dataList();
        for (qsizetype i = 0; i < all.size(); ++i) {
            const QNBaseModelPtr &row = all.at(i);
            if (!handled.contains(row.get())) {
                if (!stays)
                    kept << row;
                continue;
            }
            indexPaths << QNIndexPath::indexPathForRow(int(i), 0);
            Row &model = static_cast<Row &>(*row);
            if (stays) {
                model.isPutAway = isPutAway != 0 ? Row::OffShelf : Row::OnShelf;
            } else {
                rowLeft(model);
                if (lastSelectedModel.get() == &model)
                    lastSelectedModel.reset();
            }
        }
        if (!stays)
            setDataList(kept);
        return indexPaths;
    }

};
