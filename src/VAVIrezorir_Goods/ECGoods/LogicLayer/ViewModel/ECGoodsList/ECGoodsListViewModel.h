#pragma once
// The service behind one goods list: one status tab of the goods management page or the search
// result list. Queries the list page by page with the tab's goods status, the goods source, the
// search text and the shared filter conditions; changes the shelf state of one row or of the
// selected rows, deletes a row, re-reads one row after an edit elsewhere, and keeps the batch
// selection whose counts the management page shows.
//
// Only the answer to the latest page query is applied (tab switches and paging can overlap). A
// one-row answer finds its row again by goods id when it arrives, never by a position saved
// before. Owned by its list page; requests are cancelled with the page (requestVCName). Main
// thread.

#include "ECGoodsListModel.h"
#include "QNBaseViewModel.h"
#include "QNIndexPath.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class ECGoodsListViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 selectedGoodsCount READ selectedGoodsCount WRITE setSelectedGoodsCount NOTIFY selectedGoodsCountChanged)
    Q_PROPERTY(qint64 allGoodsCount READ allGoodsCount WRITE setAllGoodsCount NOTIFY allGoodsCountChanged)

public:
    static constexpr const char *GoodsListPath = "/ec/goods/queryGoodsList";
    static constexpr const char *ShelfStatusPath = "ec/goods/updateGoodsShelfStatus";
    static constexpr const char *DeleteGoodsPath = "ec/goods/deleteGoods";
    static constexpr const char *GoodsInfoPath = "ec/goods/queryGoodsInfo";

    // Status tabs (`listType`).
    static constexpr quint64 ListAll = 0;
    static constexpr quint64 ListOnShelf = 1;
    static constexpr quint64 ListOffShelf = 2;
    static constexpr quint64 ListSoldOut = 3;

    using IndexPaths = QList<QNIndexPath>;
    using ShelfSuccess = std::function<void(const IndexPaths &indexPaths)>;
    using DeleteSuccess = std::function<void(std::optional<QNIndexPath> indexPath)>;
    using RowSuccess = std::function<void(QNIndexPath indexPath)>;
    using MessageError = std::function<void(const QString &message)>;
    using IndexPathBlock = std::function<void(QNIndexPath indexPath)>;

    Q_INVOKABLE explicit ECGoodsListViewModel(QObject *parent = nullptr);
    ~ECGoodsListViewModel() override;

    quint64 listType = ListAll;
    qint64 source = ECGoodsListModel::SourceAll;
    QString searchKey;
    // The currency sign of the page's store, for the rows' price texts.
    QString currencySign = QStringLiteral("￥");
    // The hosting page's filter output list, shared by every list it hosts; none: no filter.
    std::shared_ptr<QVariantList> filiterCondtionList;
    ECGoodsListModelPtr lastSelectedModel;
    qint64 allTotalCount = 0;
    bool isSelectedAll = false;

    // The rows, as goods rows (the base's dataList holds the same objects). A row handed out here
    // has its `isSelected` brought up to date from the batch selection, which the cell draws.
    QList<ECGoodsListModelPtr> goodsList() const;
    ECGoodsListModelPtr goodsAt(qsizetype row) const;
    // Whether the goods is selected in batch mode.
    bool isGoodsSelected(qint64 goodsId) const { return m_selectionBase != m_selectionFlipped.contains(goodsId); }
    std::optional<QNIndexPath> indexPathOf(const ECGoodsListModelPtr &model) const;
    std::optional<QNIndexPath> indexPathOfGoodsId(qint64 goodsId) const;

    bool isBatch() const { return m_isBatch; }
    void setIsBatch(bool batch);
    bool isShowAnimation() const { return m_isShowAnimation; }
    void setIsShowAnimation(bool animate);

    qint64 selectedGoodsCount() const { return m_selectedGoodsCount; }
    void setSelectedGoodsCount(qint64 count);
    qint64 allGoodsCount() const { return m_allGoodsCount; }
    void setAllGoodsCount(qint64 count);

    // The page query's body (without the service's common parameters), as sent now.
    QVariantMap listParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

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

    std::optional<QNIndexPath> handleDataList(const ECGoodsListModelPtr &model);
    IndexPaths handleDataListWithIsPutAway(qint64 isPutAway);
    void listBatchAction(bool isBatch, IndexPathBlock refreshCellBlock, std::function<void()> tableViewReloadBlock);
    void selectedAll(bool selected);
    void resetSelectedStatus();
    void didSelectRowAtIndexPath(QNIndexPath indexPath, IndexPathBlock batchReloadBlock, IndexPathBlock normalReloadBlock);
    std::optional<QNIndexPath> lastSelectedModelIndex();

signals:
    void selectedGoodsCountChanged(qint64 count);
    void allGoodsCountChanged(qint64 count);

private:
    void setGoodsSelected(qint64 goodsId, bool selected);
    void forgetSelection(qint64 goodsId);

    // The batch selection, kept apart from the rows so that selecting every row or loading one
    // more page costs nothing per row already loaded: every goods is `m_selectionBase` except
    // the ones in `m_selectionFlipped` (those the user tapped since the last select-all or reset).
    bool m_selectionBase = false;
    QSet<qint64> m_selectionFlipped;
    bool m_isBatch = false;
    bool m_isShowAnimation = false;
    qint64 m_selectedGoodsCount = 0;
    qint64 m_allGoodsCount = 0;
    QNLatestRequest m_requests;
};
