#pragma once
// The merchant's global switches as "VAVIrezorir.common.getMerchantGlobalInfo" sends them under
// "bizKeyResultMap". A value type filled by QNModelMapper.

#include "QNBaseModel.h"

struct ECWorkbenchBizMapItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool appDonotShareH5Posters MEMBER appDonotShareH5Posters)

public:
    // The merchant does not allow sharing web-page posters.
    bool appDonotShareH5Posters = false;

    bool operator==(const ECWorkbenchBizMapItemModel &) const = default;
};
Q_DECLARE_METATYPE(ECWorkbenchBizMapItemModel)
