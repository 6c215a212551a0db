#pragma once
// The tag filter of the tag system 2.0: the store's tags page by page (each with its kind and
// values) and the conditions put on them, at most one per tag, in the order of their last
// change. Owned by its page; main thread.

#include "ECCustomerFilterConditionsModel.h"
#include "ECCustomerFiliterListConditionModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QVariantList>

class ECCustomerFilterNewViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *AllTagListApi = "ZODud.guideCustomer.queryAllTagList";

    Q_INVOKABLE explicit ECCustomerFilterNewViewModel(QObject *parent = nullptr);

    ECCustomerFiliterConditions tags() const;
    ECCustomerFiliterConditionPtr tagAt(qint64 section) const;

    // One page of tags of kinds 1 to 5: a first page replaces the list, a later one appends;
    // completeBlock gets whether the server has more. Only the latest request's answer counts.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    QList<ECCustomerFilterConditionsModel> &condtionMutArr() { return m_conditions; }
    void addFilterCondtion(const ECCustomerFilterConditionsModel &condition);
    void removeFilterCondtion(const ECCustomerFilterConditionsModel &condition);
    // The conditions in list order, each as its JSON object.
    QVariantList tagsAttrList() const;
    void removeTagsAttrList() { m_conditions.clear(); }

private:
    QList<ECCustomerFilterConditionsModel> m_conditions;
    QNLatestRequest m_requests;
};
