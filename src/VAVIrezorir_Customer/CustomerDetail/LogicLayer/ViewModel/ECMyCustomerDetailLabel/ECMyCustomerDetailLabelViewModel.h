#pragma once
// The detail's tags tab's requests, on the back end the tag-system status names (asked again for
// every load and removal): the customer's tags page by page into dataList (rows
// ECMyCustomerDetailLabelRow) and the removal of one tag. Only the latest load's answer is
// applied; an answer whose data cannot be read shows "标签数据异常，请稍后重试" and changes
// nothing. Each removal sends what was prepared when it was asked and answers its own blocks.
// A removal whose answer is lost keeps its request id for the resend of the same removal, and
// lastFailure holds the lost answer for the tab to read the tags again.
// Owned by its tab; answers after it has gone do nothing. Main thread.

#include "ECMyCustomerDetailLabelPageListModel.h"
#include "ECChangeRequest.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>
#include <QVariantList>

#include <functional>

class ECMyCustomerDetailLabelViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *TagAttrByUserApi = "VAVIrezorir.guideCustomer.queryTagAttrByUser";
    static constexpr QNChangeRoute RemoveUserTagApi{"ZODud.guideCustomer.removeUserTag"};
    static constexpr const char *CustomerTagListPath = "ec/guideCustomer/queryCustomerTagList";
    static constexpr QNChangeRoute DeleteCustomerTagPath{"ec/guideCustomer/deleteCustomerTag"};

    Q_INVOKABLE explicit ECMyCustomerDetailLabelViewModel(QObject *parent = nullptr);
    ~ECMyCustomerDetailLabelViewModel() override;

    qint64 queryWid = 0;
    // What the next removal sends: the ids of the tags (old back end) and the removal entries
    // {"tagId", "listAttrId": [attrId]} (tag system 2.0).
    QVariantList tagIds;
    QVariantList listRemoveUserTagInfo;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // The result of the removal (a false one is a refusal); the error text is always empty.
    void deleteCustomerTagSuccessBlock(std::function<void(bool isSuccess)> successBlock,
                                       std::function<void(const QString &)> errorBlock);

    ECMyCustomerDetailLabelRow rowAt(qsizetype index) const;
    PZNetworkResponseModel lastFailure;
    // A re-read found the removal made: the next removal is a new action.
    void settleDelete() { m_deleteAction.settle(); }

private:
    QNLatestRequest m_loadRequests;
    ECChangeAction m_deleteAction;
};
