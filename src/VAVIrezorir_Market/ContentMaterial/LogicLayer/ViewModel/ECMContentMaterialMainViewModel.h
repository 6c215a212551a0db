#pragma once
// The material library home page's view model: loads the material groups and holds every list
// condition (group, media types, publish period, sort order, keyword), from which it builds the
// list query at each change. Owned by its page (made with viewModelWithVC); main thread; blocks
// run on the main thread. Only the answer to the latest group request is applied.

#include "ECMContentMaterialMediaListItemModel.h"
#include "ECMContentMaterialOrderByListItemModel.h"
#include "ECMGroupClassifyModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECMContentMaterialMainViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using ClassifyBlock = std::function<void(const QList<ECMGroupClassifyModelPtr> &groups)>;

    static constexpr const char *QueryMaterialGroupApi = "ZODud.guide.queryMaterialGroup";

    Q_INVOKABLE explicit ECMContentMaterialMainViewModel(QObject *parent = nullptr);

    // The chosen group; null until the home page chooses one.
    ECMGroupClassifyModelPtr selectedClassifyModel;
    // All media-type options of the latest list answer, and those ticked on the screening page.
    QList<ECMContentMaterialMediaListItemModelPtr> mediaList;
    QList<ECMContentMaterialMediaListItemModelPtr> selectedMediaList;
    // The publish period; an invalid date is no bound.
    QDateTime startDate;
    QDateTime endDate;
    // The searched keyword, sent as "search"; a null text is unset.
    QString searchKey;
    // Position in orderByList of the chosen sort; nothing until chosen or defaulted.
    std::optional<qint64> selectedOrderByIndex;

    const QList<ECMContentMaterialOrderByListItemModelPtr> &orderByList() const { return m_orderByList; }
    // Replacing the options forgets the cached names.
    void setOrderByList(const QList<ECMContentMaterialOrderByListItemModelPtr> &list);

    // The options' names in order, cached until set to nothing. While no sort is chosen, the
    // first option of code 1 becomes the chosen one.
    QStringList orderByNameList();
    void setOrderByNameList(std::optional<QStringList> names) { m_orderByNameList = std::move(names); }

    // Posts "ZODud.guide.queryMaterialGroup"; complete gets the groups, errorBlock runs on a
    // failure. Either may be empty.
    void requestClassifyInfoListWithComplete(ClassifyBlock complete, ErrorBlock errorBlock);

    // A new dictionary: "customClassifyId", "search", "startTime"/"endTime" (milliseconds, as
    // doubles), "mediaTypeList" (codes, only when some are ticked) each when set, and "orderBy"
    // (the chosen option's code, else 1).
    QVariantMap getQueryParameterForListApi() const;

private:
    QList<ECMContentMaterialOrderByListItemModelPtr> m_orderByList;
    std::optional<QStringList> m_orderByNameList;
    QNLatestRequest m_classifyRequests;
};
