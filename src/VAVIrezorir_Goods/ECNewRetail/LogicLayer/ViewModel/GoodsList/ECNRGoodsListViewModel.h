#pragma once
// The service behind one new-retail goods list: a tab of the goods manager ("全部", "上架中",
// "已下架") or the search result list. Pages the list query with the tab's shelf state, the
// search or scanned key and the shared filter conditions; changes the shelf state of one goods
// (by id, for the detail page; by row, for the list) or of the selected rows (at most the first
// 200 are sent and handled); keeps the batch selection whose count the manager observes.
//
// Failures: a failed request's message is shown by the network layer; a shelf change the server
// answers with `result` false (or with no `result`) is a failure too, and this service shows its
// message as a toast itself, or "操作失败" when the server gave none. Either way the error block
// gets the message already shown: pages do not show it again, and rows stay as they were.
//
// Only the answer to the latest page query is applied (tab switches, refreshes and paging can
// overlap). Owned by its page; requests are cancelled with the page (requestVCName). Main thread.

#include "ECNRGoodsFiliterCondition.h"
#include "ECNRGoodsListModel.h"
#include "QNBaseViewModel.h"
#include "QNIndexPath.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECNRGoodsListViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 selectedGoodsCount READ selectedGoodsCount WRITE setSelectedGoodsCount NOTIFY selectedGoodsCountChanged)

public:
    static constexpr const char *GoodsListPath = "/ec/goods/queryGoodsList";
    static constexpr const char *ShelfStatusPath = "ec/goods/updateGoodsShelfStatus";
    // At most this many goods go in one batch shelf change.
    static constexpr qsizetype kBatchLimit = 200;

    // `listType`.
    static constexpr quint64 ListAll = 0;
    static constexpr quint64 ListOnShelf = 1;
    static constexpr quint64 ListOffShelf = 2;

    using IndexPaths = QList<QNIndexPath>;
    using MessageError = std::function<void(const QString &message)>;
    using IndexPathBlock = std::function<void(QNIndexPath indexPath)>;
    // The tapped row's panel was closed (its index path, true), or no panel was open (none, false):
    // the page then opens the tapped row's goods detail.
    using NormalReloadBlock = std::function<void(std::optional<QNIndexPath> indexPath, bool hadOpenPanel)>;

    Q_INVOKABLE explicit ECNRGoodsListViewModel(QObject *parent = nullptr);
    ~ECNRGoodsListViewModel() override;

    quint64 listType = ListAll;
    // The manager's shared conditions; none (or empty): no filter.
    ECNRGoodsFiliterConditionListPtr filiterCondtionList;
    bool isScan = false;
    ECNRGoodsListModelPtr lastSelectedModel;
    qint64 currentLoadCount = 0;
    bool isSelectedAll = false;
    // The currency sign of the page's store, for the rows' price texts.
    QString currencySign = QStringLiteral("￥");

    QString searchKey() const { return m_searchKey; }
    void setSearchKey(const QString &key);
    QString scanKey() const { return m_scanKey; }
    void setScanKey(const QString &key);
    QString highlightKey() const { return m_highlightKey; }
    void setHighlightKey(const QString &key) { m_highlightKey = key; }

    // The rows, as goods rows (the base's dataList holds the same objects).
    QList<ECNRGoodsListModelPtr> goodsList() const;
    ECNRGoodsListModelPtr goodsAt(qsizetype row) const;
    std::optional<QNIndexPath> indexPathOf(const ECNRGoodsListModelPtr &model) const;

    bool isBatch() const { return m_isBatch; }
    void setIsBatch(bool batch);
    bool isShowAnimation() const { return m_isShowAnimation; }
    void setIsShowAnimation(bool animate);

    qint64 selectedGoodsCount() const { return m_selectedGoodsCount; }
    void setSelectedGoodsCount(qint64 count);

    // The page query's body (without the service's common parameters), as sent now.
    QVariantMap listParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // Takes one page answer's `data` in as loadDatas() does on success (a refresh replaces the
    // rows); whether the server has more. None, and nothing changed, for a malformed answer.
    std::optional<bool> takePage(const QJsonValue &data, bool isHeader);

    // Target shelf state `isPutAway`: 1 off the shelf, 0 on the shelf. The list is not touched.
    void updateGoodsShelfStatusGoodsId(qint64 goodsId, qint64 isPutAway, std::function<void()> successBlock,
                                       MessageError errorBlock);
    // One row outside batch mode; in batch mode the selected rows (the first 200) and `model` is
    // not read. Success gets the index paths of the rows handled (none for a single row that is
    // no longer in the list).
    void updateGoodsShelfStatusGoodsModel(const ECNRGoodsListModelPtr &model, qint64 isPutAway,
                                          std::function<void(const IndexPaths &indexPaths)> successBlock,
                                          MessageError errorBlock);
    // The ids a batch change sends now: the selected rows in list order, the first 200.
    QList<qint64> batchGoodsIds() const;

    std::optional<QNIndexPath> handleDataList(const ECNRGoodsListModelPtr &model);
    IndexPaths handleDataListWithIsPutAway(qint64 isPutAway);
    void listBatchAction(bool isBatch, IndexPathBlock refreshCellBlock, std::function<void()> tableViewReloadBlock);
    void resetSelectedStatus();
    void selectedAll(bool selected);
    void didSelectRowAtIndexPath(QNIndexPath indexPath, IndexPathBlock batchReloadBlock,
                                 NormalReloadBlock normalReloadBlock);

signals:
    void selectedGoodsCountChanged(qint64 count);

private:
    QList<ECNRGoodsListModelPtr> selectedForBatch() const;
    // Marks (list "全部") or removes (the shelf tabs) exactly `rows` that are still in the list.
    IndexPaths handleRows(const QList<ECNRGoodsListModelPtr> &rows, qint64 isPutAway);

    QString m_searchKey;
    QString m_scanKey;
    QString m_highlightKey;
    bool m_isBatch = false;
    bool m_isShowAnimation = false;
    qint64 m_selectedGoodsCount = 0;
    QNLatestRequest m_requests;
};
