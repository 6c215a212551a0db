#pragma once
// The prescription lists' view model. The list home's (and the search results') holds only the
// filter condition whose values are the status tabs; each list page's holds its forms
// (ECPrescriptionsModel, in server order) and counts, loads them ten at a time with the tab's
// status and the search, re-reads one form by its number after a review, and tells the list
// how tall a form's footer is. Only the answer to the latest request of each kind is applied (a
// re-read per form number). Owned by its page; main thread.

#include "ECStoreContext.h"
#include "ECPrescriptionsModel.h"
#include "ECPrescriptionsTypesModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QHash>
#include <QJsonValue>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class ECPrescriptionsFilterViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    ECStoreContext store; // the store the page works for: its scene and workbench
    using SuccessBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;
    using SingleBlock = std::function<void(const ECPrescriptionsModelPtr &found)>;

    static constexpr const char *FilterApi = "VAVIrezorir.order.queryFilterCondition";
    static constexpr const char *ListApi = "VAVIrezorir.order.queryMedicalFormList";

    Q_INVOKABLE explicit ECPrescriptionsFilterViewModel(QObject *parent = nullptr);

    int loadTotalCount = 0; // forms received since the last refresh
    int allTotalCount = 0;  // the server's total for the current query
    QVariant filterType;    // the tab's status value, sent unchanged; invalid sends none
    QString searchString;
    qint64 searchType = 0; // 0: no search
    // The filter condition of the tabs; null until loaded.
    ECPrescriptionsTypesModelPtr orderManageTypesModel;

    // Loads the filter condition into orderManageTypesModel. The request belongs to no page.
    // An answer without "mainFilter" gives an empty condition (no tabs); one whose data is no
    // object is refused with a toast. Failure gets the server's message.
    void loadOrderFilterSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);
    // The body of a list request (page 1 when isHeader), without the search.
    QVariantMap loadreQuestParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // Applies one page of the list answer's data; false, changing nothing, when it is no object.
    bool applyListPage(const QJsonValue &answerData, bool isHeader);
    // Re-reads the form numbered `ID` within this list's status: success gets the form of that
    // number, or null when the server no longer lists it there. No error toast; failure gets an
    // empty text.
    void loadSingleModel(const QString &ID, SingleBlock successBlock, MessageBlock errorBlock);

    ECPrescriptionsModelPtr prescriptionAt(qsizetype section) const;
    // 50 when the form offers an operation after the permission filter, else 0.01.
    float heightForFooterInSection(qsizetype section) const;

private:
    QNLatestRequest m_listRequests;
    QNLatestRequest m_filterRequests;
    QNLatestRequest m_singleRequests; // one kind per form number
};
