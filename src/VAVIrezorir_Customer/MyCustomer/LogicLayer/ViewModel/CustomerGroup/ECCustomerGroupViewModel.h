#pragma once
// The service of one customer group list: the tab's list ("搜索客群" its search's name) or the
// result list of the group search (isFromSearchController, fed the typed name). Pages of 10
// through the gateway call "ZODud.guideReturnVisit.queryCustomerGroupsList", the name searched
// for as "crowdName". In search mode an empty name reaches no server: the rows are emptied,
// asynchronously, with no more pages. Only the answer to the latest request is applied. Rows
// in the inherited dataList are ECCustomerGroupModel. Owned by its page; main thread.

#include "ECCustomerGroupModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>

class ECCustomerGroupViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *GroupsApi = "ZODud.guideReturnVisit.queryCustomerGroupsList";

    Q_INVOKABLE explicit ECCustomerGroupViewModel(QObject *parent = nullptr);

    QString searchPlaceholder;
    bool isFromSearchController = false;
    QString searchKey;

    ECCustomerGroupModelPtr groupAt(qsizetype row) const;
    // What an answer the list cannot read is told as.
    static QString malformedMessage();

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    // For the search page: its title, its placeholder, the empty text of search mode.
    QString getTitleOfSearchController() const { return searchPlaceholder; }
    QString getInputPlaceholderOfSearchController() const;

    struct EmptyText
    {
        QString text;
        // The key with its quotes and spaces, in the theme colour; length 0 without a key.
        qsizetype keyLocation = 0;
        qsizetype keyLength = 0;
    };
    EmptyText getEmptyAttrutedString() const;

private:
    QNLatestRequest m_requests;
};
