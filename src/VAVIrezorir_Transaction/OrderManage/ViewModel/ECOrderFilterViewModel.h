#pragma once
// The order lists' view model: loads the server's tabs and filter groups of order management,
// turns the filter picks into the list request's conditions, loads orders ten at a time, tells
// the list how tall an order's footer is, and keeps per user whether the near-one-year tip was
// dismissed. The order-management and search pages use one for the tabs and the tip; each order
// list page has its own for its rows (ECOrderModel, in server order). Only the answer to the
// latest request of each kind is applied. Owned by its page; main thread.

#include "ECStoreContext.h"
#include "ECOrderManageTypesModel.h"
#include "ECOrderModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class ECOrderFilterViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    ECStoreContext store; // the store the page works for: its scene and workbench
    using SuccessBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;

    // The searches by store send the chosen store instead of a keyword.
    static constexpr qint64 StoreSearchType = 1001;
    static constexpr qint64 StoreNumberSearchType = 1002;
    static bool isStoreSearch(qint64 searchType)
    {
        return searchType == StoreSearchType || searchType == StoreNumberSearchType;
    }
    // "0" at scene types 1 and 6, else the workbench id (the plug-in store in plug-in mode).
    static QString sceneStoreId(const ECStoreContext &store);

    Q_INVOKABLE explicit ECOrderFilterViewModel(QObject *parent = nullptr);

    QString wid;       // a customer's orders
    QString guiderWid; // a shopping guide's orders
    QVariant filterType; // the tab's status value; invalid when none
    QString searchString;
    qint64 searchType = 0; // 0 when not searching
    QString ecBizStoreId;  // chosen by a store search
    ECOrderManageTypesModelPtr orderManageTypesModel;
    int loadTotalCount = 0; // orders received since the last refresh
    int allTotalCount = 0;  // the server's total for the current conditions

    // Loads the tabs and filters into orderManageTypesModel; failure gets the server's message.
    void loadOrderFilterSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);
    // The conditions of the current picks; {"orderTypes": [-1]} without any.
    QVariantMap loadFillterDic() const;
    // The body of the next list request (page 1 when isHeader).
    QVariantMap listRequestParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // Applies one page of the list answer's data (the first page when isHeader); false, changing
    // nothing, when the data is no object.
    bool applyListPage(const QJsonValue &answerData, bool isHeader);
    // The order of a section, or none.
    ECOrderModelPtr orderAt(qsizetype section) const;
    double heightForFooterInSection(qsizetype section) const;

    static QString getSaveKey();
    static bool unShowNearOneTips();
    static void closeShowNearOneTips();

private:
    // Texts that repeat from order to order (the status, channel and delivery names; the title,
    // picture and SKU name of goods sold again and again) are kept once per list: each later
    // order's copy shares the first one's characters. At most a few hundred distinct texts are
    // remembered, so a list whose texts all differ pays a small table and nothing per order.
    void shareRepeatedTexts(ECOrderModel &order);

    QNLatestRequest m_listRequests;
    QNLatestRequest m_filterRequests;
    QSet<QString> m_sharedTexts;
};
