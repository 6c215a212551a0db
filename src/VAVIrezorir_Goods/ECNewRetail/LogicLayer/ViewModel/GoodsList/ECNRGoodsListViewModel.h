#pragma once
// The service behind one new-retail goods list: a tab of the goods manager ("全部", "上架中",
// "已下架") or the search result list. Pages the list query with the tab's shelf state, the
// search or scanned key and the shared filter conditions; changes the shelf state of one goods
// (by id, for the detail page; by row, for the list) or of the selected rows (at most the first
// 200 are sent and handled); keeps the batch selection whose count the manager observes.
//
// The new-retail kind of ECGoodsListRowsViewModel: three tabs (only "全部" keeps its rows after a
// shelf change), the selection kept on the rows, select-all carried over to the pages that come
// after it. Failures: a failed request's message is shown by the network layer; a shelf change
// the server answers with `result` false (or with no `result`) is a failure too, and this service
// shows its message as a toast itself, or "操作失败" when the server gave none. Either way the
// error block gets the message already shown: pages do not show it again, and rows stay as they
// were.
//
// Owned by its page; requests are cancelled with the page (requestVCName). Main thread.

#include "ECGoodsListRowsViewModel.h"
#include "ECNRGoodsFiliterCondition.h"
#include "ECNRGoodsListModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECNRGoodsListViewModel : public ECGoodsListRowsViewModel<ECNRGoodsListModel>
{
    Q_OBJECT

public:
    // At most this many goods go in one batch shelf change.
    static constexpr qsizetype kBatchLimit = 200;

    // The tapped row's panel was closed (its index path, true), or no panel was open (none, false):
    // the page then opens the tapped row's goods detail.
    using NormalReloadBlock = std::function<void(std::optional<QNIndexPath> indexPath, bool hadOpenPanel)>;

    Q_INVOKABLE explicit ECNRGoodsListViewModel(QObject *parent = nullptr);
    ~ECNRGoodsListViewModel() override;

    // The manager's shared conditions; none (or empty): no filter.
    ECNRGoodsFiliterConditionListPtr filiterCondtionList;
    bool isScan = false;
    qint64 currentLoadCount = 0;

    QString searchKey() const { return m_searchKey; }
    void setSearchKey(const QString &key);
    QString scanKey() const { return m_scanKey; }
    void setScanKey(const QString &key);
    QString highlightKey() const { return m_highlightKey; }
    void setHighlightKey(const QString &key) { m_highlightKey = key; }

    QVariantMap listParams(bool isHeader) const override;
    std::optional<bool> takePage(const QJsonValue &data, bool isHeader) override;

    // Target shelf state `isPutAway`: 1 off the shelf, 0 on the shelf. The list is not touched.
    void updateGoodsShelfStatusGoodsId(qint64 goodsId, qint64 isPutAway, std::function<void()> successBlock,
                                       MessageError errorBlock);
    // One row outside batch mode; in batch mode the selected rows (the first 200) and `model` is
    // not read. Success gets the index paths of the rows handled (none for a single row that is
    // no longer in the list).
    void updateGoodsShelfStatusGoodsModel(const ECNRGoodsListModelPtr &model, qint64 isPutAway,
                                          std::function<void(const IndexPaths &indexPaths)> successBlock,
                                          MessageError errorBlock);

    void resetSelectedStatus() override;
    void selectedAll(bool selected) override;
    void didSelectRowAtIndexPath(QNIndexPath indexPath, IndexPathBlock batchReloadBlock,
                                 NormalReloadBlock normalReloadBlock);

protected:
    void readShelfOf(qint64 goodsId, std::function<void(std::optional<qint64>)> done) override;

private:
    QString m_searchKey;
    QString m_scanKey;
    QString m_highlightKey;
};
