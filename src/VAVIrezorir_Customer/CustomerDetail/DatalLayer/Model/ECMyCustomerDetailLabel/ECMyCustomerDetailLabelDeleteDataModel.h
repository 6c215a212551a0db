#pragma once
// The `data` of the old back end's answer to a tag removal. A value; main thread.

#include "QNBaseModel.h"

struct ECMyCustomerDetailLabelDeleteDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool isSuccess MEMBER isSuccess)

public:
    bool isSuccess = false;

    bool operator==(const ECMyCustomerDetailLabelDeleteDataModel &) const = default;
};
