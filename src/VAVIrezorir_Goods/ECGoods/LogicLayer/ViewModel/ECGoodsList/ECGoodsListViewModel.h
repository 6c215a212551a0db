#pragma once
// The service behind one goods list: one status tab of the goods management page or the search
// result list. Queries the list page by page with the tab's goods status, the goods source, the
// search text and the shared filter conditions; changes the shelf state of one row or of the
// selected rows, deletes a row, re-reads one row after an edit elsewhere, and keeps the batch
// selection whose counts the management page shows.
//
// The micro-mall kind of ECGoodsListRowsViewModel: four tabs (the sold-out tab keeps its rows
// after a shelf change as "全部" does), every selected row in one batch change, and a selection
// kept apart from the rows. A one-row answer finds its row again by goods id when it arrives,
// never by a position saved before. Owned by its list page; requests are cancelled with the page
// (requestVCName). Main thread.

#include "ECGoodsListModel.h"
#include "ECChangeRequest.h"
#include "ECGoodsListRowsViewModel.h"

#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class ECGoodsListViewModel : public ECGoodsListRowsViewModel<ECGoodsListModel>
{
    Q_OBJECT
    Q_PROPERTY(qint64 allGoodsCount READ allGoodsCount WRITE setAllGoodsCount NOTIFY allGoodsCountChanged)

public:
    static constexpr QNChangeRoute DeleteGoodsPath{"ec/goods/deleteGoods"};
    static constexpr const char *GoodsInfoPath = "ec/goods/queryGoodsInfo";

    static constexpr quint64 ListSoldOut = 3;

    using ShelfSuccess = std::function<void(const IndexPaths &indexPaths)>;
    using DeleteSuccess = std::function<void(std::optional<QNIndexPath> indexPath)>;
    using RowSuccess = std::function<void(QNIndexPath indexPath)>;

    Q_INVOKABLE explicit ECGoodsListViewModel(QObject *parent = nullptr);
    ~ECGoodsListViewModel() override;

    qint64 source = ECGoodsListModel::SourceAll;
    QString searchKey;
    // The hosting page's filter output list, shared by every list it hosts; none: no filter.
    std::shared_ptr<QVariantList> filiterCondtionList;
    qint64 allTotalCount = 0;

    // Whether the goods is selected in batch mode. A row handed out (goodsAt, goodsList) has its
    // `isSelected` brought up to date from this, which the cell draws.
    bool isGoodsSelected(qint64 goodsId) const { return m_selectionBase != m_selectionFlipped.contains(goodsId); }

    qint64 allGoodsCount() const { return m_allGoodsCount; }
    void setAllGoodsCount(qint64 count);
    // Whether a page of this list has been read: before that the total is no figure to show.
    bool allGoodsCountRead() const { return m_allGoodsCountRead; }

    QVariantMap listParams(bool isHeader) const override;
    std::optional<bool> takePage(const QJsonValue &data, bool isHeader) override;

    // Target shelf state: 1 off the shelf, 0 on the shelf. In batch mode the selected rows go
    // and `model` is not read.
    void updateGoodsShelfStatusGoodsId(const ECGoodsListModelPtr &model, qint64 isPutAway, ShelfSuccess successBlock,
                                       MessageError errorBlock);
    void deleteGoods(const ECGoodsListModelPtr &model, DeleteSuccess successBlock, MessageError errorBlock);
    void queryGoodsInfo(const ECGoodsListModelPtr &model, RowSuccess successBlock, MessageError errorBlock);
    // Re-reads goods `goodsId` (decimal text); the answer replaces the row that has this id when
    // it arrives. `indexPath` is where the caller saw it and is used only when no row has the id
    // any more, to say so in the log.
    void queryGoodsInfoWithSource(qint64 source, const QString &goodsId, qint64 indexPath, RowSuccess successBlock,
                                  MessageError errorBlock);

    void selectedAll(bool selected) override;
    void resetSelectedStatus() override;
    void didSelectRowAtIndexPath(QNIndexPath indexPath, IndexPathBlock batchReloadBlock, IndexPathBlock normalReloadBlock);

signals:
    void allGoodsCountChanged(qint64 count);

protected:
    void clearRows() override;
    void refreshSelection(ECGoodsListModel &row) const override { row.isSelected = isGoodsSelected(row.goodsId); }
    // A goods that left the list comes back unselected-as-the-rest if a later page brings it.
    void rowLeft(const ECGoodsListModel &row) override { m_selectionFlipped.remove(row.goodsId); }
    void readShelfOf(qint64 goodsId, std::function<void(std::optional<qint64>)> done) override;

private:
    // Reads one goods row without telling anything; `answered` when the server gave an answer
    // (a row, or its own refusal), false when it could not be read.
    void readGoodsRow(qint64 source, qint64 goodsId,
                      std::function<void(const PZNetworkResponseModel &response, bool answered)> done);
    void setGoodsSelected(qint64 goodsId, bool selected);

    // The batch selection, kept apart from the rows so that selecting every row or loading one
    // more page costs nothing per row already loaded: every goods is `m_selectionBase` except
    // the ones in `m_selectionFlipped` (those the user tapped since the last select-all or reset).
    bool m_selectionBase = false;
    QSet<qint64> m_selectionFlipped;
    qint64 m_allGoodsCount = 0;
    bool m_allGoodsCountRead = false;
};
