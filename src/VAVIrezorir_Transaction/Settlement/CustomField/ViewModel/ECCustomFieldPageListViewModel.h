#pragma once
// The options of one level of a multi-level custom field: the children of requestParamsModel,
// loaded 20 at a time from the server. Only the latest request's answer is taken. Owned by its
// list page; main thread.

#include "ECCustomFieldPageListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <functional>

class ECCustomFieldPageListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *OptionApi = "ZODud.billing.queryCustomOptionIfoToC";
    static constexpr int OptionPageSize = 20;

    Q_INVOKABLE explicit ECCustomFieldPageListViewModel(QObject *parent = nullptr);

    ECCustomFieldPageListModel requestParamsModel;
    // Told when an answer brought no options (the rows stay as they were).
    std::function<void()> emptyAnswerBlock;

    // 1 on a refresh, else ceil(rows / 20 + 1).
    qint64 pageIndexForRefresh(bool isHeader) const;
    QVariantMap requestParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // The options shown, in server order.
    QList<ECCustomFieldPageListModel> options() const;
    // Drops the rows and any answer still on its way.
    void clearRows();

private:
    QNLatestRequest m_requests;
};
