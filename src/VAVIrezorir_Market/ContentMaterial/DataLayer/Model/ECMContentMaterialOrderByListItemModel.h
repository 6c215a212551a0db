#pragma once
// One sort order of the sort menu ("orderByList" of the list answer); the order whose code is 1
// is the default. Main thread.

#include "QNBaseModel.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QString>

#include <memory>

struct ECMContentMaterialOrderByListItemModel;
using ECMContentMaterialOrderByListItemModelPtr = std::shared_ptr<ECMContentMaterialOrderByListItemModel>;

struct ECMContentMaterialOrderByListItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)

public:
    qint64 code = 0;
    QString name;

    static ECMContentMaterialOrderByListItemModelPtr modelWithJson(const QJsonObject &json)
    {
        return std::make_shared<ECMContentMaterialOrderByListItemModel>(
            QNModelMapper::map<ECMContentMaterialOrderByListItemModel>(json));
    }
};
