#pragma once
// One goods picture of the multi-picture poster's strip and whether it is chosen. Shared (by
// pointer) between the base information and the strip's thumbnails, so a tick shows in both.

#include "QNBaseModel.h"

#include <QString>
#include <memory>

struct ECGoodsMorePicModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString imageurl MEMBER imageurl)
    Q_PROPERTY(bool isCheck MEMBER isCheck)
public:
    QString imageurl;
    bool isCheck = false;
};

using ECGoodsMorePicModelPtr = std::shared_ptr<ECGoodsMorePicModel>;
