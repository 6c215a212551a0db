#pragma once
// One bank a leader's settlement card may be held at, as the bank dictionary lists it: the
// name shown and handed back, and the code compared with the current choice. Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECGroupBuyBankListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)

public:
    QString label;
    QString value;
};
using ECGroupBuyBankListModelPtr = std::shared_ptr<ECGroupBuyBankListModel>;
