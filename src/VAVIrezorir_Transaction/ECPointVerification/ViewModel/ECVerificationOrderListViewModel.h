#pragma once

#include "ECChangeRequest.h"
// The orders of one pickup customer, for one tab of the customer order page: type 1 the orders
// awaiting verification (every open order of the pickup person found by a pickup code or a
// phone), type 2 those awaiting stock-up (paged by 10). Keeps the rows and the selection,
// builds the confirmation text of a batch and runs the batch requests: a charge-off, or a
// stock-up followed by a charge-off. In the awaiting-verification list the orders carrying the
// searched code come first, then at most one separator row counting the person's other orders.
//
// Also answers the per-user flag of the closed stock-up hint.
//
// Owned by its page (or by the code check); main thread; every block runs on the main thread.
// Requests carry the page's request name and end with the page; a refresh drops the answers of
// the requests before it.

#include "ECVerificationOrderListAdaptCellModel.h"
#include "ECVerificationOrderListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ECVerificationOrderListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using RowsBlock = std::function<void(QList<QNBaseModelPtr> &rows)>;
    using MessageBlock = std::function<void(const QString &message)>;
    // The alert's title and its buttons after cancel (empty: cancel only).
    using ConfirmBlock = std::function<void(const QString &message, const QStringList &buttonTitles)>;

    static constexpr quint64 kAwaitingVerification = 1;
    static constexpr quint64 kAwaitingStockup = 2;
    static constexpr const char *kSaveKeySuffix = "EC_VERIFICATIONSTOCKUP_UNSHOW_NEARONEYEAR_TIPS_KEY";

    Q_INVOKABLE explicit ECVerificationOrderListViewModel(QObject *parent = nullptr);
    ~ECVerificationOrderListViewModel() override;

    // The search text: a pickup code, or a phone number when searchPhone.
    QString code;
    bool searchPhone = false;
    quint64 verificationType = kAwaitingVerification;
    qint64 totalCount = 0;
    // Called when a stock-up succeeded and the charge-off after it failed.
    std::function<void()> readyVerificationErrorBlock;
    // The separator row in dataList now, or null.
    ECVerificationOrderListAdaptCellModelPtr aptCellModel;

    bool stockup() const { return verificationType == kAwaitingStockup; }
    // The selected orders, each once.
    QList<ECVerificationOrderListModelPtr> &selectedSet() { return m_selectedSet; }
    const QList<ECVerificationOrderListModelPtr> &selectedSet() const { return m_selectedSet; }

    // ---- Search and loading
    // Type 1: every open order of the pickup person ("VAVIrezorir.order.querySelfPickupOrderList",
    // no error toast), arranged by handleVerificationCheckListModel. isHeader is ignored (no
    // pages). Exactly one block runs.
    void querySelfPickupOrderList(bool isHeader, RowsBlock successBlock, MessageBlock errorBlock);
    // Type 2: one page of the person's orders awaiting stock-up ("ec/selfPickup/queryOrderList").
    void queryStockupOrderList(bool isHeader, RowsBlock successBlock, MessageBlock errorBlock);
    void queryVerificationOrderList(bool isHeader, RowsBlock successBlock, MessageBlock errorBlock);
    // The paged list's hook: a refresh replaces rows and selection, then the default selection.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // [orders with the searched code] [separator, count n] [the n other orders]; unchanged for
    // type 2.
    QList<QNBaseModelPtr> handleVerificationCheckListModel(QList<QNBaseModelPtr> list);

    // ---- Selection (rows index dataList; separator rows are never selected)
    void handleDefaultSelected();
    void selectedAll(bool selected);
    void selectedIndexPath(qsizetype row); // toggles
    void selectedIndex(qsizetype row, bool isSelected);
    bool checkIsSelectedAll() const;
    bool checkObjIsKindOfAptCellModel(const QNBaseModelPtr &row) const;
    // The order record of a row, or null for a separator row or an index out of range.
    ECVerificationOrderListModelPtr orderAt(qsizetype row) const;

    // ---- Confirmation and batch
    void checkEnableHandleCompleteBlock(ConfirmBlock completeBlock) const;
    // Charge-off (type 1) or stock-up then charge-off (type 2) of the selection; exactly one
    // block runs, with the text to show.
    void batchOperationSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock);
    void batchVerificationSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock);
    void batchStockupSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock);
    // Removes the selected orders from dataList (and a separator row left last), then empties
    // the selection.
    void deleteSelectedsForDataList();

    // ---- The stock-up hint, per signed-in user
    static QString getSaveKey();
    static bool unShowNearOneTips();
    static void closeShowNearOneTips();

private:
    ECChangeAction m_stockupAction; // the batch stock-up, with the body it was sent with
    QList<ECVerificationOrderListModelPtr> m_selectedSet;
    QNLatestRequest m_searchRequests;
};
