#pragma once
// One media-type option of the screening page ("mediaList" of the list answer). The screening
// page ticks it in place (isSelected); the list query sends the ticked options' codes. Main thread.

#include "QNBaseModel.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QString>

#include <memory>

struct ECMContentMaterialMediaListItemModel;
using ECMContentMaterialMediaListItemModelPtr = std::shared_ptr<ECMContentMaterialMediaListItemModel>;

struct ECMContentMaterialMediaListItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    QString code;
    QString name;
    bool isSelected = false;

    static ECMContentMaterialMediaListItemModelPtr modelWithJson(const QJsonObject &json)
    {
        return std::make_shared<ECMContentMaterialMediaListItemModel>(
            QNModelMapper::map<ECMContentMaterialMediaListItemModel>(json));
    }
};
