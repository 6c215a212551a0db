#pragma once
// The whole package-info answer: the packages and order facts under "data", their display rows
// under "keyvalueData". A value filled by the model mapper; main thread.

#include "ECOrderBeatchKeyValueModel.h"
#include "ECOrderBeatchModel.h"
#include "QNBaseModel.h"

struct ECOrderBeatchPackageInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECOrderBeatchModel beatchModel MEMBER beatchModel)
    Q_PROPERTY(ECOrderBeatchKeyValueModel KeyValueModel MEMBER KeyValueModel)
    Q_CLASSINFO("qn.key.beatchModel", "data")
    Q_CLASSINFO("qn.key.KeyValueModel", "keyvalueData")

public:
    ECOrderBeatchModel beatchModel;
    ECOrderBeatchKeyValueModel KeyValueModel;

    bool operator==(const ECOrderBeatchPackageInfoModel &) const = default;
};
