#pragma once
// One answer of "ZODud.guide.queryCustomMaterialListForApp": the page of materials, the number
// of all matches and the screening options. The answer nests the page: {"pageList": {"pageList":
// [...], "totalCount": n}, "mediaList": [...], "orderByList": [...]}. Main thread.

#include "ECMContentMaterialListItemModel.h"
#include "ECMContentMaterialMediaListItemModel.h"
#include "ECMContentMaterialOrderByListItemModel.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>

#include <memory>

struct ECMContentMaterialDataModel;
using ECMContentMaterialDataModelPtr = std::shared_ptr<ECMContentMaterialDataModel>;

struct ECMContentMaterialDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_CLASSINFO("qn.key.totalCount", "pageList.totalCount")

public:
    QList<ECMContentMaterialMediaListItemModelPtr> mediaList;
    QList<ECMContentMaterialOrderByListItemModelPtr> orderByList;
    QList<ECMContentMaterialListItemModelPtr> pageList;
    qint64 totalCount = 0; // 0 when the answer has none

    // An answer that is not an object gives an empty record.
    static ECMContentMaterialDataModelPtr modelWithJson(const QJsonValue &data);
};
