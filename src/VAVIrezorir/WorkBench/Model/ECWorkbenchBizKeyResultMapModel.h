#pragma once
// The data of the merchant global-info answer. A value type filled by QNModelMapper.

#include "ECWorkbenchBizMapItemModel.h"
#include "QNBaseModel.h"

struct ECWorkbenchBizKeyResultMapModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECWorkbenchBizMapItemModel bizKeyResultMap MEMBER bizKeyResultMap)

public:
    ECWorkbenchBizMapItemModel bizKeyResultMap;

    bool operator==(const ECWorkbenchBizKeyResultMapModel &) const = default;
};
Q_DECLARE_METATYPE(ECWorkbenchBizKeyResultMapModel)
