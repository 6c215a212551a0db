#pragma once
// One bank a leader's settlement card may be held at, as the bank dictionary lists it: the
// name shown and handed back, and the code compared with the current choice. Main thread.

#include "QNBaseModel.h"

#include <QList>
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
// The "data" of the bank dictionary.
struct ECGroupBuyBankListDataModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGroupBuyBankListModel> dictList MEMBER dictList)

public:
    QList<ECGroupBuyBankListModel> dictList;
};

using ECGroupBuyBankListModelPtr = std::shared_ptr<ECGroupBuyBankListModel>;
