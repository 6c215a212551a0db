#pragma once
// The customer filter's data: the conditions of the bundle file ECCustomerFiliter.json (the
// filter page's sections, with the choices kept on them), the option lists the server gives
// (membership levels, pages of customer tags) and the customer-list query keys the choices
// write. The filter page and its option sub-page each own one.
//
// The query dictionary is the filter's working copy: setQueryParameterDic() copies the list's
// dictionary in, every tap writes into the copy, and only the page's confirm or reset hands the
// copy back to the list. A filter left without either changes nothing the list sends.
// Main thread.

#include "ECCustomerFiliterListConditionModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECCustomerFiliterViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ConditionSubInfoPath = "ec/guideCustomer/queryCustomerConditionSubInfo";
    static constexpr const char *CustomerTagApi = "ZODud.guideCustomer.queryCustomerTag";
    static constexpr const char *TapPageName = "customer";
    // searchType of the sub-information request.
    static constexpr qint64 MembershipLevelsSearch = 1;
    static constexpr qint64 CustomerTagsSearch = 3;

    using Ids = std::optional<QVariantList>;
    using ConditionsBlock = std::function<void(const ECCustomerFiliterConditions &list)>;
    using MessageBlock = std::function<void(const QString &message)>;
    using TagsBlock = std::function<void(bool ok, const ECCustomerFiliterConditions &tags)>;
    // How many tags the last tag page answer says there are in all.
    qint64 tagsTotalCount() const { return m_tagsTotalCount; }

    Q_INVOKABLE explicit ECCustomerFiliterViewModel(QObject *parent = nullptr);

    // The working query; empty until set.
    QVariantMap &queryParameterDic() { return m_queryParameterDic; }
    const QVariantMap &queryParameterDic() const { return m_queryParameterDic; }
    void setQueryParameterDic(const QVariantMap &query) { m_queryParameterDic = query; }

    qint64 searchType = 0;
    qint64 pageIndex() const { return m_pageIndex; }

    ECCustomerFiliterConditions conditions() const;
    ECCustomerFiliterConditionPtr conditionAt(qint64 section) const;
    void setConditions(const ECCustomerFiliterConditions &conditions);

    // Reads the conditions file into the list at once; the answer follows a second later (the
    // success block with the list, or the error block with "数据加载失败" when the file held
    // none). No file at all: the toast "数据加载失败" and neither block.
    void queryCustomerConditionInfoSuccessBlock(ConditionsBlock successBlock, MessageBlock errorBlock);
    // The options of `searchType` from the server, the first one chosen.
    void queryCustomerConditionSubInfoSuccessBlock(ConditionsBlock successBlock, std::function<void()> errorBlock);
    // One page of customer tags (the first page, or the one after the last asked).
    void loadDataForTags(bool isFirstPage, TagsBlock completeBlock, std::function<void()> errorBlock);

    // Writes (or with `clear` removes) the query keys of the model's own field flag; `fieldFlag`
    // is not consulted.
    void writeQueryParams(const ECCustomerFiliterConditionPtr &model, const Ids &itemIDs, bool clear, quint64 fieldFlag);
    void writeQueryParams(const ECCustomerFiliterConditionPtr &model, const Ids &itemIDs);
    // A whole condition: its bounds (foldable range conditions) or each of its options.
    void writeQueryParams(const ECCustomerFiliterConditionPtr &model);
    // The tags of the tag system 2.0: with flag 6, `tagAttrList` takes the list and `tagIdList`
    // goes.
    void writeQueryParamsAttrList(const QVariantList &list, quint64 fieldFlag);
    // Keeps `customerIdentityList` in step with an identity option (condition flag 5 only).
    void customerIdentityList(const ECCustomerFiliterConditionPtr &option, quint64 fieldFlag);
    void clearUnSelectedWithFieldFlag(quint64 fieldFlag);
    // Empties the working query: every key, the list's own too.
    void resetQueryParams() { m_queryParameterDic.clear(); }
    void dotActionElementid(const QString &elementId) const;

private:
    void writeRange(const ECCustomerFiliterConditionPtr &model, const char *lowerKey, const char *upperKey, bool clear);

    QVariantMap m_queryParameterDic;
    qint64 m_pageIndex = 0;
    qint64 m_tagsTotalCount = 0;
    QNLatestRequest m_subInfoRequests;
    QNLatestRequest m_tagsRequests;
};
