#pragma once
// What the micro-mall and the new-retail goods list services do alike: the status tab, the
// batch and animation flags, the selection count the managers observe, the page query (only the
// answer to the latest one is applied; a failed or malformed refresh leaves no rows) and the
// shelf change request with its answer check and toasts. The row class and the selection store
// are the kinds' own (ECGoodsListRowsViewModel, then ECGoodsListViewModel and
// ECNRGoodsListViewModel); how the two kinds differ in the shared steps is an ECGoodsListKind
// handed over at construction.
//
// Owned by its list page; requests are cancelled with the page (requestVCName). Main thread.

#include "QNBaseViewModel.h"
#include "ECChangeRequest.h"
#include "QNIndexPath.h"
#include "QNLatestRequest.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The differences between the two goods lists in what they share.
struct ECGoodsListKind
{
    // The tabs (`listType`) whose rows stay in the list after a shelf change, their shelf state
    // flipped; on the other tabs a changed row leaves the list.
    QList<quint64> keepsRowsOnShelfChange;
    // At most this many selected goods go in one batch change (the first in list order); 0: all.
    qsizetype batchLimit = 0;
    // A shelf change is made only when the answer's `result` says so (a missing one refuses
    // too); otherwise only a `result` present and false refuses.
    bool shelfNeedsResult = false;
    // "请选择商品" is toasted as well as handed to the error block.
    bool toastsEmptyChoice = false;
    // A shelf change the answer refuses ("result" false) is told by no toast: the caller hears
    // the server's message only. Otherwise it is toasted as a failed request would be.
    bool silentShelfRefusal = false;
    // Leaving batch mode also drops select-all.
    bool leavingBatchDropsSelectAll = false;
};

class ECGoodsListBaseViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 selectedGoodsCount READ selectedGoodsCount WRITE setSelectedGoodsCount NOTIFY selectedGoodsCountChanged)

public:
    static constexpr const char *GoodsListPath = "/ec/goods/queryGoodsList";
    static constexpr QNChangeRoute ShelfStatusPath{"ec/goods/updateGoodsShelfStatus"};

    // Status tabs (`listType`) both kinds have.
    static constexpr quint64 ListAll = 0;
    static constexpr quint64 ListOnShelf = 1;
    static constexpr quint64 ListOffShelf = 2;

    using IndexPaths = QList<QNIndexPath>;
    using MessageError = std::function<void(const QString &message)>;
    using IndexPathBlock = std::function<void(QNIndexPath indexPath)>;

    ~ECGoodsListBaseViewModel() override;

    quint64 listType = ListAll;
    // The currency sign of the page's store, for the rows' price texts.
    QString currencySign = QStringLiteral("￥");
    bool isSelectedAll = false;

    const ECGoodsListKind &kind() const { return m_kind; }
    // Whether a row of this list stays after its shelf state changed.
    bool keepsRowsOnShelfChange() const { return m_kind.keepsRowsOnShelfChange.contains(listType); }

    bool isBatch() const { return m_isBatch; }
    void setIsBatch(bool batch);
    bool isShowAnimation() const { return m_isShowAnimation; }
    void setIsShowAnimation(bool animate);

    qint64 selectedGoodsCount() const { return m_selectedGoodsCount; }
    void setSelectedGoodsCount(qint64 count);

    // The page query's body (without the service's common parameters), as sent now.
    virtual QVariantMap listParams(bool isHeader) const = 0;
    // Takes one page answer's `data` in as loadDatas() does on success (a refresh replaces the
    // rows); whether the server has more. None, and nothing changed, for a malformed answer.
    virtual std::optional<bool> takePage(const QJsonValue &data, bool isHeader) = 0;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    virtual void selectedAll(bool selected) = 0;
    virtual void resetSelectedStatus() = 0;

signals:
    void selectedGoodsCountChanged(qint64 count);

protected:
    ECGoodsListBaseViewModel(ECGoodsListKind kind, QObject *parent);

    // The page list of an answer's `data` (absent: none); none when the answer is malformed.
    static std::optional<QJsonArray> pageRows(const QJsonValue &data);
    // The rows go after a failed or malformed refresh.
    virtual void clearRows();
    virtual void setRowsBatch(bool batch) = 0;
    virtual void setRowsAnimation(bool animate) = 0;

    // Refuses a change with no goods chosen; true when `ids` is empty (and it was refused).
    bool refuseEmptyChoice(const QList<qint64> &ids, const MessageError &errorBlock) const;
    // Sends the shelf change of `ids`. A change the answer refuses is toasted with its message
    // (or "操作失败") and handed to `errorBlock`; a made one is toasted and `changed` runs. A
    // lost answer is judged on the goods read again (readShelfOf): found made, it goes on as
    // made; otherwise the failure is toasted and handed on, and a resend is the same action.
    void postShelfChange(const QList<qint64> &ids, qint64 isPutAway, bool batch, std::function<void()> changed,
                         MessageError errorBlock);
    static void toast(const QString &message);
    // Reads one goods again for the shelf state it holds now (0 on the shelf, 1 off); none when
    // it could not be read. The re-read after a shelf change's lost answer.
    virtual void readShelfOf(qint64 goodsId, std::function<void(std::optional<qint64> isPutAway)> done) = 0;

private:
    void rereadShelf(const QList<qint64> &ids, qint64 isPutAway, ECChangeRequest::FoundBlock found);

    const ECGoodsListKind m_kind;
    bool m_isBatch = false;
    bool m_isShowAnimation = false;
    qint64 m_selectedGoodsCount = 0;
    QNLatestRequest m_requests;
};
