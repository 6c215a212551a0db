#pragma once
// The state and requests behind the page of a refund the merchant starts on an order himself:
// the order as offered ("queryOrderDetailToRights"), the selection of its lines with the server
// recalculating after every change ("createCashierRightsPage"), goods that must go together
// (linked goods), and the submission ("applyRights"). The server decides every amount and
// bound; this object sends the merchant's choices and takes the answers into the lines.
//
// The selection (seletItems) holds the same line objects as the order's itemList, in the order
// they were selected; lines are matched by their ID everywhere. A failed request changes
// nothing: the selection, the lines and the last selection answer stay as they were, and the
// error block gets the server's message (the request layer has shown it). An answer to a
// selection or recalculation request that is no longer the latest one is dropped.
//
// Owned by its page; main thread; callbacks run only while this object lives.

#include "ECRightsMLRightsItemModel.h"
#include "ECChangeRequest.h"
#include "ECRightsMerchantsLaunchedCreateCashierModel.h"
#include "ECRightsMerchantsLaunchedRightsModel.h"
#include "ECRightsOperationModel.h"
#include "QNBaseViewModel.h"
#include "QNGeneralButtonsModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECRightsMerchantsLaunchedRightsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *QueryApi = "VAVIrezorir.order.queryOrderDetailToRights";
    static constexpr const char *CashierApi = "VAVIrezorir.order.createCashierRightsPage";
    static constexpr QNChangeRoute ApplyApi{"VAVIrezorir.order.applyRights"};
    // The error block's message for an answer that could not be read; nothing else shows it.
    static constexpr const char *MalformedAnswerMessage = "数据异常，请稍后重试";

    using SuccessBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECRightsMerchantsLaunchedRightsViewModel(QObject *parent = nullptr);

    QString orderNo;
    // The loaded order; none before the first successful load.
    std::optional<ECRightsMerchantsLaunchedRightsModel> rightsModel;
    // The answer of the last selection change (not of a recalculation).
    ECRightsMerchantsLaunchedCreateCashierModel createCashierModel;
    // The operation the merchant tapped at the bottom.
    ECRightsOperationModel opListModel;

    QList<ECRightsMLRightsItemPtr> &seletItems() { return m_seletItems; }

    void queryOrderDetailToRights(SuccessBlock successBlock, MessageBlock errorBlock);
    // Toggles `item`'s selection through the server (a linked line through
    // queryLinkedGoodsWithItem).
    void createCashierRightsPage(const ECRightsMLRightsItemPtr &item, SuccessBlock successBlock, MessageBlock errorBlock);
    // Takes the linked `item` and the goods linked to it out of the selection.
    void queryLinkedGoodsWithItem(const ECRightsMLRightsItemPtr &item, SuccessBlock successBlock, MessageBlock errorBlock);
    // Recalculates the selected lines after a type, quantity or amount change.
    void updateCashierRightsPagesuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);
    // Submits the request; success gets "操作成功".
    void applyRights(MessageBlock successBlock, MessageBlock errorBlock);

    // One outlined button per offered operation, titled with its name; empty before the load.
    QList<QNGeneralButtonsModel> loadOpBtnsModel() const;
    // True when `item` is the only selected line; it is then deselected without a request.
    bool cancleItemIsLast(const ECRightsMLRightsItemPtr &item);
    // Toggles `item`'s selection locally; a line leaving the selection is reset.
    void opSelectitems(const ECRightsMLRightsItemPtr &item);
    bool isSelected(qint64 itemId) const;
    ECRightsMLRightsItemPtr fillterOlItemModel(qint64 itemId) const;
    static std::optional<ECRightsMLRightsItemRightsTypeModel>
    fillterInRightsTypeList(const QList<ECRightsMLRightsItemRightsTypeModel> &types, const QString &value);
    void removeSelectItemModel(const ECRightsMLRightsItemPtr &item);
    // Takes the last selection answer into the lines, `item` being the tapped line.
    void fillOlGoodsItems(const ECRightsMLRightsItemPtr &item);

    // "orderItemList" of a selection change of `rightItem`.
    void addOrderItemList(QVariantMap &params, const ECRightsMLRightsItemPtr &rightItem) const;
    // "orderItemList" of a recalculation.
    void addOrderItemList(QVariantMap &params) const;
    // "orderItemList" of the submission: the selected lines, then the goods of the last selection
    // answer that go with them (neither selected nor already under after-sale).
    void addOrderItemGiftList(QVariantMap &params) const;

    // The parameters every request carries.
    QVariantMap baseParams() const;
    // The submission's parameters as they would be sent now.
    QVariantMap applyParams() const;

private:
    // The order read again after a lost answer of the submission: made once every line sent is
    // under after-sale.
    void rereadAfterApply(ECChangeRequest::FoundBlock found);
    void postCashier(const QVariantMap &params, std::function<void(const ECRightsMerchantsLaunchedCreateCashierModel &)> done,
                     MessageBlock errorBlock);
    void selectionChanged(const ECRightsMLRightsItemPtr &item, SuccessBlock successBlock, MessageBlock errorBlock);
    static void mergeGood(ECRightsMLRightsItemModel &line, const ECRightsMLRightsItemModel &good);

    QList<ECRightsMLRightsItemPtr> m_seletItems;
    QNLatestRequest m_requests;
};
